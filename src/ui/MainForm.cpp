#include "ui/MainForm.h"

#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Scheduler.h"
#include "platform/Timer.h"
#include "settings/SettingsReset.h"
#include "settings/StaleTemporaries.h"
#include "settings/StartUpRecovery.h"
#include "ui/ButtonText.h"
#include "ui/ClickTable.h"

namespace maischtakt {

namespace {

constexpr ButtonText kButtonTexts[] = {
    {ControlId::BitBtn8, "  Laden    ", "Rezept laden"},
    {ControlId::BitBtn9, "Speichern", "Rezept speichern"},
    {ControlId::BitBtn10, "Rastdaten übernehmen", ""},
    {ControlId::BitBtn11, "Neue Rast hinzufügen", ""},
    {ControlId::BitBtn13, "Raständerung verwerfen", ""},
    {ControlId::CheckBox1, "Brauerruf", ""},
    {ControlId::CheckBox2, "Rührwerk", ""},
    {ControlId::Button9, "Einstellungen zurücksetzen", ""},
};

} // namespace

MainForm::MainForm(const Clock& clock, Scheduler& scheduler, Dialogs& dialogs, CredentialStore& credentials,
                   UdpPort& udp, SoundPort& sound, HttpPort& http, Browser& browser, std::filesystem::path installDir)
    : MainForm(clock, scheduler, dialogs, credentials, udp, sound, http, browser, std::move(installDir), clock) {}

MainForm::MainForm(const Clock& clock, Scheduler& scheduler, Dialogs& dialogs, CredentialStore& credentials,
                   UdpPort& udp, SoundPort& sound, HttpPort& http, Browser& browser, std::filesystem::path installDir,
                   const Clock& diskClock)
    : clock_(clock), diskClock_(diskClock), dialogs_(dialogs), http_(http), browser_(browser), settings_(credentials),
      installDir_(std::move(installDir)), runControlView_(window_), receivePortWarning_(window_),
      regulationView_(window_), logPageView_(window_), operatingModesView_(window_),
      prozessTimer_(scheduler.AddTimer("ProzessTimer", 500, true,
                                       [this] {
                                           sequencer_.ProcessTick();
                                           brewStateKeeper_.Follow();
                                           endOfBrew_.ProcessTick();
                                       })),
      ausgabeTimer_(scheduler.AddTimer("AusgabeTimer", 100, false, [this] { regulation_.AusgabeTimerTimer(); })),
      sendeTimer_(scheduler.AddTimer("SendeTimer", 1000, false, [this] { SendeTimerTimer(); })),
      logTimer_(scheduler.AddTimer("LogTimer", 5000, false, [this] { LogTimerTimer(); })),
      logUpdateTimer_(scheduler.AddTimer("LogUpdateTimer", 30000, false, [this] { LogUpdateTimerTimer(); })),
      hendiTimer_(scheduler.AddTimer("HendiTimer", 3'600'000, true, [this] { regulation_.HendiTimerTimer(); })),
      hendiBreakTimer_(
          scheduler.AddTimer("HendiBreakTimer", 5000, false, [this] { regulation_.HendiBreakTimerTimer(); })),
      timerTimer_(scheduler.AddTimer("TimerTimer", 1000, false, [this] { timedStart_.TimedStartTick(); })),
      bitBtn6Timer_(scheduler.AddTimer("BitBtn6Timer", 200, false, [this] { runControl_.ExtendRest(); })),
      bitBtn7Timer_(scheduler.AddTimer("BitBtn7Timer", 200, false, [this] { runControl_.ShortenRest(); })),
      readTasmota_(scheduler.AddTimer("ReadTasmota", 5000, true, [this] { tasmotaThermometer_.ReadTasmotaTimer(); })),
      sensorWatchdog_(scheduler.AddTimer("SensorUeberwachungTimer", 60'000, false,
                                         [this] { regulation_.SensorUeberwachungTimerTimer(); })),
      timers_{ausgabeTimer_, logTimer_, logUpdateTimer_, hendiTimer_, hendiBreakTimer_, timerTimer_, sensorWatchdog_},
      runControl_(
          {table_, brew_, runControlView_, window_.Memo1, settings_, clock_, dialogs_, *this, timers_, installDir_},
          brewLog_),
      sequencer_(
          {table_, brew_, runControlView_, window_.Memo1, settings_, clock_, dialogs_, *this, timers_, installDir_},
          runControl_),
      regulation_(brew_, table_, regulationView_, settings_, runControl_, thermometer_, scheduler, hendiTimer_,
                  hendiBreakTimer_, sensorWatchdog_),
      editor_(table_, brew_, window_, dialogs_, runControl_),
      rows_(table_, brew_, window_, settings_, dialogs_, editor_, *this),
      recipes_(table_, brew_, window_, settings_, dialogs_, *this, installDir_),
      kbhPage_(table_, brew_, window_, settings_, dialogs_, *this, recipes_, installDir_, brewLog_),
      timedStart_(brew_, window_, clock_, timerTimer_, runControl_, *this),
      temperature_(brew_, window_, table_, thermometer_),
      settingsEffects_(settings_, table_, brew_, window_, dialogs_, editor_),
      settingsFile_(settings_, installDir_, settingsEffects_), regulationSettings_(settings_),
      endOfBrew_(table_, brew_, window_, regulationSettings_, regulation_.Heater(), clock_),
      outputImages_(brew_, window_, regulationSettings_), operatingModes_(operatingModesView_, settings_, dialogs_),
      outputDispatch_(brew_), alarmSound_(brew_, sound, installDir_, window_.Memo1),
      deviceLink_({brew_, window_.Memo1, receivePortWarning_, settings_, runControl_, regulation_, thermometer_,
                   operatingModes_, udp, clock_, sendeTimer_}),
      deviceLinkFields_(settings_, deviceLink_, sendeTimer_, dialogs_),
      edimaxPlugs_(brew_, outputDispatch_, settings_, http_, window_.Memo1, installDir_),
      tasmotaRelays_(brew_, outputDispatch_, settings_, http_, window_.Memo1),
      tasmotaThermometer_({brew_, settings_, regulation_, thermometer_, http_, window_.Memo1, clock_}),
      logWriter_(brewLog_, brew_, clock_),
      logEvaluation_({logPageView_, liveLog_, settings_, dialogs_, installDir_, logUpdateTimer_}),
      settingsFields_(settings_, settingsEffects_, deviceLinkFields_, dialogs_),
      debugTimer_(scheduler.AddTimer("DebugTimer", 1000, false, [this] { debugPage_.DebugTimerTimer(); })),
      debugPage_(brew_, window_, clock_, debugTimer_),
      versionCheck_(http_, dialogs_, browser_, window_, MAISCHTAKT_WEB_SERVER),
      brewStateKeeper_(table_, brew_, clock_, brewLog_, installDir_, window_.Memo1),
      brewResume_(
          {table_, brew_, window_, clock_, dialogs_, installDir_, runControl_, recipes_, brewStateKeeper_, *this}) {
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
    window_.applicationTitle = settings_.Value(Setting::Edit7) + " - 0°C - Start";
    deviceLink_.ConfigureUdp();
    if (settings_.Checked(Setting::CheckBox5)) {
        versionCheck_.Run();
    } else {
        versionCheck_.ShowSwitchedOff();
    }
    window_[ControlId::Edit15].text = " Buildno.: 02020100";
    settingsEffects_.Edit21Change();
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
    SendeTimerTimer();
    sendeTimer_.SetEnabled(false);
    readTasmota_.SetEnabled(false);
    logWriter_.CloseBrewLog();
}

void MainForm::ResetSettings() {
    SettingsReset reset(settingsFile_, installDir_, dialogs_);
    reset.ResetToStandard();
    ++window_.helpReloads;
}

void MainForm::AppendMessage(const std::string& line) { window_.Memo1.Append(line); }

void MainForm::ClickButton(ControlId button) {
    if (!window_[button].enabled || !window_.mainWindowEnabled) {
        return;
    }
    const ClickTable::Entry* entry = ClickTable::Find(button);
    if (entry != nullptr) {
        entry->action(*this, button);
    }
    if (entry != nullptr && !entry->followBrew) {
        return;
    }
    // Start, pause and stop reach the state file at once, not a tick later.
    brewStateKeeper_.Follow();
    endOfBrew_.BrewMovedOn();
}

void MainForm::PressButton(ControlId button) {
    if (!window_[button].enabled) {
        return;
    }
    if (button == ControlId::BitBtn6) {
        bitBtn6Timer_.SetEnabled(true);
    } else if (button == ControlId::BitBtn7) {
        bitBtn7Timer_.SetEnabled(true);
    }
}

void MainForm::ReleaseButton(ControlId button) {
    if (button == ControlId::BitBtn6) {
        bitBtn6Timer_.SetEnabled(false);
    } else if (button == ControlId::BitBtn7) {
        bitBtn7Timer_.SetEnabled(false);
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

void MainForm::ApplyColumnWidthSettings() { settingsEffects_.Edit8Change(std::nullopt); }

void MainForm::SaveSettings() {
    if (settingsFile_.SaveIsDue(diskClock_.ElapsedMs())) {
        settingsFile_.SaveSettings(installDir_.SettingsFile());
    }
}

void MainForm::SendeTimerTimer() {
    temperature_.UpdateActualTemperature();
    operatingModes_.ApplyManualOverrides(brew_);
    outputImages_.ShowOutputImages();
    alarmSound_.PlayAlarmSound();
    // The next tick comes one interval after this send.
    sendeTimer_.SetEnabled(false);
    deviceLink_.SendStatusDatagram();
    sendeTimer_.SetEnabled(true);
    outputDispatch_.UpdateSendFlags();
    edimaxPlugs_.SwitchEdimax();
    tasmotaRelays_.SwitchTasmota();
}

// One line of the brew log every 5 s while the log file is open; run
// control opens the file and switches this timer.
void MainForm::LogTimerTimer() { logWriter_.AppendBrewLogRecord(); }

// The live log view, every 30 s while AutoUpdate is on.
void MainForm::LogUpdateTimerTimer() { RefreshLogView(); }

} // namespace maischtakt
