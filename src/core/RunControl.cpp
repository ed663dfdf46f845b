#include "core/RunControl.h"

#include <limits>

#include "brewlog/BrewLogFile.h"
#include "core/BrewState.h"
#include "text/NumberText.h"
#include "core/ProcessEnvironment.h"
#include "core/ProcessTimers.h"
#include "core/RestHolding.h"
#include "core/RestTable.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Timer.h"
#include "settings/InstallDir.h"
#include "settings/SettingsModel.h"
#include "window/WindowState.h"

namespace maischtakt {

namespace {

constexpr std::int32_t kScheduleFinished = 9999;

} // namespace

void RunControl::SetStatusPicture(const char* file) {
    ctx_.window[ControlId::Image5].picture = std::string("Graphics/") + file;
}

bool RunControl::CurrentRestExists() const {
    return ctx_.brew.CurrentRest >= 1 && ctx_.brew.CurrentRest < ctx_.table.RowCount() &&
           ctx_.table.ColumnCount() > RestTable::EndTime;
}

bool RunControl::OpenBrewLog() {
    BrewState& brew = ctx_.brew;
    const std::string name = "log_" + brew.RecipeName + "_" + ctx_.clock.Now().FormatCompact() + ".log";
    const std::filesystem::path path = ctx_.installDir.Below("log") / name;
    if (!brewLog_.Open(path)) {
        ctx_.dialogs.ShowNotice("E/A-Fehler: Die Brau-Log-Datei " + path.string() +
                                " kann nicht angelegt werden.");
        return false;
    }
    brew.BrewLogFileName = path.string();
    return true;
}

void RunControl::ResumeInterrupted(const std::filesystem::path& logFile) {
    BrewState& brew = ctx_.brew;
    WindowState& w = ctx_.window;
    if (!logFile.empty()) {
        if (brewLog_.Append(logFile)) {
            brew.BrewLogFileName = logFile.string();
            ctx_.timers.LogTimer.SetEnabled(true);
            EnableLogButtons();
        } else {
            w.Memo1.Append("Brau-Log-Datei " + logFile.string() + " kann nicht fortgesetzt werden.");
        }
    }
    runColumns_.Show();
    SetStatusPicture("Automatik-pause.bmp");
    for (ControlId id : {ControlId::BitBtn2, ControlId::BitBtn4, ControlId::BitBtn5, ControlId::BitBtn6,
                         ControlId::BitBtn7, ControlId::BitBtn8, ControlId::BitBtn16, ControlId::CheckBox3}) {
        w[id].enabled = false;
    }
    w[ControlId::BitBtn1].enabled = true;
    w[ControlId::BitBtn3].enabled = true;
    w[ControlId::UpDown2].visible = true;
    w[ControlId::UpDown2].position = brew.SetTemperature;
    w.layout = GridLayout::Edit;
    w.popupMenuEnabled = true;
    w.RowSelectionLocked = false;
    w.ShowHintPanelFor(ctx_.table.RowCount());
    brew.StopAcknowledged = false;
    brew.processState = ProcessState::Paused;
    brew.PauseStartTick = ctx_.clock.TickMs();
    resumedUnstarted_ = true;
}

void RunControl::EnableLogButtons() {
    WindowState& w = ctx_.window;
    w[ControlId::Button18].enabled = true;
    w[ControlId::Button23].enabled = true;
    ctx_.environment.BrewLogOpenedOrClosed();
}

void RunControl::StartProcess() {
    BrewState& brew = ctx_.brew;
    WindowState& w = ctx_.window;
    const bool fresh = brew.processState == ProcessState::Stopped;
    const bool writeLog = fresh && ctx_.settings.Checked(Setting::CheckBox32);
    // The log file is created before anything changes, so a start that
    // cannot write its log leaves the window exactly as it was.
    if (writeLog && !OpenBrewLog()) {
        return;
    }
    if (ctx_.settings.Checked(Setting::CheckBox6)) {
        ctx_.timers.HendiTimer.SetEnabled(true);
    }
    // Not only a reading starts the watchdog: a sensor that sends nothing
    // at all, or a port that another program holds, is found a minute on.
    if (ctx_.settings.Checked(Setting::CheckBox33)) {
        ctx_.timers.SensorUeberwachungTimer.SetEnabled(true);
    }
    SetStatusPicture("Automatik-aktiv.bmp");
    brew.SensorErrorSeen = false;

    w[ControlId::BitBtn1].enabled = false;
    w[ControlId::BitBtn8].enabled = false;
    for (ControlId id : {ControlId::BitBtn2, ControlId::BitBtn3, ControlId::BitBtn4,
                         ControlId::BitBtn5, ControlId::BitBtn6, ControlId::BitBtn7}) {
        w[id].enabled = true;
    }
    w.layout = GridLayout::Run;
    w[ControlId::Panel3].visible = false;
    w[ControlId::CheckBox3].enabled = false;
    w.popupMenuEnabled = false;

    // Before the pause is added: a skip forward that the cut interrupted
    // still shows as such, and the holding time stood still when it began.
    if (resumedUnstarted_) {
        resumedUnstarted_ = false;
        WaitAgainForTemperature(ctx_.table, brew, brew.PauseStartTick, ctx_.settings.Number(Setting::ComboBox26));
    }
    if (brew.processState == ProcessState::Paused) {
        brew.PauseTotal += ctx_.clock.TickMs() - brew.PauseStartTick;
    }
    if (writeLog) {
        ctx_.timers.LogTimer.SetEnabled(true);
        EnableLogButtons();
    }
    w.RowSelectionLocked = true;
    w[ControlId::UpDown2].visible = true;
    w[ControlId::BitBtn16].enabled = false;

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
    if (!w[ControlId::Label136].visible) {
        ctx_.environment.CheckAutomaticModes();
    }
}

void RunControl::PauseProcess() {
    BrewState& brew = ctx_.brew;
    WindowState& w = ctx_.window;
    for (ControlId id : {ControlId::BitBtn2, ControlId::BitBtn4, ControlId::BitBtn5,
                         ControlId::BitBtn6, ControlId::BitBtn7}) {
        w[id].enabled = false;
    }
    w[ControlId::BitBtn1].enabled = true;
    w[ControlId::BitBtn3].enabled = true;
    if (brew.processState == ProcessState::Running) {
        SetStatusPicture("Automatik-pause.bmp");
        brew.processState = ProcessState::Paused;
        brew.PauseStartTick = ctx_.clock.TickMs();
        w.RowSelectionLocked = false;
        w.layout = GridLayout::Edit;
        w.popupMenuEnabled = true;
        w.ShowHintPanelFor(ctx_.table.RowCount());
        ctx_.environment.LoadSelectedRowIntoEditor();
    }
    brew.StopAcknowledged = false;
}

void RunControl::ShowEndBanner() {
    BrewState& brew = ctx_.brew;
    WindowState& w = ctx_.window;
    // A brewer call still waiting belongs to the run that ends here.
    brew.BrewerCallPending = false;
    if (brew.SensorErrorSeen) {
        w[ControlId::Label16].text = "Es gab vereinzelt Temperatursensor-Fehler. Sensor tauschen!";
        w[ControlId::Panel8].visible = true;
    } else if (brew.StopAcknowledged) {
        AcknowledgeBanner();
    } else {
        w[ControlId::Label16].text = "Brauvorgang wurde beendet - mit OK fortsetzen!";
        w[ControlId::Panel8].visible = true;
    }
}

void RunControl::StopLogging() {
    WindowState& w = ctx_.window;
    ctx_.timers.LogTimer.SetEnabled(false);
    ctx_.timers.LogUpdateTimer.SetEnabled(false);
    w[ControlId::Button23].text = "AutoUpdate Ein";
    w[ControlId::Button18].enabled = false;
    w[ControlId::Button23].enabled = false;
    brewLog_.Close();
    ctx_.environment.BrewLogOpenedOrClosed();
}

void RunControl::StopProcess() {
    BrewState& brew = ctx_.brew;
    WindowState& w = ctx_.window;
    if (brew.processState != ProcessState::Stopped || brew.TimedStartArmed) {
        if (!brew.TimedStartArmed && !brew.StopAcknowledged && brew.CurrentRest != kScheduleFinished) {
            const DialogAnswer answer = ctx_.dialogs.ShowQuestion(
                "Brauvorgang wirklich beenden?", DialogKind::Warning, DialogButtons::YesNo, DialogAnswer::No);
            if (answer != DialogAnswer::Yes) {
                return;
            }
            // The timers ran while the question was open; the schedule may
            // have ended and stopped the process in the meantime.
            if (brew.processState == ProcessState::Stopped && !brew.TimedStartArmed) {
                return;
            }
            brew.StopAcknowledged = true;
        }
        w.layout = GridLayout::Run;
        ctx_.timers.HendiTimer.SetEnabled(false);
        ctx_.timers.HendiBreakTimer.SetEnabled(false);
        w[ControlId::BitBtn3].enabled = false;
        w[ControlId::BitBtn2].enabled = false;
        w[ControlId::BitBtn1].enabled = true;
        w[ControlId::BitBtn8].enabled = true;
        w[ControlId::Panel4].text = "-- °C";
        ShowEndBanner();
        StopLogging();
    }
    for (ControlId id : {ControlId::BitBtn4, ControlId::BitBtn5, ControlId::BitBtn6, ControlId::BitBtn7}) {
        w[id].enabled = false;
    }
    SetStatusPicture("Automatik-inaktiv.bmp");
    w[ControlId::CheckBox3].enabled = true;

    brew.processState = ProcessState::Stopped;
    brew.PauseTotal = 0;
    brew.CurrentRest = 1;
    brew.RestTimerRunning = false;
    brew.CarriedHoldingMs = 0;
    resumedUnstarted_ = false;
    w.RowSelectionLocked = false;
    brew.TemperatureHistory.fill(0);

    w[ControlId::UpDown2].visible = false;
    w[ControlId::BitBtn16].enabled = true;
    w[ControlId::Label136].visible = false;
    ctx_.timers.TimerTimer.SetEnabled(false);
    brew.TimedStartArmed = false;

    w.popupMenuEnabled = true;
    brew.StopAcknowledged = false;
    ctx_.environment.LoadSelectedRowIntoEditor();
}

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
        brew.CarriedHoldingMs = 0;
        table.SetCell(brew.CurrentRest, RestTable::Progress, "0");
        table.SetCell(brew.CurrentRest, RestTable::Remaining,
                      table.Cell(brew.CurrentRest, RestTable::Duration));
        table.SetCell(brew.CurrentRest, RestTable::EndTime, "");
    }
}

void RunControl::SkipForward() {
    BrewState& brew = ctx_.brew;
    brew.PauseTotal = 0;
    if (brew.RestTimerRunning) {
        brew.PauseTotal = kForceRestEnd;
    } else if (CurrentRestExists() && !ctx_.table.Cell(brew.CurrentRest, RestTable::Remaining).empty()) {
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
    brew.RestStartTick += kMinuteMs;
}

void RunControl::ShortenRest() {
    BrewState& brew = ctx_.brew;
    RestTable& table = ctx_.table;
    if (!CurrentRestExists() || !ParseInteger(table.Cell(brew.CurrentRest, RestTable::Duration))) {
        return;
    }
    const auto remaining = ParseInteger(table.Cell(brew.CurrentRest, RestTable::Remaining));
    if (!remaining || *remaining < 1) {
        return;
    }
    table.SetCell(brew.CurrentRest, RestTable::Remaining, std::to_string(*remaining - 1));
    brew.RestStartTick -= kMinuteMs;
}

void RunControl::AcknowledgeBanner() {
    BrewState& brew = ctx_.brew;
    WindowState& w = ctx_.window;
    if (!brew.BrewerCallPending) {
        w.layout = GridLayout::Edit;
        w.ShowHintPanelFor(ctx_.table.RowCount());
    }
    for (bool& active : brew.ExtraFunctionActive) {
        active = false;
    }
    w[ControlId::Panel8].visible = false;
    brew.BrewerCallPending = false;
    ctx_.environment.CheckAutomaticModes();
}

void RunControl::AcknowledgeAlarm() {
    ctx_.window[ControlId::Panel9].visible = false;
    StartProcess();
    ctx_.brew.AlarmHold = false;
}

} // namespace maischtakt
