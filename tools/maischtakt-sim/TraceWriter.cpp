/*
 * Writes the trace to a stream held by reference, which must outlive the writer. Write decides
 * whether a step gets a line; Line prints it and remembers the outputs and the rest for the next
 * comparison.
 */
#include "maischtakt-sim/TraceWriter.h"

#include "core/BrewState.h"
#include "text/NumberText.h"

namespace maischtakt {
namespace {

constexpr std::uint64_t kSecondMs = 1000;

} // namespace

TraceWriter::TraceWriter(std::ostream& out) : out_(out) { out_ << kHeader << '\n'; }

void TraceWriter::Line(std::uint64_t ms, const BrewState& brew, std::string_view event) {
    out_ << ms << ';' << brew.CurrentRest << ';' << brew.SetTemperature << ';'
         << FormatFixed(static_cast<double>(brew.ActualTemperature), 2);
    for (int state : brew.Outputs) {
        out_ << ';' << state;
    }
    out_ << ';' << event << '\n';
    first_ = false;
    lastOutputs_ = brew.Outputs;
    lastRest_ = brew.CurrentRest;
}

void TraceWriter::Write(std::uint64_t ms, const BrewState& brew, const std::vector<BrewEvent>& events) {
    bool written = false;
    for (BrewEvent event : events) {
        if (const std::string_view word = TraceWord(event); !word.empty()) {
            Line(ms, brew, word);
            written = true;
        }
    }
    // Events without a trace word, such as Reached, leave written false, so they add no line of
    // their own; 2000 ms gets one anyway, 1900 ms only after a change.
    if (!written && (first_ || brew.Outputs != lastOutputs_ || brew.CurrentRest != lastRest_ || ms % kSecondMs == 0)) {
        Line(ms, brew, {});
    }
}

} // namespace maischtakt
