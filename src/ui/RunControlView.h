#pragma once

#include "core/RunDisplay.h"

namespace maischtakt {

class WindowState;

// Shows the process on the process page: the run-control bar, the status
// picture, the grid's layout and the banners over it.
class RunControlView final : public RunDisplay {
public:
    explicit RunControlView(WindowState& window) : window_(window) {}

    // Captions, hints and pictures of a window that has just been built.
    void Initialise();
    void ShowAllowed(RunAction action, bool allowed) override;
    void ShowApplicationTitle(const std::string& title) override;
    void ShowProcessState(ProcessState state) override;
    void ShowEditLayout(int tableRows) override;
    void ShowRunLayout() override;
    void HideRestHints() override;
    void LockSchedule(bool locked) override;
    void ShowSetTemperature(const std::string& degrees) override;
    void ShowNoSetTemperature() override;
    void ShowSetTemperatureArrows(bool shown) override;
    void MoveSetTemperatureArrows(int degrees) override;
    void ShowBrewerCall(std::optional<std::string> text) override;
    void HideBrewerCall() override;
    void HideAlarm() override;
    void HideTimedStartCountdown() override;
    void ShowBrewLogAutoUpdateOff() override;

private:
    WindowState& window_;
};

} // namespace maischtakt
