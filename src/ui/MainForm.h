#pragma once

#include <filesystem>
#include <memory>

#include "brewlog/LogEvaluation.h"
#include "remote/WebViewServer.h"
#include "session/BrewSession.h"
#include "session/SessionWindow.h"
#include "settings/CurrentNetworkSettings.h"
#include "settings/SettingsFile.h"
#include "settings/StartUpPasswordMove.h"
#include "ui/BrewSnapshotSource.h"
#include "ui/BrewCourseEstimate.h"
#include "ui/DebugPage.h"
#include "ui/DeviceLinkFields.h"
#include "ui/EndOfBrewDisplay.h"
#include "ui/ForgetKettleProfile.h"
#include "ui/GuardLink.h"
#include "ui/KbhPage.h"
#include "ui/LogPageView.h"
#include "ui/NetworkPage.h"
#include "ui/MqttLink.h"
#include "ui/MashInReadyStart.h"
#include "ui/OperatingModesView.h"
#include "ui/OutputImages.h"
#include "ui/ReceivePortWarning.h"
#include "ui/RecipeCommands.h"
#include "ui/RecipeImport.h"
#include "ui/RegulationView.h"
#include "ui/RemoteAnswerDialogs.h"
#include "ui/RemoteCommandRunner.h"
#include "ui/RestEditor.h"
#include "ui/RestTableCommands.h"
#include "ui/RunControlView.h"
#include "ui/SettingsEffects.h"
#include "ui/SettingsFields.h"
#include "ui/TemperatureDisplay.h"
#include "ui/TimedStart.h"
#include "ui/VersionCheck.h"
#include "window/WindowState.h"

namespace maischtakt {

class Clock;
class Scheduler;
class Dialogs;
class Timer;
class CredentialStore;
class UdpPort;
class SoundPort;
class HttpPort;
class Browser;
class KbhDatabase;
class RecipeReader;

// The composition root of the program and the event handlers of its window.
// It owns all program state for the whole run: the brew session and the
// window's objects around it. The Qt window renders its WindowState and
// RestTable and forwards the brewer's actions to it.
class MainForm : public SessionWindow {
public:
    // The timers run on clock; the looks at the settings file on the disk
    // run on diskClock, the wall clock, so that a brew in virtual time looks
    // no more often than a real one. Without diskClock they run on clock,
    // as a test that removes the file and runs a virtual second expects.
    MainForm(const Clock& clock, Scheduler& scheduler, Dialogs& dialogs, CredentialStore& credentials, UdpPort& udp,
             SoundPort& sound, HttpPort& http, Browser& browser, std::filesystem::path installDir);
    MainForm(const Clock& clock, Scheduler& scheduler, Dialogs& dialogs, CredentialStore& credentials, UdpPort& udp,
             SoundPort& sound, HttpPort& http, Browser& browser, std::filesystem::path installDir,
             const Clock& diskClock);
    MainForm(const MainForm&) = delete;
    MainForm& operator=(const MainForm&) = delete;

    // The start-up: settings with their recovery, the standard recipe, the
    // caption and the editor. False when the brewer declined to restore
    // damaged settings: the program ends without showing its window.
    bool FormCreate();
    // The window is about to close: asks "Programm wirklich beenden?" and,
    // on Yes, shuts down.
    bool FormCloseQuery();
    // The end of the program, asked or not: switches every output off and
    // sends that once. The send tick and the temperature poll stop there, so
    // nothing goes out after it; the window then waits until Http() has no
    // request in flight. The brew log is closed; the brew state file stays,
    // so the next start offers to resume the brew. The guard hears that the
    // program ends cleanly and switches nothing.
    void ShutDown();
    // ResetSettingsButton: back to the standard settings, after asking.
    void ResetSettings();
    // One line in the message log MessageLogMemo.
    void AppendMessage(const std::string& line);

    BrewSession& Session() { return session_; }
    RestTable& Table() { return table_; }
    BrewState& Brew() { return brew_; }
    WindowState& Window() { return window_; }
    SettingsModel& Settings() { return settings_; }
    RunControl& Run() { return runControl_; }
    Sequencer& Sequence() { return session_.Sequence(); }
    OutputRegulation& Regulation() { return session_.Regulation(); }
    RestEditor& Editor() { return editor_; }
    RestTableCommands& Rows() { return rows_; }
    RecipeCommands& Recipes() { return recipes_; }
    TimedStart& Timed() { return timedStart_; }
    // "Kesseldaten vergessen" on the page "Steuerungsparameter".
    ForgetKettleProfile& KettleProfileButton() { return forgetKettleProfile_; }
    TemperatureDisplay& Temperature() { return temperature_; }
    // Where every reading of the kettle goes in, corrected as it arrives.
    Thermometer& KettleThermometer() { return session_.KettleThermometer(); }
    const std::filesystem::path& InstallPath() const { return installDir_.Path(); }
    SettingsEffects& Effects() { return settingsEffects_; }
    SettingsFields& Fields() { return settingsFields_; }
    OperatingModes& Modes() { return session_.Modes(); }
    OutputDispatch& Dispatch() { return session_.Dispatch(); }
    DeviceLink& Link() { return session_.Link(); }
    DeviceLinkFields& LinkFields() { return deviceLinkFields_; }
    // The HTTP client of the Tasmota devices, Edimax plugs and version check.
    HttpPort& Http() { return http_; }
    KbhPage& Kbh() { return kbhPage_; }
    BrewStateKeeper& StateKeeper() { return session_.StateKeeper(); }
    // The guard process that switches every output off when the program dies.
    GuardLink& Guard() { return guardLink_; }
    // The brew as the web view and the smart home see it, and what they may
    // do to it.
    BrewSnapshotSource& RemoteView() { return remoteView_; }
    RemoteCommands& Remote() { return remoteCommands_; }
    // The passwords of Setup.txt, moved into their store after the window shows.
    StartUpPasswordMove& PasswordMove() { return passwordMove_; }
    // The web view and MQTT settings in effect; the web view and the MQTT
    // client subscribe to them.
    CurrentNetworkSettings& Network() { return network_; }
    // The settings page "Netzwerk".
    NetworkPage& NetworkFields() { return networkPage_; }
    // The web view in the home network, on the server socket the window
    // gives; it follows the network settings from then on.
    void ServeWebView(WebServerPort& server);
    WebViewServer* WebView() { return webView_.get(); }
    // The brew on the MQTT broker of the page "Netzwerk".
    MqttLink& Mqtt() { return mqtt_; }

    // The readers of KBH databases and BeerXML files, which the program
    // loads from libraries of their own when they are first needed.
    void AttachReaders(KbhDatabase& kbh, const RecipeReader& beerXml);
    // What the start leaves until the window first shows, so that the window
    // maps without them: the passwords of the settings file move to their
    // store, and the KBH page reads the database of its state file and shows
    // its last Sud (loading the KBH reader's library then).
    void WindowShown();
    // The brewer brought another tab page to the front.
    void PageChanged(int page);
    // The charts of the live or last log anew, the help document, and the
    // KBH page's Sud when it is in front: on a tab change, "Aktualisieren"
    // and AutoUpdate.
    void RefreshLogView();
    LogEvaluation& Logs() { return logEvaluation_; }
    DebugPage& Debug() { return debugPage_; }
    // The user's browser, for the web links of the help page.
    Browser& WebBrowser() { return browser_; }

    // A click on one of the window's buttons, as ClickTable lists them.
    void ClickButton(ControlId button);
    // Press-and-hold of ExtendRestButton and ShortenRestButton.
    void PressButton(ControlId button);
    void ReleaseButton(ControlId button);

    // The rest grid. A left click is ignored while the row selection is locked.
    void GridClick(int row);
    void GridDoubleClick();
    bool GridDragAllowed() const { return !window_.RowSelectionLocked; }
    // A row dropped at another place by its column 0; nothing while locked.
    void GridDragMove(int from, int to);
    // Del deletes the selected rest as the popup menu does, when the menu is on.
    void GridDeleteKey();

    // ProcessEnvironment
    void SelectRow(int row) override;
    void LoadSelectedRowIntoEditor() override;
    void CheckAutomaticModes() override;
    void ApplyColumnWidthSettings() override;
    void SaveSettings() override;
    void BrewLogOpenedOrClosed() override;

    // SessionWindow
    void ProcessTicked() override;
    void BeforeOutputsDecided() override;
    void ShowActualTemperature() override;
    void ShowOutputImages() override;
    void OnLogUpdateTick() override;
    void TimedStartTick() override;
    void ShowRecipeName() override;

private:
    void InitialiseWindowState();

    const Clock& clock_;
    const Clock& diskClock_;
    Scheduler& scheduler_;
    RemoteAnswerDialogs dialogs_;
    HttpPort& http_;
    Browser& browser_;
    WindowState window_;
    RunControlView runControlView_;
    ReceivePortWarning receivePortWarning_;
    RegulationView regulationView_;
    LogPageView logPageView_;
    OperatingModesView operatingModesView_;
    BrewSession session_;
    // The parts of the session that the window's objects work on most.
    SettingsModel& settings_;
    maischtakt::InstallDir& installDir_;
    RestTable& table_;
    BrewState& brew_;
    RunControl& runControl_;

    RestEditor editor_;
    RestTableCommands rows_;
    RecipeImport recipeImport_;
    RecipeCommands recipes_;
    KbhPage kbhPage_;
    MashInReadyStart mashInReady_;
    TimedStart timedStart_;
    ForgetKettleProfile forgetKettleProfile_;
    TemperatureDisplay temperature_;
    SettingsEffects settingsEffects_;
    SettingsFile settingsFile_;
    StartUpPasswordMove passwordMove_;
    EndOfBrewDisplay endOfBrew_;
    OutputImages outputImages_;
    DeviceLinkFields deviceLinkFields_;
    BrewCourseEstimate courseEstimate_;
    LogEvaluation logEvaluation_;
    SettingsFields settingsFields_;
    Timer& debugTick_;
    DebugPage debugPage_;
    VersionCheck versionCheck_;
    GuardLink guardLink_;
    CurrentNetworkSettings network_;
    NetworkPage networkPage_;
    BrewSnapshotSource remoteView_;
    RemoteCommandRunner remoteCommands_;
    MqttLink mqtt_;
    // Only a program with a server socket has one.
    std::unique_ptr<WebViewServer> webView_;
};

} // namespace maischtakt
