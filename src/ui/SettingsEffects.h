#pragma once

#include <optional>

#include "settings/Setting.h"

#include "settings/SettingsFollowUp.h"

namespace maischtakt {

class SettingsModel;
class RestTable;
struct BrewState;
class WindowState;
class RestEditor;
class BrewSettingsEffects;

// What settings do to the rest of the window the moment they change, by
// the brewer's hand or by reading the settings file: the column widths of
// the rest grid, the extra-function controls and names, the window colour
// and the PID group, besides what they do to the brew.
class SettingsEffects : public SettingsFollowUp {
public:
    SettingsEffects(SettingsModel& settings, RestTable& table, BrewState& brew, WindowState& window,
                    BrewSettingsEffects& brewEffects, RestEditor& editor)
        : settings_(settings), table_(table), brew_(brew), window_(window), brewEffects_(brewEffects), editor_(editor) {
    }

    // Widths of columns 5..11 and the extra-function controls. The sender is
    // the width field that changed, or none when the window itself asks.
    void OnColumnWidthChanged(std::optional<Setting> sender);
    // Widths of the run-time columns 9, 14 and 15.
    void OnRunningColumnWidthChanged(Setting sender);
    // The extra-function names into the rest editor's two lists.
    void OnExtraFunctionNameChanged();
    void OnTemperatureOffsetLeft();
    void OnTemperatureFactorLeft();
    void OnWindowColourChosen();
    void OnRegulatorChosen();

    // SettingsFollowUp
    void RunChangeHandler(Setting setting) override;
    void RecomputeStirrerOnDelay() override;
    void RecomputeStirrerOffDelay() override;
    void CheckTemperatureOffset() override { OnTemperatureOffsetLeft(); }
    void CheckTemperatureFactor() override { OnTemperatureFactorLeft(); }
    void ApplyWindowColour() override { OnWindowColourChosen(); }
    void ApplyRestTableLayout() override { OnColumnWidthChanged(std::nullopt); }
    void ShowPidParameters(bool visible) override;

private:
    // A width setting of n gives n - 1 pixels, so 0 hides the column.
    int WidthFrom(Setting setting, int fallback) const;
    void ShowExtraFunctionControls(bool visible);

    SettingsModel& settings_;
    RestTable& table_;
    BrewState& brew_;
    WindowState& window_;
    BrewSettingsEffects& brewEffects_;
    RestEditor& editor_;
};

} // namespace maischtakt
