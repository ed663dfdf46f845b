#pragma once

#include <optional>
#include <string>

#include "platform/DateTime.h"

namespace maischtakt {

class EndOfBrewEstimate;
class Thermometer;
class Clock;

// The timed start's second way, "Einmaischtemperatur erreicht um HH:MM":
// when to switch on so that the first rest begins at a chosen time of day,
// from the kettle profile and the water temperature now. Only the profile
// knows how fast this kettle heats, so without one the way is not offered.
class MashInReadyStart {
public:
    static constexpr const char* kNoProfile =
        "Erst nach dem ersten Sud verfügbar: das Programm kennt den Kessel noch nicht.";

    MashInReadyStart(EndOfBrewEstimate& estimate, const Thermometer& thermometer, const Clock& clock)
        : estimate_(estimate), thermometer_(thermometer), clock_(clock) {}

    bool Available() const;
    // The next moment at the time of day of timeOfDay, to the minute: today
    // while that minute has not passed, else tomorrow.
    DateTime NextReadyAt(DateTime timeOfDay) const;
    // When to switch on for readyAt with the water as it reads now; none
    // without a profile, without a reading, or where the first rest cannot
    // be foreseen.
    std::optional<DateTime> SwitchOnFor(DateTime readyAt);
    // What the dialog shows for readyAt: "Start um 06:12", "Start morgen um
    // 06:12", "Start sofort"
    // with when the temperature will be reached, or why no start is known.
    std::string PlannedStartText(DateTime readyAt);

private:
    EndOfBrewEstimate& estimate_;
    const Thermometer& thermometer_;
    const Clock& clock_;
};

// "HH:MM" of a moment, as the dialog and its start times show it.
std::string HourMinuteText(DateTime moment);

} // namespace maischtakt
