#pragma once

#include <filesystem>
#include <string>

#include "core/RunDisplay.h"
#include "devices/OperatingModesDisplay.h"
#include "devices/ReceivePortDisplay.h"
#include "regulation/RegulationDisplay.h"
#include "session/BrewSession.h"
#include "session/SessionWindow.h"
#include "settings/SettingsFile.h"

namespace maischtakt {

// A brew session with no window around it, for the dry run, the fuzz
// harnesses and the benchmarks: nothing is shown, the last supervision alarm
// is kept for whoever drives it, and the process's questions go to the
// dialogs port as they would in the window. It keeps the settings file as
// the window does, following it with what the settings do to the brew.
class HeadlessSession final : public SessionWindow,
                              public RunDisplay,
                              public RegulationDisplay,
                              public ReceivePortDisplay,
                              public OperatingModesDisplay {
public:
    // The looks at the settings file on the disk run on diskClock, as in
    // the window.
    HeadlessSession(const Clock& clock, Scheduler& scheduler, Dialogs& dialogs, CredentialStore& credentials,
                    UdpPort& udp, SoundPort& sound, HttpPort& http, MessageLog& messages,
                    std::filesystem::path installDir, const Clock& diskClock);
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

    // The program's start-up as far as the brew goes: the settings with
    // their recovery, the standard recipe, the controller device's link and
    // the offer to resume an interrupted brew. False when the brewer
    // declined to restore damaged settings.
    bool StartUp();

    BrewSession& Session() { return session_; }
    // The text of the supervision alarm shown last; empty before the first.
    const std::string& AlarmText() const { return alarmText_; }

    // ProcessEnvironment: the selection is the table's, there is no editor,
    // no grid and no KBH page to follow the brew.
    void SelectRow(int row) override { session_.Table().SetSelectedRow(row); }
    void LoadSelectedRowIntoEditor() override {}
    void CheckAutomaticModes() override { session_.Modes().CheckAutomaticModes(); }
    void ApplyColumnWidthSettings() override {}
    void SaveSettings() override;
    void BrewLogOpenedOrClosed() override {}

    // SessionWindow
    void ProcessTicked() override {}
    void BeforeOutputsDecided() override {}
    void ShowActualTemperature() override {}
    void ShowOutputImages() override {}
    void OnLogUpdateTick() override {}
    void TimedStartTick() override {}
    void ShowRecipeName() override {}

    // RunDisplay
    void ShowAllowed(RunAction, bool) override {}
    void ShowApplicationTitle(const std::string&) override {}
    void ShowProcessState(ProcessState) override {}
    void ShowEditLayout(int) override {}
    void ShowRunLayout() override {}
    void HideRestHints() override {}
    void LockSchedule(bool) override {}
    void ShowSetTemperature(const std::string&) override {}
    void ShowNoSetTemperature() override {}
    void ShowSetTemperatureArrows(bool) override {}
    void MoveSetTemperatureArrows(int) override {}
    void ShowBrewerCall(std::optional<std::string>) override {}
    void HideBrewerCall() override {}
    void HideAlarm() override {}
    void HideTimedStartCountdown() override {}
    void ShowBrewLogAutoUpdateOff() override {}

    // RegulationDisplay
    void ShowAlarm(const std::string& message) override { alarmText_ = message; }
    void ShowPidState(int, std::int64_t) override {}

    // ReceivePortDisplay
    void ShowReceivePortFailure(const std::string&) override {}

    // OperatingModesDisplay
    void ShowMode(std::size_t, OperatingMode) override {}

private:
    Dialogs& dialogs_;
    const Clock& diskClock_;
    std::string alarmText_;
    BrewSession session_;
    SettingsFile settingsFile_;
};

} // namespace maischtakt
