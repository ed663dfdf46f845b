// maischtakt-sim: a dry run of a brewing schedule on a simulated kettle.

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "maischtakt-sim/DryRun.h"
#include "maischtakt-sim/SimOptions.h"
#include "maischtakt-sim/Timeline.h"

namespace {

// Scripts can tell the outcomes apart by these exit statuses; 0 is left for a schedule that ran to
// its end and for --help.
constexpr int kUsageOrInput = 1;
constexpr int kNotEnded = 2;
constexpr int kStoppedEarly = 3;

int ExitStatus(maischtakt::DryRunOutcome outcome) {
    switch (outcome) {
    case maischtakt::DryRunOutcome::Finished: return 0;
    case maischtakt::DryRunOutcome::BadInput: return kUsageOrInput;
    case maischtakt::DryRunOutcome::TimedOut: return kNotEnded;
    case maischtakt::DryRunOutcome::StoppedEarly: return kStoppedEarly;
    }
    return kUsageOrInput;
}

} // namespace

int main(int argc, char* argv[]) {
    using namespace maischtakt;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const SimCommandLine::Parsed parsed = SimCommandLine::Parse(arguments);
    if (parsed.help) {
        std::cout << SimCommandLine::Help();
        return 0;
    }
    if (!parsed.options) {
        std::cerr << "maischtakt-sim: " << parsed.error << "\n(maischtakt-sim --help explains the options)\n";
        return kUsageOrInput;
    }
    const SimOptions& options = *parsed.options;
    std::ofstream trace;
    // Opened before the run, so that an unwritable path fails at once and not after a whole
    // simulated brew. Binary mode keeps the line ends as plain \n on every platform.
    if (options.trace) {
        trace.open(*options.trace, std::ios::binary | std::ios::trunc);
        if (!trace) {
            std::cerr << "maischtakt-sim: cannot write the trace file " << options.trace->string() << '\n';
            return kUsageOrInput;
        }
    }
    DryRun run(options);
    // A null pointer stands for a run without a trace.
    const DryRunResult result = run.Run(options.trace ? &trace : nullptr);
    // Bad input prints no timeline, only the message.
    if (result.outcome == DryRunOutcome::BadInput) {
        std::cerr << "maischtakt-sim: " << result.message << '\n';
        return kUsageOrInput;
    }
    std::cout << Timeline::Format(options, result);
    // Other outcomes can carry a message too; it goes to the error stream, so that standard output
    // holds nothing but the timeline.
    if (!result.message.empty()) {
        std::cerr << "maischtakt-sim: " << result.message << '\n';
    }
    return ExitStatus(result.outcome);
}
