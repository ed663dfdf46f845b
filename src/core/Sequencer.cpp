/*
 * Drives the mash schedule from a periodic tick. Each tick branches on the process state: running
 * samples the temperature and then steps the current rest, while paused and stopped switch outputs
 * off. A rest first waits for its start condition, then holds for its time less pauses, then ends
 * and moves CurrentRest on by one. Position, timing and pending calls live in the shared
 * BrewState, and rows are read from and written to the RestTable. Past the last row, or at a rest
 * that cannot be evaluated, the schedule ends through RunControl.
 */
#include "core/Sequencer.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "core/BrewState.h"
#include "text/NumberText.h"
#include "core/ProcessEnvironment.h"
#include "core/ProcessTimers.h"
#include "core/RestHolding.h"
#include "core/RestTable.h"
#include "core/RunControl.h"
#include "core/RunDisplay.h"
#include "platform/Clock.h"
#include "platform/Timer.h"
#include "settings/SettingsModel.h"

namespace maischtakt {

namespace {

const char* StateWord(ProcessState state) {
    switch (state) {
    case ProcessState::Running: return "Start";
    case ProcessState::Paused: return "Pause";
    case ProcessState::Stopped: break;
    }
    return "Stop";
}

} // namespace

// The title is built before the switch, so a stop made by StepRest shows in it one tick later. The
// columns are updated before StepRest because that step writes progress and time stamps into them.
void Sequencer::ProcessTick() {
    BuildApplicationTitle();
    BrewState& brew = ctx_.brew;
    switch (brew.processState) {
    case ProcessState::Running:
        UpdateRunColumns();
        // Read again on each running tick, so a changed setting takes effect without a restart of
        // the process.
        brew.AlarmPulseDuration = ctx_.settings.Position(Setting::AlarmPulseDuration);
        brew.AlarmPauseDuration = ctx_.settings.Position(Setting::AlarmPauseDuration);
        ctx_.timers.OutputTick.SetEnabled(true);
        SampleTemperature();
        StepRest();
        break;
    case ProcessState::Stopped:
        UpdateRunColumns();
        ctx_.timers.OutputTick.SetEnabled(false);
        brew.SetAllOutputsOff();
        break;
    case ProcessState::Paused:
        UpdateRunColumns();
        // The alarm output is left out here, unlike in the stopped state, so a pause does not
        // silence an alarm.
        brew.Output(OutputChannel::Heater) = 0;
        brew.Output(OutputChannel::Stirrer) = 0;
        brew.Output(OutputChannel::Cooling) = 0;
        // While a supervision alarm holds, the regulation keeps pulsing the alarm.
        ctx_.timers.OutputTick.SetEnabled(brew.AlarmHold);
        break;
    }
    ctx_.environment.SaveSettings();
}

void Sequencer::BuildApplicationTitle() {
    const long double actual = ctx_.brew.ActualTemperature;
    // Both cached values start at 0, so they already agree for a temperature of exactly 0.
    if (actual != roundedTemperature_) {
        roundedTemperature_ = actual;
        roundedDegrees_ = RoundToInteger(static_cast<double>(actual));
    }
    const TitleSource source{roundedDegrees_, ctx_.brew.processState, ctx_.settings.Revision()};
    // Built only when what it says changed; shown every tick, since others
    // may set the title too (start-up does).
    if (source != titleSource_) {
        titleSource_ = source;
        builtTitle_ = ctx_.settings.Value(Setting::KettleName) + " - " + std::to_string(source.degrees) + "°C - " +
                      StateWord(source.state);
    }
    ctx_.display.ShowApplicationTitle(builtTitle_);
}

void Sequencer::SampleTemperature() {
    BrewState& brew = ctx_.brew;
    auto& history = brew.TemperatureHistory;
    // The history is a ring. After the new value is stored and the index has moved on, the index
    // points at the oldest sample, so the gradient is newest minus oldest. The next call
    // overwrites that slot.
    history[brew.TemperatureHistoryNext] = brew.ActualTemperature;
    brew.TemperatureHistoryNext = (brew.TemperatureHistoryNext + 1) % history.size();
    brew.TemperatureGradient = brew.ActualTemperature - history[brew.TemperatureHistoryNext];
}

// Paused matches neither branch, so the columns and what they hold outlast a pause. The Shown
// checks make repeated calls harmless to columns already in place.
void Sequencer::UpdateRunColumns() {
    const ProcessState state = ctx_.brew.processState;
    if (state == ProcessState::Running && !runColumns_.Shown()) {
        runColumns_.Add();
    } else if (state == ProcessState::Stopped && runColumns_.Shown()) {
        runColumns_.Remove();
    }
}

void Sequencer::StepRest() {
    BrewState& brew = ctx_.brew;
    RestTable& table = ctx_.table;
    if (brew.BrewerCallPending) {
        // CurrentRest has already moved on when a call is pending, so the text comes from the row
        // before it. The return holds the schedule until the call is cleared, also after the last
        // rest, whose end therefore waits for the brewer.
        const int finished = brew.CurrentRest - 1;
        ctx_.display.ShowBrewerCall(finished >= 1 && finished < table.RowCount()
                                        ? std::optional(table.Cell(finished, RestTable::BrewerCallText))
                                        : std::nullopt);
        return;
    }
    if (brew.CurrentRest < table.RowCount()) {
        SelectCurrentRest();
        TakeSetTemperature();
        if (!AdvanceCurrentRest()) {
            EndSchedule();
        }
        return;
    }
    // ScheduleEnded keeps a tick that arrives while the stop is still under way from starting a
    // second one.
    if (!brew.ScheduleEnded && brew.processState == ProcessState::Running) {
        EndSchedule();
    }
}

// What the timers read while the stop is under way (a question of it may be
// open) is no rest at all: the brew stands past the last row.
void Sequencer::EndSchedule() {
    // Both fields must be set before StopProcess, since ticks may run inside it and would
    // otherwise step the rest again.
    ctx_.brew.CurrentRest = ctx_.table.RowCount();
    ctx_.brew.ScheduleEnded = true;
    runControl_.StopProcess();
}

void Sequencer::SelectCurrentRest() {
    const int current = ctx_.brew.CurrentRest;
    // With a RowCount of 6, rest 2 reveals row 4; for rest 4 row 6 does not exist, so 0 is passed.
    ctx_.table.SetRevealedRow(current + 2 < ctx_.table.RowCount() ? current + 2 : 0);
    ctx_.environment.SelectRow(current);
}

// Runs on every step, so an edited temperature cell applies from the next tick.
void Sequencer::TakeSetTemperature() {
    const int row = ctx_.brew.CurrentRest;
    ctx_.brew.SetTemperature = restCells_.Of(ctx_.table, row).temperature;
    ctx_.display.MoveSetTemperatureArrows(ctx_.brew.SetTemperature);
    ctx_.display.ShowSetTemperature(ctx_.table.Cell(row, RestTable::Temperature));
}

bool Sequencer::StartConditionHolds() {
    const long double actual = ctx_.brew.ActualTemperature;
    const auto set = static_cast<long double>(ctx_.brew.SetTemperature);
    switch (restCells_.Of(ctx_.table, ctx_.brew.CurrentRest).start) {
    case CurrentRestCells::StartCondition::Heating: return actual >= set;
    case CurrentRestCells::StartCondition::Cooling: return actual <= set;
    case CurrentRestCells::StartCondition::Time: return true;
    case CurrentRestCells::StartCondition::Never: break;
    }
    // A rest with this condition keeps waiting at every temperature.
    return false;
}

bool Sequencer::AdvanceCurrentRest() {
    BrewState& brew = ctx_.brew;
    RestTable& table = ctx_.table;
    const int row = brew.CurrentRest;
    const std::int64_t tick = ctx_.clock.TickMs();

    // The wall-clock time is asked only for the time stamps of a rest's
    // start and end, not on every 500 ms tick.
    if (!brew.RestTimerRunning && StartConditionHolds()) {
        // Reached only while the rest is not yet holding, so a temperature that drifts away later
        // does not interrupt the holding time.
        if (!StartHoldingTime(table, brew, tick, ctx_.clock.Now())) {
            return false;
        }
        // Pauses taken while the rest was still waiting must not lengthen its holding time.
        brew.PauseTotal = 0;
        brew.RestEndRequested = false;
    }
    const std::optional<std::int32_t> duration = restCells_.Of(table, row).duration;
    if (!duration) {
        return false;
    }
    brew.RestDurationMs = std::int64_t{*duration} * kMinuteMs;

    std::int64_t percent = 0;
    if (brew.RestEndRequested) {
        percent = 100;
    } else if (brew.RestDurationMs > 0) {
        // Example: a 10 minute rest begun at tick 1000000 with 120000 ms of pauses has held 300000
        // ms at tick 1420000, which is 50 percent. A duration of 0 never gets here, which avoids a
        // division by zero.
        const std::int64_t elapsed = tick - brew.RestStartTick - brew.PauseTotal;
        percent = RoundToInteger(static_cast<double>(elapsed) / static_cast<double>(brew.RestDurationMs) * 100.0);
    }
    // The 0.49 rounds a begun minute up for nearly all fractions, yet leaves 0 at 100 percent: 5.3
    // minutes left become 5.79 and show as 6. A "Dauer" lowered below the time already held makes
    // the result negative, which the clamp turns into 0.
    const auto remaining = RoundToInteger(
        static_cast<double>(brew.RestDurationMs) / 60000.0 * (100.0 - static_cast<double>(percent)) / 100.0 + 0.49);
    // More minutes than a cell holds come from a holding time that began in
    // the future ("Dauer" lowered below "Restzeit"); they stop at the largest.
    brew.RemainingMinutes =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(remaining, 0, std::numeric_limits<std::int32_t>::max()));
    if (brew.RestTimerRunning && brew.RestDurationMs > 0) {
        progressCells_.Write(table, row, brew.RemainingMinutes, percent);
    }
    if (brew.RestTimerRunning &&
        (brew.RestEndRequested || tick > brew.RestStartTick + brew.RestDurationMs + brew.PauseTotal)) {
        EndCurrentRest(ctx_.clock.Now().FormatDateTime());
    }
    return true;
}

void Sequencer::EndCurrentRest(const std::string& timeStamp) {
    BrewState& brew = ctx_.brew;
    RestTable& table = ctx_.table;
    // Written outright because the computed value may differ: a one minute rest seen 500 ms late
    // comes to 101, and a rest of 0 minutes had no progress written.
    table.SetCell(brew.CurrentRest, RestTable::Progress, "100");
    table.SetCell(brew.CurrentRest, RestTable::EndTime, timeStamp);
    TriggerExtraFunction(table, brew, RestEdge::End);
    if (table.Cell(brew.CurrentRest, RestTable::BrewerCall) == "Ja") {
        brew.BrewerCallPending = true;
    }
    // Moved on last, since the cells, the extra function and the brewer call above all concern the
    // finished row.
    brew.CurrentRest += 1;
    brew.RestTimerRunning = false;
}

} // namespace maischtakt
