#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "maischtakt-sim/EstimateSample.h"
#include "maischtakt-sim/RestRecord.h"
#include "maischtakt-sim/SimOptions.h"
#include "maischtakt-sim/TimelineEntry.h"
#include "platform/DateTime.h"

namespace maischtakt {

class BrewObserver;
class SimulatedBrew;

enum class DryRunOutcome {
    Finished,     // the schedule ran to its end
    BadInput,     // a recipe or settings file missing or damaged
    TimedOut,     // not ended after the longest run
    StoppedEarly, // the program stopped the schedule before its last rest ended
};

struct DryRunResult {
    DryRunOutcome outcome = DryRunOutcome::BadInput;
    std::string message;
    std::uint64_t endMs = 0;
    std::vector<RestRecord> rests;
    std::vector<TimelineEntry> timeline;
    std::vector<EstimateSample> estimates;
    // What the program asked at a resume, which the brewer answered Yes.
    std::string resumeQuestion;
    // With --ready-at: the time asked for, when Start was pressed and when
    // the first rest began, on the simulated clock.
    std::optional<DateTime> readyAt;
    std::optional<DateTime> startedAt;
    std::optional<DateTime> firstRestAt;
};

// One dry run of a recipe: the program brews it on the kettle model, and the
// brewer acknowledges every brewer call and supervision alarm after a while.
class DryRun {
public:
    explicit DryRun(SimOptions options) : options_(std::move(options)) {}

    // trace, when given, receives the CSV trace.
    DryRunResult Run(std::ostream* trace) const;

private:
    // An OK the brewer will press on a banner: a brewer call's or the alarm's.
    struct PendingOk {
        std::uint64_t dueMs;
        bool alarm;
    };

    std::string CheckFiles() const;
    bool WriteSettings(const std::filesystem::path& installDir) const;
    bool CopyBrewLog(const std::filesystem::path& written) const;
    DryRunResult Resume(std::ostream* trace) const;
    DryRunResult StartAndBrew(SimulatedBrew& brew, std::ostream* trace) const;
    // The brew of a timed start to readyAt: the program waits until the
    // switch-on time it works out from the kettle profile and the water,
    // corrected as the reading changes, then presses Start.
    DryRunResult StartAtAndBrew(SimulatedBrew& brew, DateTime readyAt, std::ostream* trace) const;
    DryRunResult Brew(SimulatedBrew& brew, std::ostream* trace) const;
    [[noreturn]] static void KillNow(std::ostream* trace);
    static void PressDueOks(std::uint64_t ms, SimulatedBrew& brew, BrewObserver& observer,
                            std::vector<PendingOk>& pending);
    DryRunResult Conclude(const BrewObserver& observer, std::optional<std::uint64_t> stoppedAt, std::uint64_t endMs,
                          double actual) const;

    SimOptions options_;
};

} // namespace maischtakt
