/*
 * Carries out the brewer's commands: start, pause, stop, skipping and changing the time of the
 * current rest. Each command moves BrewState, the table, the timers and the display together and
 * sets which actions are allowed next. The shared clock values are RestStartTick, from which the
 * holding time counts, and PauseTotal, which collects the pauses to be left out of it. A brew
 * taken up after a restart enters through ResumeInterrupted as paused, and StartProcess then
 * continues it like any other pause. StopProcess brings the state back to the first rest.
 */
#include "core/RunControl.h"

#include <cstddef>
#include <limits>

#include "brewlog/BrewLogFile.h"
#include "core/BrewState.h"
#include "text/NumberText.h"
#include "core/ProcessEnvironment.h"
#include "core/ProcessTimers.h"
#include "core/RestHolding.h"
#include "core/RestTable.h"
#include "core/RunDisplay.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/MessageLog.h"
#include "platform/Timer.h"
#include "settings/InstallDir.h"
#include "settings/SettingsModel.h"

namespace maischtakt {

void RunControl::Allow(RunAction action, bool allowed) {
    allowed_[static_cast<std::size_t>(action)] = allowed;
    ctx_.display.ShowAllowed(action, allowed);
}

void RunControl::Allow(std::initializer_list<RunAction> actions, bool allowed) {
    for (RunAction action : actions) {
        Allow(action, allowed);
    }
}

bool RunControl::Allowed(RunAction action) const { return allowed_[static_cast<std::size_t>(action)]; }

// Sends the stored permissions to the display again without changing them. The loop relies on the
// values of RunAction running from 0 without gaps, so kRunActionCount has to grow with the enum.
void RunControl::ShowAllowedActions() {
    for (std::size_t i = 0; i < kRunActionCount; ++i) {
        ctx_.display.ShowAllowed(static_cast<RunAction>(i), allowed_[i]);
    }
}

// The column check matters between a start and the first running tick, when the run-time columns
// are not there yet and reading one of their cells would throw.
bool RunControl::CurrentRestExists() const {
    return ctx_.brew.CurrentRest >= 1 && ctx_.brew.CurrentRest < ctx_.table.RowCount() &&
           ctx_.table.ColumnCount() > RestTable::EndTime;
}

bool RunControl::OpenBrewLog() {
    BrewState& brew = ctx_.brew;
    const std::string name = "log_" + brew.RecipeName + "_" + ctx_.clock.Now().FormatCompact() + ".log";
    const std::filesystem::path path = ctx_.installDir.Below("log") / name;
    if (!brewLog_.Open(path)) {
        ctx_.dialogs.ShowNotice("E/A-Fehler: Die Brau-Log-Datei " + path.string() + " kann nicht angelegt werden.");
        return false;
    }
    // The name is stored only once the file is open, so a failed start keeps the previous one.
    brew.BrewLogFileName = path.string();
    return true;
}

void RunControl::ResumeInterrupted(const std::filesystem::path& logFile) {
    BrewState& brew = ctx_.brew;
    if (!logFile.empty()) {
        if (brewLog_.Append(logFile)) {
            brew.BrewLogFileName = logFile.string();
            ctx_.timers.LogTick.SetEnabled(true);
            EnableLogButtons();
        } else {
            // A log that cannot be continued does not hold up the brew; it is resumed without one,
            // and the log timer and chart stay as they were.
            ctx_.messages.Append("Brau-Log-Datei " + logFile.string() + " kann nicht fortgesetzt werden.");
        }
    }
    // Add would overwrite the cells the interrupted brew brought along, and with them the minutes
    // it had already held.
    runColumns_.Show();
    ctx_.display.ShowProcessState(ProcessState::Paused);
    Allow({RunAction::Pause, RunAction::MoveInSchedule, RunAction::LoadRecipe, RunAction::TimedStart,
           RunAction::ChooseExtraFunctions},
          false);
    Allow({RunAction::Start, RunAction::Stop}, true);
    ctx_.display.ShowSetTemperatureArrows(true);
    ctx_.display.MoveSetTemperatureArrows(brew.SetTemperature);
    ctx_.display.ShowEditLayout(ctx_.table.RowCount());
    ctx_.display.LockSchedule(false);
    brew.StopAcknowledged = false;
    brew.processState = ProcessState::Paused;
    // The pause begins now. StartProcess adds the time from here to PauseTotal and also takes this
    // tick as the moment at which the holding time stood still.
    brew.PauseStartTick = ctx_.clock.TickMs();
    resumedUnstarted_ = true;
}

void RunControl::EnableLogButtons() {
    Allow(RunAction::RefreshBrewLogChart, true);
    ctx_.environment.BrewLogOpenedOrClosed();
}

void RunControl::StartProcess() {
    BrewState& brew = ctx_.brew;
    // Taken before the state changes below, because a fresh start and the end of a pause differ in
    // the log, the leftover columns and the pause total.
    const bool fresh = brew.processState == ProcessState::Stopped;
    const bool writeLog = fresh && ctx_.settings.Checked(Setting::WriteBrewLog);
    // The log file is created before anything changes, so a start that
    // cannot write its log leaves the window exactly as it was.
    if (writeLog && !OpenBrewLog()) {
        return;
    }
    if (ctx_.settings.Checked(Setting::HendiBreak)) {
        ctx_.timers.HendiHourTimer.SetEnabled(true);
    }
    // Not only a reading starts the watchdog: a sensor that sends nothing
    // at all, or a port that another program holds, is found a minute on.
    if (ctx_.settings.Checked(Setting::SuperviseSensor)) {
        ctx_.timers.SensorWatchdog.SetEnabled(true);
    }
    ctx_.display.ShowProcessState(ProcessState::Running);
    brew.SensorErrorSeen = false;

    Allow({RunAction::Start, RunAction::LoadRecipe, RunAction::ChooseExtraFunctions}, false);
    Allow({RunAction::Pause, RunAction::Stop, RunAction::MoveInSchedule}, true);
    ctx_.display.ShowRunLayout();
    ctx_.display.HideRestHints();

    // Before the pause is added: a skip forward that the cut interrupted
    // still shows as such, and the holding time stood still when it began.
    if (resumedUnstarted_) {
        resumedUnstarted_ = false;
        WaitAgainForTemperature(ctx_.table, brew, brew.PauseStartTick, ctx_.settings.Number(Setting::HeaterHysteresis));
    }
    if (brew.processState == ProcessState::Paused) {
        // Paused at tick 100000 and started again at 160000, the brew gains 60000 ms of pause,
        // which the holding time does not count.
        brew.PauseTotal += ctx_.clock.TickMs() - brew.PauseStartTick;
    }
    // Needed for a fresh run only: a pause leaves the log timer running, and ResumeInterrupted has
    // already switched it on for a resumed brew.
    if (writeLog) {
        ctx_.timers.LogTick.SetEnabled(true);
        EnableLogButtons();
    }
    ctx_.display.LockSchedule(true);
    ctx_.display.ShowSetTemperatureArrows(true);
    Allow(RunAction::TimedStart, false);

    // Both extremes begin at the present temperature, so that values from before this start do not
    // carry over.
    brew.HeatOffMinimum = brew.ActualTemperature;
    brew.HeatOnMaximum = brew.ActualTemperature;

    // A start within a tick of a stop finds the stopped run's columns still
    // there; the stopped tick would have removed them, so that the first
    // running tick adds them afresh, every rest with its full time.
    if (fresh && runColumns_.Shown()) {
        runColumns_.Remove();
    }
    brew.StopAcknowledged = false;
    brew.processState = ProcessState::Running;
    // An armed timed start offered the automatic modes when it was armed.
    if (!brew.TimedStartArmed) {
        ctx_.environment.CheckAutomaticModes();
    }
}

void RunControl::PauseProcess() {
    BrewState& brew = ctx_.brew;
    Allow({RunAction::Pause, RunAction::MoveInSchedule}, false);
    Allow({RunAction::Start, RunAction::Stop}, true);
    // The permissions above are set in any state, but the pause is dated only when the process was
    // running. A second call would otherwise move PauseStartTick and lose the pause so far.
    if (brew.processState == ProcessState::Running) {
        ctx_.display.ShowProcessState(ProcessState::Paused);
        brew.processState = ProcessState::Paused;
        brew.PauseStartTick = ctx_.clock.TickMs();
        ctx_.display.LockSchedule(false);
        ctx_.display.ShowEditLayout(ctx_.table.RowCount());
        ctx_.environment.LoadSelectedRowIntoEditor();
    }
    brew.StopAcknowledged = false;
}

void RunControl::ShowEndBanner() {
    BrewState& brew = ctx_.brew;
    // A brewer call still waiting belongs to the run that ends here.
    brew.BrewerCallPending = false;
    // A sensor error outranks the other endings, so the brewer sees it even after confirming the
    // stop. A confirmed stop needs no further OK and is acknowledged at once. With
    // BrewerCallPending cleared above, AcknowledgeBanner also brings back the edit layout.
    if (brew.SensorErrorSeen) {
        ctx_.display.ShowBrewerCall("Es gab vereinzelt Temperatursensor-Fehler. Sensor tauschen!");
    } else if (brew.StopAcknowledged) {
        AcknowledgeBanner();
    } else {
        ctx_.display.ShowBrewerCall("Brauvorgang wurde beendet - mit OK fortsetzen!");
    }
}

void RunControl::StopLogging() {
    // The timers go off before the file is closed, so that no log tick meets a closed log.
    ctx_.timers.LogTick.SetEnabled(false);
    ctx_.timers.LogUpdateTick.SetEnabled(false);
    ctx_.display.ShowBrewLogAutoUpdateOff();
    Allow(RunAction::RefreshBrewLogChart, false);
    brewLog_.Close();
    ctx_.environment.BrewLogOpenedOrClosed();
}

void RunControl::StopProcess() {
    BrewState& brew = ctx_.brew;
    // This also ends an armed timed start, whose process is still stopped. When neither applies,
    // the reset below runs all the same.
    if (brew.processState != ProcessState::Stopped || brew.TimedStartArmed) {
        // The question is left out for an armed timed start, a stop already acknowledged and a
        // schedule that has run to its end. "No" is the default answer and leaves the brew as it
        // is.
        if (!brew.TimedStartArmed && !brew.StopAcknowledged && !brew.ScheduleEnded) {
            const DialogAnswer answer = ctx_.dialogs.ShowQuestion("Brauvorgang wirklich beenden?", DialogKind::Warning,
                                                                  DialogButtons::YesNo, DialogAnswer::No);
            if (answer != DialogAnswer::Yes) {
                return;
            }
            // The timers ran while the question was open; the schedule may
            // have ended and stopped the process in the meantime.
            if (brew.processState == ProcessState::Stopped && !brew.TimedStartArmed) {
                return;
            }
            // Tells ShowEndBanner that the brewer has already agreed. The flag falls again at the
            // end of this method.
            brew.StopAcknowledged = true;
        }
        ctx_.display.ShowRunLayout();
        ctx_.timers.HendiHourTimer.SetEnabled(false);
        ctx_.timers.HendiBreakTimer.SetEnabled(false);
        Allow({RunAction::Stop, RunAction::Pause}, false);
        Allow({RunAction::Start, RunAction::LoadRecipe}, true);
        ctx_.display.ShowNoSetTemperature();
        ShowEndBanner();
        StopLogging();
    }
    Allow(RunAction::MoveInSchedule, false);
    ctx_.display.ShowProcessState(ProcessState::Stopped);
    Allow(RunAction::ChooseExtraFunctions, true);

    brew.processState = ProcessState::Stopped;
    brew.PauseTotal = 0;
    brew.RestEndRequested = false;
    brew.CurrentRest = 1;
    brew.ScheduleEnded = false;
    brew.RestTimerRunning = false;
    // Time carried over from this run would otherwise shorten the first rest of the next one.
    brew.CarriedHoldingMs = 0;
    resumedUnstarted_ = false;
    brew.TemperatureHistory.fill(0);

    ctx_.display.ShowSetTemperatureArrows(false);
    Allow(RunAction::TimedStart, true);
    ctx_.display.HideTimedStartCountdown();
    ctx_.timers.TimedStartTimer.SetEnabled(false);
    brew.TimedStartArmed = false;

    ctx_.display.LockSchedule(false);
    brew.StopAcknowledged = false;
    ctx_.environment.LoadSelectedRowIntoEditor();
}

// While the rest holds, the first call ends the holding and stays on that rest; a second call goes
// to the one before. On the first rest with no holding time running nothing happens.
void RunControl::SkipBack() {
    BrewState& brew = ctx_.brew;
    RestTable& table = ctx_.table;
    if (!CurrentRestExists()) {
        return;
    }
    if (brew.RestTimerRunning) {
        brew.RestTimerRunning = false;
        table.SetCell(brew.CurrentRest, RestTable::Progress, "0");
        table.SetCell(brew.CurrentRest, RestTable::EndTime, "");
    } else if (brew.CurrentRest > 1) {
        table.SetCell(brew.CurrentRest, RestTable::StartTime, "");
        brew.CurrentRest -= 1;
        // The carried time belongs to the rest being left. The rest before it starts over with its
        // full "Dauer".
        brew.CarriedHoldingMs = 0;
        table.SetCell(brew.CurrentRest, RestTable::Progress, "0");
        table.SetCell(brew.CurrentRest, RestTable::Remaining, table.Cell(brew.CurrentRest, RestTable::Duration));
        table.SetCell(brew.CurrentRest, RestTable::EndTime, "");
    }
}

void RunControl::SkipForward() {
    BrewState& brew = ctx_.brew;
    // Pauses so far lie before the holding time that may start below and must not be taken off it.
    brew.PauseTotal = 0;
    brew.RestEndRequested = false;
    if (brew.RestTimerRunning) {
        // A running rest is not ended here; the request is left in the brew state.
        brew.RestEndRequested = true;
    } else if (CurrentRestExists() && !ctx_.table.Cell(brew.CurrentRest, RestTable::Remaining).empty()) {
        // Starts the holding time without waiting for the temperature. An empty "Restzeit" means
        // there is nothing to start from.
        StartHoldingTime(ctx_.table, brew, ctx_.clock.TickMs(), ctx_.clock.Now());
    }
}

void RunControl::ExtendRest() {
    BrewState& brew = ctx_.brew;
    RestTable& table = ctx_.table;
    if (!CurrentRestExists() || !ParseInteger(table.Cell(brew.CurrentRest, RestTable::Duration))) {
        return;
    }
    const auto remaining = ParseInteger(table.Cell(brew.CurrentRest, RestTable::Remaining));
    // One more minute than the largest whole number would make the cell
    // unreadable, and the sequencer would end the brew.
    if (!remaining || *remaining == std::numeric_limits<std::int32_t>::max()) {
        return;
    }
    table.SetCell(brew.CurrentRest, RestTable::Remaining, std::to_string(*remaining + 1));
    // Cell and start tick move together. With 60 minutes of "Dauer" and 20 left, 40 count as held;
    // one minute more gives 21 left and 39 held. If the rest is not holding yet, StartHoldingTime
    // sets the tick anew from the cell.
    brew.RestStartTick += kMinuteMs;
}

void RunControl::ShortenRest() {
    BrewState& brew = ctx_.brew;
    RestTable& table = ctx_.table;
    if (!CurrentRestExists() || !ParseInteger(table.Cell(brew.CurrentRest, RestTable::Duration))) {
        return;
    }
    const auto remaining = ParseInteger(table.Cell(brew.CurrentRest, RestTable::Remaining));
    // "Restzeit" can go down to 0 but not below.
    if (!remaining || *remaining < 1) {
        return;
    }
    table.SetCell(brew.CurrentRest, RestTable::Remaining, std::to_string(*remaining - 1));
    brew.RestStartTick -= kMinuteMs;
}

void RunControl::AcknowledgeBanner() {
    BrewState& brew = ctx_.brew;
    // While a brewer call is pending the schedule goes on, so the layout stays as it is. This has
    // to be asked before the flag is cleared below.
    if (!brew.BrewerCallPending) {
        ctx_.display.ShowEditLayout(ctx_.table.RowCount());
    }
    // Acknowledging switches off every extra function, including those a rest switched on by its
    // Start-ZF or End-ZF.
    for (bool& active : brew.ExtraFunctionActive) {
        active = false;
    }
    ctx_.display.HideBrewerCall();
    brew.BrewerCallPending = false;
    ctx_.environment.CheckAutomaticModes();
}

void RunControl::AcknowledgeAlarm() {
    ctx_.display.HideAlarm();
    StartProcess();
    // AlarmHold stays set until StartProcess has returned.
    ctx_.brew.AlarmHold = false;
}

} // namespace maischtakt
