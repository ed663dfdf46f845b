#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/DateTime.h"

namespace maischtakt {

struct BrewState;
class WindowState;
class Clock;
class Timer;
class RunControl;
class ProcessEnvironment;
class MashInReadyStart;

// The timed start: the dialog "Timer-Steuerung" arms the process to start by
// itself, and a one-second timer counts down on the status picture. The
// dialog has two ways: a chosen date and time, or the mash-in temperature
// reached at a chosen time of day, whose switch-on the countdown corrects
// every second from the reading as it is then.
class TimedStart {
public:
    TimedStart(BrewState& brew, WindowState& window, const Clock& clock, Timer& timedStartTimer, RunControl& runControl,
               ProcessEnvironment& environment, MashInReadyStart& mashInReady)
        : brew_(brew), window_(window), clock_(clock), timer_(timedStartTimer), runControl_(runControl),
          environment_(environment), mashInReady_(mashInReady) {}

    // TimedStartButton: presets the fields unless a start is armed, shows the dialog.
    void OpenDialog();
    // The dialog's OK with the chosen fields.
    void Ok();
    // "Abbrechen", or the dialog closed otherwise.
    void Cancel();
    void ArmTimedStart();
    // Handler of TimedStartTimer.
    void TimedStartTick();

    bool DialogVisible() const { return dialogVisible_; }
    // The date field TimedStartDate and the time field TimedStartTime.
    DateTime DateField() const { return dateField_; }
    DateTime TimeField() const { return timeField_; }
    void SetDateField(DateTime value) { dateField_ = value; }
    void SetTimeField(DateTime value) { timeField_ = value; }
    // The armed flag as the dialog's hidden label holds it: "true" or "false".
    const char* ArmedText() const;

    // The second way: chosen, and the time of day for the mash-in
    // temperature (TimedStartReadyTime).
    bool ReadyWayChosen() const { return readyWayChosen_; }
    void ChooseReadyWay(bool chosen) { readyWayChosen_ = chosen; }
    DateTime ReadyField() const { return readyField_; }
    void SetReadyField(DateTime timeOfDay) { readyField_ = timeOfDay; }
    // Whether the second way can be chosen, and why not.
    bool ReadyWayAvailable() const;
    std::string ReadyWayHint() const;
    // While the second way is chosen: when the program would switch on
    // ("Start um 06:12"), and whether OK can arm that.
    std::string PlannedStartText();
    bool OkAllowed();

private:
    // Both fields to the switch-on for the armed mash-in time, as the
    // reading now has it; they stay as they were when none is known.
    void FollowReading();

    BrewState& brew_;
    WindowState& window_;
    const Clock& clock_;
    Timer& timer_;
    RunControl& runControl_;
    ProcessEnvironment& environment_;
    MashInReadyStart& mashInReady_;
    bool dialogVisible_ = false;
    DateTime dateField_;
    DateTime timeField_;
    bool readyWayChosen_ = false;
    DateTime readyField_;
    // When the mash-in temperature is to be reached, while armed that way.
    std::optional<DateTime> readyAt_;
};

// The countdown of the time left until the start, as a brewer reads a clock
// counting down: "1:50", "1:02:03", and with days only when there are any,
// "2 Tage 03:04:05". A second begun counts whole, so "0:00" shows only once
// the time has come.
std::string CountdownText(std::int64_t millisecondsLeft);

} // namespace maischtakt
