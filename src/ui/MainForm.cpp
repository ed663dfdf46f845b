#include "ui/MainForm.h"

#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Scheduler.h"
#include "platform/Timer.h"
#include "settings/SettingsReset.h"
#include "settings/StaleTemporaries.h"
#include "settings/StartUpRecovery.h"
#include "ui/ButtonText.h"

namespace maischtakt {

namespace {

constexpr ButtonText kButtonTexts[] = {
    {ControlId::LoadRecipeButton, "  Laden    ", "Rezept laden"},
    {ControlId::SaveRecipeButton, "Speichern", "Rezept speichern"},
    {ControlId::ApplyRestButton, "Rastdaten übernehmen", ""},
    {ControlId::AddRestButton, "Neue Rast hinzufügen", ""},
    {ControlId::DiscardRestButton, "Raständerung verwerfen", ""},
    {ControlId::RestBrewerCallCheck, "Brauerruf", ""},
    {ControlId::RestStirrerCheck, "Rührwerk", ""},
    {ControlId::ResetSettingsButton, "Einstellungen zurücksetzen", ""},
};

} // namespace

MainForm::MainForm(const Clock& clock, Scheduler& scheduler, Dialogs& dialogs, CredentialStore& credentials,
                   UdpPort& udp, SoundPort& sound, HttpPort& http, Browser& browser, std::filesystem::path installDir)
    : MainForm(clock, scheduler, dialogs, credentials, udp, sound, http, browser, std::move(installDir), clock) {}

MainForm::MainForm(const Clock& clock, Scheduler& scheduler, Dialogs& dialogs, CredentialStore& credentials,
                   UdpPort& udp, SoundPort& sound, HttpPort& http, Browser& browser, std::filesystem::path installDir,
                   const Clock& diskClock)
    : clock_(clock), diskClock_(diskClock), dialogs_(dialogs), http_(http), browser_(browser), settings_(credentials),
      installDir_(std::move(installDir)), runControlView_(window_, table_), receivePortWarning_(window_),
      regulationView_(window_), logPageView_(window_), operatingModesView_(window_, operatingModes_),
      processTick_(scheduler.AddTimer("ProcessTick", 500, true,
                                      [this] {
                                          sequencer_.ProcessTick();
                                          brewStateKeeper_.Follow();
                                          endOfBrew_.ProcessTick();
                                      })),
      outputTick_(scheduler.AddTimer("OutputTick", 100, false, [this] { regulation_.OnOutputTick(); })),
      sendTick_(scheduler.AddTimer("SendTick", 1000, false, [this] { OnSendTick(); })),
      logTick_(scheduler.AddTimer("LogTick", 5000, false, [this] { OnLogTick(); })),
      logUpdateTick_(scheduler.AddTimer("LogUpdateTick", 30000, false, [this] { OnLogUpdateTick(); })),
      hendiHourTimer_(scheduler.AddTimer("HendiHourTimer", 3'600'000, true, [this] { regulation_.OnHendiHour(); })),
      hendiBreakTimer_(scheduler.AddTimer("HendiBreakTimer", 5000, false, [this] { regulation_.OnHendiBreakOver(); })),
      timedStartTimer_(scheduler.AddTimer("TimedStartTimer", 1000, false, [this] { timedStart_.TimedStartTick(); })),
      extendRepeat_(scheduler.AddTimer("ExtendRepeat", 200, false, [this] { runControl_.ExtendRest(); })),
      shortenRepeat_(scheduler.AddTimer("ShortenRepeat", 200, false, [this] { runControl_.ShortenRest(); })),
      readTasmota_(scheduler.AddTimer("ReadTasmota", 5000, true, [this] { tasmotaThermometer_.ReadTasmotaTimer(); })),
      sensorWatchdog_(scheduler.AddTimer("SensorWatchdog", 60'000, false, [this] { regulation_.OnSensorWatchdog(); })),
      timers_{outputTick_,      logTick_,         logUpdateTick_, hendiHourTimer_,
              hendiBreakTimer_, timedStartTimer_, sensorWatchdog_},
      runControl_({table_, brew_, runControlView_, window_.messageLog, settings_, clock_, dialogs_, *this, timers_,
                   installDir_},
                  brewLog_),
      sequencer_({table_, brew_, runControlView_, window_.messageLog, settings_, clock_, dialogs_, *this, timers_,
                  installDir_},
                 runControl_),
      regulation_(brew_, table_, regulationView_, settings_, runControl_, thermometer_, scheduler, hendiHourTimer_,
                  hendiBreakTimer_, sensorWatchdog_),
      editor_(table_, brew_, window_, dialogs_, runControl_),
      rows_(table_, brew_, window_, settings_, dialogs_, editor_, *this),
      recipes_(table_, brew_, window_, settings_, dialogs_, *this, installDir_),
      kbhPage_(table_, brew_, window_, settings_, dialogs_, *this, recipes_, installDir_, brewLog_),
      timedStart_(brew_, window_, clock_, timedStartTimer_, runControl_, *this),
      temperature_(brew_, window_, table_, thermometer_),
      settingsEffects_(settings_, table_, brew_, window_, dialogs_, editor_),
      settingsFile_(settings_, installDir_, settingsEffects_), regulationSettings_(settings_),
      endOfBrew_(table_, brew_, window_, regulationSettings_, regulation_.Heater(), clock_),
      outputImages_(brew_, window_, regulationSettings_), operatingModes_(operatingModesView_, settings_, dialogs_),
      outputDispatch_(brew_), alarmSound_(brew_, sound, installDir_, window_.messageLog),
      deviceLink_({brew_, window_.messageLog, receivePortWarning_, settings_, runControl_, regulation_, thermometer_,
                   operatingModes_, udp, clock_, sendTick_}),
      deviceLinkFields_(settings_, deviceLink_, sendTick_, dialogs_),
      edimaxPlugs_(brew_, outputDispatch_, settings_, http_, window_.messageLog, installDir_),
      tasmotaRelays_(brew_, outputDispatch_, settings_, http_, window_.messageLog),
      tasmotaThermometer_({brew_, settings_, regulation_, thermometer_, http_, window_.messageLog, clock_}),
      logWriter_(brewLog_, brew_, clock_),
      logEvaluation_({logPageView_, liveLog_, settings_, dialogs_, installDir_, logUpdateTick_}),
      settingsFields_(settings_, settingsEffects_, deviceLinkFields_, dialogs_),
      debugTick_(scheduler.AddTimer("DebugTick", 1000, false, [this] { debugPage_.OnDebugTick(); })),
      debugPage_(brew_, window_, clock_, debugTick_),
      versionCheck_(http_, dialogs_, browser_, window_, MAISCHTAKT_WEB_SERVER),
      brewStateKeeper_(table_, brew_, clock_, brewLog_, installDir_, window_.messageLog),
      brewResume_(
          {table_, brew_, window_, clock_, dialogs_, installDir_, runControl_, recipes_, brewStateKeeper_, *this}),
      guardLink_({brew_, window_, window_.messageLog, deviceLink_, tasmotaRelays_, edimaxPlugs_, runControl_,
                  operatingModes_, installDir_, scheduler}) {
    settingsFile_.SetSaveFailureReport([this](const std::string& line) { AppendMessage(line); });
    InitialiseWindowState();
}

void MainForm::InitialiseWindowState() {
    ShowButtonTexts(window_, kButtonTexts);
    runControlView_.Initialise();
    runControl_.ShowAllowedActions();
    operatingModes_.SetAllAutomatic();
    outputImages_.ShowOutputImages();
    kbhPage_.Initialise();
    editor_.Initialise();
    temperature_.Initialise();
    logPageView_.Initialise();
    logEvaluation_.Initialise();
    debugPage_.Initialise();
}

bool MainForm::FormCreate() {
    StaleTemporaries::RemoveFrom(installDir_);
    kbhPage_.StartUp();
    StartUpRecovery recovery(settingsFile_, installDir_, dialogs_);
    if (recovery.Run() == StartUpOutcome::EndProgram) {
        return false;
    }
    // The fixed columns, and the two that loading has just sized, take the
    // grid's own widths.
    constexpr std::array<int, 5> fixedWidths = {30, 150, 45, 55, 25};
    for (std::size_t c = 0; c < fixedWidths.size(); ++c) {
        table_.SetColumnWidth(static_cast<int>(c), fixedWidths[c]);
    }
    table_.SetColumnWidth(RestTable::Stirrer, 58);
    table_.SetColumnWidth(RestTable::BrewerCall, 58);
    recipes_.LoadStandardRecipe();
    window_.applicationTitle = settings_.Value(Setting::KettleName) + " - 0°C - Start";
    deviceLink_.ConfigureUdp();
    if (settings_.Checked(Setting::CheckVersionAtStart)) {
        versionCheck_.Run();
    } else {
        versionCheck_.ShowSwitchedOff();
    }
    window_[ControlId::BuildField].text = " Buildno.: 02020100";
    settingsEffects_.OnExtraFunctionNameChanged();
    window_.ShowHintPanelFor(table_.RowCount());
    SelectRow(1);
    brewResume_.OfferResume();
    return true;
}

bool MainForm::FormCloseQuery() {
    const DialogAnswer answer = dialogs_.ShowQuestion("Programm wirklich beenden?", DialogKind::Warning,
                                                      DialogButtons::YesNo, DialogAnswer::No);
    if (answer != DialogAnswer::Yes) {
        return false;
    }
    ShutDown();
    return true;
}

void MainForm::ShutDown() {
    // The brew state file stays as the brew left it, for the next start to
    // resume: the ticks that run until the program has ended would write the
    // cleared extra functions and the closed brew log into it.
    brewStateKeeper_.SetKeeping(false);
    // Nothing stays on behind the closed program: a forced output or extra
    // function would otherwise be sent as on by this last send tick.
    operatingModes_.SetAllAutomatic();
    brew_.SetAllOutputsOff();
    brew_.ExtraFunctionActive.fill(false);
    outputDispatch_.SendEveryStateNext();
    OnSendTick();
    sendTick_.SetEnabled(false);
    readTasmota_.SetEnabled(false);
    logWriter_.CloseBrewLog();
    guardLink_.ProgramClosing();
}

void MainForm::ResetSettings() {
    SettingsReset reset(settingsFile_, installDir_, dialogs_);
    reset.ResetToStandard();
    ++window_.helpReloads;
}

void MainForm::AppendMessage(const std::string& line) { window_.messageLog.Append(line); }

void MainForm::ClickButton(ControlId button) {
    if (!window_[button].enabled || !window_.mainWindowEnabled) {
        return;
    }
    if (operatingModesView_.Click(button) || kbhPage_.Click(button)) {
        return;
    }
    switch (button) {
    case ControlId::StartButton: runControl_.StartProcess(); break;
    case ControlId::PauseButton: runControl_.PauseProcess(); break;
    case ControlId::StopButton: runControl_.StopProcess(); break;
    case ControlId::PreviousRestButton: runControl_.SkipBack(); break;
    case ControlId::NextRestButton: runControl_.SkipForward(); break;
    case ControlId::ExtendRestButton: runControl_.ExtendRest(); break;
    case ControlId::ShortenRestButton: runControl_.ShortenRest(); break;
    case ControlId::TimedStartButton: timedStart_.OpenDialog(); break;
    case ControlId::BrewerCallOkButton: runControl_.AcknowledgeBanner(); break;
    case ControlId::AlarmOkButton: runControl_.AcknowledgeAlarm(); break;
    case ControlId::SimulationButton: temperature_.OnSimulationClicked(); break;
    case ControlId::LoadRecipeButton: recipes_.LoadRecipe(); break;
    case ControlId::SaveRecipeButton: recipes_.SaveRecipe(); break;
    case ControlId::ApplyRestButton: editor_.StoreEditorIntoRest(table_.SelectedRow()); break;
    case ControlId::DiscardRestButton: editor_.LoadRestIntoEditor(table_.SelectedRow()); break;
    case ControlId::AddRestButton: rows_.AppendRest(); break;
    case ControlId::RestTypeButton: editor_.OnTypeButtonClicked(); break;
    case ControlId::ResetSettingsButton: ResetSettings(); break;
    case ControlId::LoadLogButton: logEvaluation_.LoadLog(); break;
    case ControlId::RefreshLogButton: RefreshLogView(); break;
    case ControlId::AutoUpdateButton: logEvaluation_.ToggleAutoUpdate(); break;
    case ControlId::ZoomInButton: logEvaluation_.ZoomIn(); break;
    case ControlId::ZoomOutButton: logEvaluation_.ZoomOut(); break;
    case ControlId::LogScrollRightButton: logEvaluation_.ScrollRight(); break;
    case ControlId::LogScrollLeftButton: logEvaluation_.ScrollLeft(); break;
    case ControlId::OnTimesButton: logEvaluation_.ShowOnTimes(); break;
    case ControlId::DebugFreezeButton: debugPage_.OnFreezeClicked(); break;
    default: break;
    }
    // Start, pause and stop reach the state file at once, not a tick later.
    brewStateKeeper_.Follow();
    endOfBrew_.BrewMovedOn();
}

void MainForm::PressButton(ControlId button) {
    if (!window_[button].enabled) {
        return;
    }
    if (button == ControlId::ExtendRestButton) {
        extendRepeat_.SetEnabled(true);
    } else if (button == ControlId::ShortenRestButton) {
        shortenRepeat_.SetEnabled(true);
    }
}

void MainForm::ReleaseButton(ControlId button) {
    if (button == ControlId::ExtendRestButton) {
        extendRepeat_.SetEnabled(false);
    } else if (button == ControlId::ShortenRestButton) {
        shortenRepeat_.SetEnabled(false);
    }
}

void MainForm::PageChanged(int page) {
    window_.activePage = page;
    RefreshLogView();
}

void MainForm::RefreshLogView() {
    logEvaluation_.RefreshLogView();
    // The help page shows Help.html as it is now.
    ++window_.helpReloads;
    kbhPage_.RefreshFromLogPage();
}

void MainForm::GridClick(int row) {
    if (window_.RowSelectionLocked) {
        return;
    }
    SelectRow(row);
}

void MainForm::GridDoubleClick() { LoadSelectedRowIntoEditor(); }

void MainForm::GridDragMove(int from, int to) {
    if (GridDragAllowed()) {
        rows_.DragMove(from, to);
    }
}

void MainForm::GridDeleteKey() {
    if (window_.popupMenuEnabled) {
        rows_.DeleteRest();
    }
}

void MainForm::SelectRow(int row) {
    table_.SetSelectedRow(row);
    editor_.LoadRestIntoEditor(table_.SelectedRow());
}

void MainForm::LoadSelectedRowIntoEditor() { editor_.LoadRestIntoEditor(table_.SelectedRow()); }

void MainForm::CheckAutomaticModes() { operatingModes_.CheckAutomaticModes(); }

void MainForm::BrewLogOpenedOrClosed() { kbhPage_.ShowImportButtons(); }

void MainForm::ApplyColumnWidthSettings() { settingsEffects_.OnColumnWidthChanged(std::nullopt); }

void MainForm::SaveSettings() {
    if (settingsFile_.SaveIsDue(diskClock_.ElapsedMs())) {
        // A failed save is in the message log already, and the next one tries again.
        static_cast<void>(settingsFile_.SaveSettings(installDir_.SettingsFile()));
    }
}

void MainForm::OnSendTick() {
    temperature_.UpdateActualTemperature();
    operatingModes_.ApplyManualOverrides(brew_);
    outputImages_.ShowOutputImages();
    alarmSound_.PlayAlarmSound();
    // The next tick comes one interval after this send.
    sendTick_.SetEnabled(false);
    deviceLink_.SendStatusDatagram();
    sendTick_.SetEnabled(true);
    outputDispatch_.UpdateSendFlags();
    edimaxPlugs_.SwitchEdimax();
    tasmotaRelays_.SwitchTasmota();
}

// One line of the brew log every 5 s while the log file is open; run
// control opens the file and switches this timer.
void MainForm::OnLogTick() { logWriter_.AppendBrewLogRecord(); }

// The live log view, every 30 s while AutoUpdate is on.
void MainForm::OnLogUpdateTick() { RefreshLogView(); }

} // namespace maischtakt
