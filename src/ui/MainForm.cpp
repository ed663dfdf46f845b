/*
 * Ties the window's pages, the brew session, the guard and the remote views together and passes
 * events between them. The constructor builds the parts around the session's objects and sets up
 * the controls; FormCreate then loads settings, recipe and network and may end the program. Clicks
 * from the window and from remote commands both go through ClickButton, while the session calls
 * back through the form for ticks, temperatures and saves. After a change to the brew, remoteView_
 * is refreshed last, so its subscribers get the finished state.
 */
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

// Uses the one clock for the pacing of the settings saves too; the longer constructor takes a
// separate one for that.
MainForm::MainForm(const Clock& clock, Scheduler& scheduler, Dialogs& dialogs, CredentialStore& credentials,
                   UdpPort& udp, SoundPort& sound, HttpPort& http, Browser& browser, std::filesystem::path installDir)
    : MainForm(clock, scheduler, dialogs, credentials, udp, sound, http, browser, std::move(installDir), clock) {}

// Members are built in the order of their declaration in the class, not of this list, and many
// take references from session_, so session_ must be declared ahead of them. It receives *this
// while later members do not exist yet: a callback during construction would reach unbuilt
// objects. The debug timer and debugPage_ need each other, which works because the timer's
// function looks up debugPage_ only when it fires.
MainForm::MainForm(const Clock& clock, Scheduler& scheduler, Dialogs& dialogs, CredentialStore& credentials,
                   UdpPort& udp, SoundPort& sound, HttpPort& http, Browser& browser, std::filesystem::path installDir,
                   const Clock& diskClock)
    : clock_(clock), diskClock_(diskClock), scheduler_(scheduler), dialogs_(dialogs), http_(http), browser_(browser),
      runControlView_(window_), receivePortWarning_(window_), regulationView_(window_), logPageView_(window_),
      operatingModesView_(window_),
      session_({clock, scheduler, dialogs_, credentials, udp, sound, http, window_.messageLog, *this, runControlView_,
                regulationView_, receivePortWarning_, operatingModesView_},
               std::move(installDir)),
      settings_(session_.Settings()), installDir_(session_.InstallDir()), table_(session_.Table()),
      brew_(session_.Brew()), runControl_(session_.Run()), editor_(table_, brew_, window_, dialogs_, runControl_),
      rows_(table_, brew_, window_, settings_, dialogs_, editor_, *this),
      recipeImport_(table_, brew_, window_, settings_, dialogs_),
      recipes_(table_, brew_, window_, settings_, dialogs_, *this, installDir_, session_.Recipes(), recipeImport_),
      kbhPage_(table_, brew_, window_, settings_, dialogs_, *this, recipes_, installDir_, session_.BrewLog()),
      mashInReady_(session_.Estimate(), session_.KettleThermometer(), clock_),
      timedStart_(brew_, window_, clock_, session_.TimedStartTimer(), runControl_, *this, mashInReady_),
      forgetKettleProfile_(session_.Estimate(), window_, dialogs_),
      temperature_(brew_, window_, table_, session_.KettleThermometer()),
      settingsEffects_(settings_, table_, brew_, window_, session_.SettingsOnBrew(), editor_),
      settingsFile_(settings_, installDir_, settingsEffects_), passwordMove_(installDir_),
      endOfBrew_(table_, brew_, window_, session_.Estimate(), clock_),
      outputImages_(brew_, window_, session_.RegulationSetup()),
      deviceLinkFields_(settings_, session_.Link(), session_.SendTick(), dialogs_),
      courseEstimate_(session_.Estimate(), clock_),
      logEvaluation_({logPageView_, session_.LiveLog(), courseEstimate_, settings_, dialogs_, installDir_,
                      session_.LogUpdateTick()}),
      settingsFields_(settings_, settingsEffects_, deviceLinkFields_, dialogs_),
      debugTick_(scheduler.AddTimer("DebugTick", 1000, false, [this] { debugPage_.OnDebugTick(); })),
      debugPage_(brew_, window_, clock_, debugTick_),
      versionCheck_(http_, dialogs_, browser_, window_, MAISCHTAKT_WEB_SERVER),
      guardLink_({brew_, window_, window_.messageLog, session_.Link(), session_.Relays(), session_.Plugs(), runControl_,
                  session_.Modes(), installDir_, scheduler}),
      network_(installDir_, credentials, window_.messageLog, dialogs_), networkPage_(network_, dialogs_),
      remoteView_(
          {settings_, brew_, table_, session_.KettleThermometer(), session_.Modes(), window_, endOfBrew_, dialogs_}),
      remoteCommands_(remoteView_, dialogs_, [this](ControlId button) { ClickButton(button); }),
      mqtt_({remoteView_, remoteCommands_, scheduler, window_.messageLog}) {
    settingsFile_.SetSaveFailureReport([this](const std::string& line) { AppendMessage(line); });
    // Subscribed here, ahead of network_.StartUp in FormCreate, so settings announced from then on
    // reach MQTT.
    network_.Subscribe([this](const NetworkSettings& values) { mqtt_.Apply(values.mqtt); });
    InitialiseWindowState();
}

// Runs inside the constructor, before FormCreate loads anything, so what depends on loaded data,
// such as forgetKettleProfile_, is shown again there.
void MainForm::InitialiseWindowState() {
    ShowButtonTexts(window_, kButtonTexts);
    runControlView_.Initialise();
    runControl_.ShowAllowedActions();
    session_.Modes().SetAllAutomatic();
    outputImages_.ShowOutputImages();
    kbhPage_.Initialise();
    editor_.Initialise();
    temperature_.Initialise();
    logPageView_.Initialise();
    logEvaluation_.Initialise();
    debugPage_.Initialise();
    forgetKettleProfile_.Show();
}

// False tells the caller to end the program; by then neither recipe, UDP link nor network has been
// started. The order counts: the recovery comes before everything that reads settings_, such as
// the kettle name in the title and the version check.
bool MainForm::FormCreate() {
    StaleTemporaries::RemoveFrom(installDir_);
    kbhPage_.StartUp();
    StartUpRecovery recovery(settingsFile_, installDir_, dialogs_, passwordMove_.HeldPasswords());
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
    session_.Estimate().LoadKettleProfile();
    recipes_.LoadStandardRecipe();
    window_.applicationTitle = settings_.Value(Setting::KettleName) + " - 0°C - Start";
    session_.Link().ConfigureUdp();
    network_.StartUp(settings_.Value(Setting::KettleName));
    if (settings_.Checked(Setting::CheckVersionAtStart)) {
        versionCheck_.Run();
    } else {
        versionCheck_.ShowSwitchedOff();
    }
    window_[ControlId::BuildField].text = " Buildno.: 02020100";
    settingsEffects_.OnExtraFunctionNameChanged();
    // Row count and selection belong to the standard recipe loaded above, so both steps have to
    // follow it.
    window_.ShowHintPanelFor(table_.RowCount());
    SelectRow(1);
    // Shown a second time because the kettle profile has been loaded since the constructor ran.
    forgetKettleProfile_.Show();
    // Comes last, so that loading the standard recipe and selecting a row cannot undo what a
    // resumed brew sets up.
    session_.Resume().OfferResume();
    return true;
}

bool MainForm::FormCloseQuery() {
    // No is the preset answer, and anything but Yes keeps the program running.
    const DialogAnswer answer = dialogs_.ShowQuestion("Programm wirklich beenden?", DialogKind::Warning,
                                                      DialogButtons::YesNo, DialogAnswer::No);
    if (answer != DialogAnswer::Yes) {
        return false;
    }
    ShutDown();
    return true;
}

// The guard hears "closed" only after the session has shut down, so it still watches during that
// step; told earlier, it would end and switch nothing if the session hung. The web view exists
// only if ServeWebView was called.
void MainForm::ShutDown() {
    if (webView_) {
        webView_->ProgramClosing();
    }
    session_.ShutDown();
    guardLink_.ProgramClosing();
    mqtt_.ProgramClosing();
}

// To be called once: a second call would add another pair of subscriptions, and each change would
// then be delivered twice.
void MainForm::ServeWebView(WebServerPort& server) {
    webView_ = std::make_unique<WebViewServer>(
        WebViewServer::Ports{clock_, scheduler_, window_.messageLog, remoteCommands_, server});
    // Hands over the present state directly, so the web view need not wait for the next refresh of
    // remoteView_.
    webView_->ShowSnapshot(remoteView_.Current());
    remoteView_.Subscribe([this](const BrewSnapshot& snapshot) { webView_->ShowSnapshot(snapshot); });
    network_.Subscribe([this](const NetworkSettings& settings) { webView_->Apply(settings.web); });
}

void MainForm::ResetSettings() {
    SettingsReset reset(settingsFile_, installDir_, dialogs_);
    reset.ResetToStandard();
    ++window_.helpReloads;
}

void MainForm::AppendMessage(const std::string& line) { window_.messageLog.Append(line); }

void MainForm::ClickButton(ControlId button) {
    // Remote commands arrive here too, without a window that would hold back a click on a disabled
    // button, so the check has to be made here.
    if (!window_[button].enabled || !window_.mainWindowEnabled) {
        return;
    }
    const ClickTable::Entry* entry = ClickTable::Find(button);
    if (entry != nullptr) {
        entry->action(*this, button);
    }
    // A button without a table entry has no action but still runs the follow-up below; only an
    // entry with followBrew false skips it.
    if (entry != nullptr && !entry->followBrew) {
        return;
    }
    session_.FollowBrew();
    endOfBrew_.BrewMovedOn();
    remoteView_.Refresh();
}

// Starts the repeating while the button is held; buttons other than these two have no repeat and
// are ignored.
void MainForm::PressButton(ControlId button) {
    if (!window_[button].enabled) {
        return;
    }
    if (button == ControlId::ExtendRestButton) {
        session_.ExtendRepeat().SetEnabled(true);
    } else if (button == ControlId::ShortenRestButton) {
        session_.ShortenRepeat().SetEnabled(true);
    }
}

// Does not ask whether the button is enabled: one that was disabled while held down must still
// stop repeating.
void MainForm::ReleaseButton(ControlId button) {
    if (button == ControlId::ExtendRestButton) {
        session_.ExtendRepeat().SetEnabled(false);
    } else if (button == ControlId::ShortenRestButton) {
        session_.ShortenRepeat().SetEnabled(false);
    }
}

// Belongs before WindowShown: the page uses up its waiting Sud at the first Opened, even if no
// reader is there yet. The page keeps the address of kbh, which must therefore outlive it.
void MainForm::AttachReaders(KbhDatabase& kbh, const RecipeReader& beerXml) {
    kbhPage_.Attach(kbh);
    recipeImport_.Attach(beerXml);
}

void MainForm::WindowShown() {
    passwordMove_.Finish();
    // May follow a PageChanged that has already opened the page; the pending flag there makes the
    // second call do nothing.
    kbhPage_.Opened();
}

void MainForm::PageChanged(int page) {
    // Set first, because RefreshFromLogPage, reached through RefreshLogView, acts only if the KBH
    // page is the active one. For page 3, Opened runs and then the refresh; for other pages the
    // KBH part is skipped.
    window_.activePage = page;
    if (page == KbhPage::kPageIndex) {
        kbhPage_.Opened();
    }
    RefreshLogView();
}

void MainForm::RefreshLogView() {
    logEvaluation_.RefreshLogView();
    // The help page shows Help.html as it is now.
    ++window_.helpReloads;
    kbhPage_.RefreshFromLogPage();
}

void MainForm::GridClick(int row) {
    // While the selection is locked, a click changes neither the selected row nor the editor.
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
    // The key follows the popup menu's state, so it cannot delete a rest while the menu is
    // disabled.
    if (window_.popupMenuEnabled) {
        rows_.DeleteRest();
    }
}

void MainForm::SelectRow(int row) {
    table_.SetSelectedRow(row);
    // Reads the row back from the table instead of using the argument, so the editor shows the row
    // the table really has selected.
    editor_.LoadRestIntoEditor(table_.SelectedRow());
}

void MainForm::LoadSelectedRowIntoEditor() { editor_.LoadRestIntoEditor(table_.SelectedRow()); }

void MainForm::CheckAutomaticModes() { session_.Modes().CheckAutomaticModes(); }

// The import buttons are blocked while a brew log is open, so they are worked out anew at both
// moments.
void MainForm::BrewLogOpenedOrClosed() { kbhPage_.ShowImportButtons(); }

void MainForm::ApplyColumnWidthSettings() { settingsEffects_.OnColumnWidthChanged(std::nullopt); }

void MainForm::SaveSettings() {
    // A save writes Setup.txt without passwords: they go into their store first.
    passwordMove_.Finish();
    // Can be called more often than the file is written; the elapsed time of diskClock_ decides
    // whether a save is due.
    if (settingsFile_.SaveIsDue(diskClock_.ElapsedMs())) {
        // A failed save is in the message log already, and the next one tries again.
        static_cast<void>(settingsFile_.SaveSettings(installDir_.SettingsFile()));
    }
}

void MainForm::ProcessTicked() {
    // Comes before the refresh because remoteView_ draws on endOfBrew_; the other way round, its
    // snapshot would be one tick behind.
    endOfBrew_.ProcessTick();
    remoteView_.Refresh();
    // The end of a brew leaves a profile to forget.
    forgetKettleProfile_.Show();
}

// The guard's word after a hang, before an output could go out on again.
void MainForm::BeforeOutputsDecided() { guardLink_.TakeInWhatTheGuardWrote(); }

void MainForm::ShowActualTemperature() {
    // The new temperature has to be in place before the snapshot for the remote views is taken.
    temperature_.UpdateActualTemperature();
    remoteView_.Refresh();
}

void MainForm::ShowOutputImages() { outputImages_.ShowOutputImages(); }

// The live log view, every 30 s while AutoUpdate is on.
void MainForm::OnLogUpdateTick() { RefreshLogView(); }

void MainForm::TimedStartTick() { timedStart_.TimedStartTick(); }

void MainForm::ShowRecipeName() { recipes_.RebuildCaption(); }

} // namespace maischtakt
