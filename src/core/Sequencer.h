#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/BrewState.h"
#include "core/CurrentRestCells.h"
#include "core/ProcessContext.h"
#include "core/RestProgressCells.h"
#include "core/RunColumns.h"

namespace maischtakt {

class RunControl;

// Runs the schedule: the 500 ms tick decides from the process state which
// outputs may run and, while running, samples the temperature, keeps the
// run-time columns up to date and steps through the rests.
class Sequencer {
public:
    Sequencer(ProcessContext context, RunControl& runControl)
        : ctx_(context), runControl_(runControl), runColumns_(context.table, context.settings, context.environment) {}

    // The 500 ms process tick.
    void ProcessTick();
    void StepRest();
    void UpdateRunColumns();
    void SampleTemperature();

private:
    void BuildApplicationTitle();
    // Selects the current rest so that the next two rests scroll into view.
    void SelectCurrentRest();
    void TakeSetTemperature();
    bool StartConditionHolds();
    // Steps 4 to 9 of a sequencer step; false when "Dauer" or "Restzeit"
    // does not parse.
    bool AdvanceCurrentRest();
    void EndCurrentRest(const std::string& timeStamp);
    void EndSchedule();

    ProcessContext ctx_;
    RunControl& runControl_;
    // What the title was last built from, so an unchanged title is not built
    // again on every tick: rounded °C, process state, settings revision.
    struct TitleSource {
        std::int64_t degrees = 0;
        ProcessState state = ProcessState::Stopped;
        std::uint64_t settingsRevision = 0;
        friend bool operator==(const TitleSource&, const TitleSource&) = default;
    };
    std::optional<TitleSource> titleSource_;
    // The temperature last rounded for the title and its rounding: a reading
    // comes once a second, the tick every 500 ms, so half the ticks would
    // round the same value again.
    long double roundedTemperature_ = 0;
    std::int64_t roundedDegrees_ = 0;
    std::string builtTitle_;
    RunColumns runColumns_;
    CurrentRestCells restCells_;
    RestProgressCells progressCells_;
};

} // namespace maischtakt
