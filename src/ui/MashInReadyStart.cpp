#include "ui/MashInReadyStart.h"

#include <cstdio>

#include "core/Thermometer.h"
#include "platform/Clock.h"
#include "regulation/EndOfBrewEstimate.h"

namespace maischtakt {

namespace {

constexpr std::int64_t kMillisecondsPerMinute = 60'000;

} // namespace

std::string HourMinuteText(DateTime moment) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", moment.Hour(), moment.Minute());
    return text;
}

bool MashInReadyStart::Available() const { return estimate_.HasKettleProfile(); }

DateTime MashInReadyStart::NextReadyAt(DateTime timeOfDay) const {
    const DateTime now = clock_.Now();
    const std::int64_t minuteOfDay = timeOfDay.TimeOfDayMs() / kMillisecondsPerMinute * kMillisecondsPerMinute;
    const DateTime today = now.DatePart().PlusMilliseconds(minuteOfDay);
    // The minute now is still today's: the dialog presets it, and it tells
    // the brewer how long heating takes from now.
    const bool passed = today.PlusMilliseconds(kMillisecondsPerMinute) <= now;
    return passed ? today.PlusMilliseconds(kMillisecondsPerDay) : today;
}

std::optional<DateTime> MashInReadyStart::SwitchOnFor(DateTime readyAt) {
    const auto& water = thermometer_.Actual();
    if (!water || !Available()) {
        return std::nullopt;
    }
    return estimate_.SwitchOnTime(readyAt, static_cast<double>(*water));
}

std::string MashInReadyStart::PlannedStartText(DateTime readyAt) {
    if (!thermometer_.Actual()) {
        return "Ohne Temperaturmessung ist kein Start zu planen.";
    }
    const auto start = SwitchOnFor(readyAt);
    if (!start) {
        return "Die erste Rast lässt sich nicht vorausberechnen.";
    }
    const DateTime now = clock_.Now();
    if (*start > now) {
        // A time of day already past today is tomorrow's: say so, or the
        // brewer reads a start that seems to lie in the past.
        const bool tomorrow = start->DatePart() > now.DatePart();
        return (tomorrow ? "Start morgen um " : "Start um ") + HourMinuteText(*start);
    }
    // Heating takes longer than is left: at once, and later than asked.
    const DateTime reached = now.PlusMilliseconds(readyAt.Milliseconds() - start->Milliseconds());
    return "Start sofort, Einmaischtemperatur ca. " + HourMinuteText(reached);
}

} // namespace maischtakt
