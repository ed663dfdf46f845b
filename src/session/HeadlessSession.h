#pragma once

#include <filesystem>
#include <string>

#include "core/RunDisplay.h"
#include "devices/OperatingModesDisplay.h"
#include "devices/ReceivePortDisplay.h"
#include "regulation/RegulationDisplay.h"
#include "session/BrewSession.h"
#include "session/SessionWindow.h"

namespace maischtakt {

// A brew session with no window around it, for the dry run, the fuzz
// harnesses and the benchmarks: nothing is shown, the last supervision alarm
// is kept for whoever drives it, and the process's questions go to the
// dialogs port as they would in the window.
class HeadlessSession final : public SessionWindow,
                              public RunDisplay,
                              public RegulationDisplay,
                              public ReceivePortDisplay,
                              public OperatingModesDisplay {
public:
    HeadlessSession(const Clock& clock, Scheduler& scheduler, Dialogs& dialogs, CredentialStore& credentials,
                    UdpPort& udp, SoundPort& sound, HttpPort& http, MessageLog& messages,
                    std::filesystem::path installDir);
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

    BrewSession& Session() { return session_; }
    // The text of the supervision alarm shown last; empty before the first.
    const std::string& AlarmText() const { return alarmText_; }

    // ProcessEnvironment: the selection is the table's, there is no editor,
    // no grid and no settings file to follow the brew.
    void SelectRow(int row) override { session_.Table().SetSelectedRow(row); }
    void LoadSelectedRowIntoEditor() override {}
    void CheckAutomaticModes() override { session_.Modes().CheckAutomaticModes(); }
    void ApplyColumnWidthSettings() override {}
    void SaveSettings() override {}
    void BrewLogOpenedOrClosed() override {}

    // SessionWindow
    void ProcessTicked() override {}
    void ShowActualTemperature() override {}
    void ShowOutputImages() override {}
    void LogUpdateTimerTimer() override {}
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
    std::string alarmText_;
    BrewSession session_;
};

} // namespace maischtakt
