/*
 * Turns a finished dry run into the report a brewer reads. Format writes the conditions, then a
 * line for each timeline entry, the halfway estimate and the timed start where there are any, and
 * last the rest table and a summary. Because this happens after the run, the line on which a rest
 * begins can already quote how that rest ended. Virtual times go through ClockText, and the
 * estimate errors come from EstimateAccuracy.
 */
#include "maischtakt-sim/Timeline.h"

#include <optional>
#include <sstream>

#include "text/NumberText.h"
#include "maischtakt-sim/DryRun.h"
#include "maischtakt-sim/EstimateAccuracy.h"

namespace maischtakt {
namespace {

// Pads UTF-8 text to a width in characters, not bytes ("Eiweißrast").
std::string Padded(const std::string& text, std::size_t width) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted: "Eiweißrast" has
    // 11 bytes but 10 characters, so a width of 22 adds 12 spaces.
    std::size_t characters = 0;
    for (char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u) {
            ++characters;
        }
    }
    // Text that fills or exceeds the width still gets one space, so it shifts the row but never
    // runs into the next column.
    return characters >= width ? text + " " : text + std::string(width - characters, ' ');
}

// The dash is padded to eight characters, the length of hh:mm:ss, so the columns after it stay
// aligned.
std::string TimeOrDash(const std::optional<std::uint64_t>& ms) { return ms ? Timeline::ClockText(*ms) : "   -    "; }

std::string Kelvin(double value) { return FormatFixed(value, 1) + " K"; }

// The share is a fraction, 0.034 giving "+3.4 %"; only the plus has to be added, as a negative
// number brings its own sign.
std::string Percent(double share) { return (share >= 0 ? "+" : "") + FormatFixed(share * 100, 1) + " %"; }

// The program's estimate of the rest's end beside the end it then had.
std::string EstimateText(const RestRecord& rest) {
    const std::optional<double> error = EstimateAccuracy::RestError(rest);
    if (!error) {
        return "; no estimate";
    }
    // The optionals are read unchecked here, relying on RestError to give a value only when the
    // estimate, its time, the beginning and the end are all set. The time of the estimate is shown
    // only when it was made after the rest had begun.
    return "; estimated end " + Timeline::ClockText(*rest.estimatedEnd) +
           (*rest.estimatedAt > *rest.began ? " (at " + Timeline::ClockText(*rest.estimatedAt) + ")" : "") + ", real " +
           Timeline::ClockText(*rest.ended) + ", " + Percent(*error);
}

std::string RestName(const DryRunResult& result, int row) {
    // Rows count from 1 and the vector from 0; a row outside the table, such as the 0 of an entry
    // without a rest, gives an empty name.
    if (row < 1 || row > static_cast<int>(result.rests.size())) {
        return {};
    }
    return "\"" + result.rests[static_cast<std::size_t>(row - 1)].name + "\"";
}

std::string EventText(const DryRunResult& result, const TimelineEntry& entry) {
    const std::string rest = "rest " + std::to_string(entry.rest);
    switch (entry.event) {
    case BrewEvent::RestBegan: {
        // Indexed without a check, here and for Reached, so entries of these two events must carry
        // a valid row.
        const RestRecord& r = result.rests[static_cast<std::size_t>(entry.rest - 1)];
        return rest + " " + RestName(result, entry.rest) + " begins: " + r.type + " " +
               std::to_string(r.setTemperature) + " °C, " + r.minutes + " min, kettle reads " +
               FormatFixed(r.temperatureAtBegin, 1) + " °C" + EstimateText(r);
    }
    case BrewEvent::Reached:
        return rest + " reached " +
               std::to_string(result.rests[static_cast<std::size_t>(entry.rest - 1)].setTemperature) + " °C";
    case BrewEvent::RestStarted: return rest + " holding time begins";
    case BrewEvent::RestEnded: return rest + " ended";
    case BrewEvent::BrewerCall: return "brewer call: " + entry.text;
    case BrewEvent::Acknowledged: return "the brewer presses OK";
    case BrewEvent::Alarm: return "ALARM: " + entry.text;
    case BrewEvent::Stopped: return "the process stops";
    }
    return {};
}

// When a timed start's first rest began against the time asked for.
std::string FirstRestText(const DryRunResult& result) {
    // Keeps the hours and minutes only, the precision in which the time was asked for. The caller
    // must have checked that readyAt is set.
    const std::string asked = result.readyAt->FormatTime().substr(0, 5);
    if (!result.firstRestAt) {
        return "rest 1 was not reached (asked for " + asked + ")";
    }
    // Positive means late: a first rest 90,000 ms after the time asked for gives "+1.5 min".
    const double minutes =
        static_cast<double>(result.firstRestAt->Milliseconds() - result.readyAt->Milliseconds()) / 60'000.0;
    return "rest 1 reached at " + result.firstRestAt->FormatTime() + ", asked for " + asked + ": " +
           (minutes >= 0 ? "+" : "") + FormatFixed(minutes, 1) + " min";
}

void WriteRestTable(std::ostringstream& out, const DryRunResult& result) {
    out << "\nrest  " << Padded("name", 22)
        << "set     reached   held from  ended     to reach  overshoot  largest deviation holding\n";
    for (const RestRecord& r : result.rests) {
        // Heating time from the rest's beginning to its set temperature; it stays empty, and
        // prints as a dash, if the run ended before the rest got there.
        std::optional<std::uint64_t> toReach;
        if (r.began && r.reached) {
            toReach = *r.reached - *r.began;
        }
        out << Padded(std::to_string(r.row), 6) << Padded(r.name, 22)
            << Padded(std::to_string(r.setTemperature) + " °C", 8) << TimeOrDash(r.reached) << "  "
            << TimeOrDash(r.heldFrom) << "   " << TimeOrDash(r.ended) << "  " << TimeOrDash(toReach) << "  "
            << Padded(r.began ? Kelvin(r.Overshoot()) : "-", 11)
            << (r.heldFrom ? Kelvin(r.largestHoldingDeviation) : "-") << '\n';
    }
}

} // namespace

std::string Timeline::ClockText(std::uint64_t ms) {
    // Part seconds are cut off, not rounded, and hours do not wrap at 24: 3,725,999 ms gives
    // 01:02:05, and 25 hours give 25:00:00.
    const std::uint64_t seconds = ms / 1000;
    const auto two = [](std::uint64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return two(seconds / 3600) + ":" + two(seconds / 60 % 60) + ":" + two(seconds % 60);
}

std::string Timeline::Format(const SimOptions& options, const DryRunResult& result) {
    std::ostringstream out;
    const KettleParameters& k = options.kettle;
    // A resumed brew is named by its folder, since it goes on without a recipe.
    const std::string brewed = options.resume && options.installDir
                                   ? "the interrupted brew in " + options.installDir->string()
                                   : options.recipe.filename().string();
    out << "Dry run of " << brewed << ": " << FormatFixed(k.volumeLitres, 1) << " l kettle, heater "
        << FormatFixed(k.heaterPowerW, 0) << " W, cooling " << FormatFixed(k.coolingPowerW, 0) << " W, water "
        << FormatFixed(k.startC, 1) << " °C, air " << FormatFixed(k.ambientC, 1) << " °C\n\n";
    if (result.startedAt) {
        out << "Start um " << result.startedAt->FormatTime() << "\n\n";
    }
    if (!result.resumeQuestion.empty()) {
        out << "The program asks \"" << result.resumeQuestion << "\" and the brewer answers Yes.\n\n";
    }
    int calls = 0;
    int alarms = 0;
    for (const TimelineEntry& entry : result.timeline) {
        calls += entry.event == BrewEvent::BrewerCall ? 1 : 0;
        alarms += entry.event == BrewEvent::Alarm ? 1 : 0;
        out << ClockText(entry.ms) << "  " << EventText(result, entry) << '\n';
    }
    // Written from the outcome, not from a timeline entry, so a run that timed out or was stopped
    // early lacks this line.
    if (result.outcome == DryRunOutcome::Finished) {
        out << ClockText(result.endMs) << "  end of the schedule\n";
    }
    if (const auto halfway = EstimateAccuracy::AtHalfway(result)) {
        // The same suffix goes on the estimated and the real end, to show that both leave out the
        // cooling.
        const char* cooling = halfway->coolingLeftOut ? " without cooling" : "";
        out << ClockText(halfway->ms) << "  halfway: estimated end " << ClockText(halfway->estimated) << cooling
            << ", real " << ClockText(halfway->real) << cooling << ", " << Percent(halfway->error)
            << " of the remaining time\n";
    }
    if (result.readyAt) {
        out << FirstRestText(result) << '\n';
    }
    WriteRestTable(out, result);
    out << '\n'
        << result.rests.size() << " rests, " << calls << " brewer calls, " << alarms << " alarms; "
        << (result.outcome == DryRunOutcome::Finished ? "the schedule ended after " : "stopped after ")
        << ClockText(result.endMs) << ".\n";
    return out.str();
}

} // namespace maischtakt
