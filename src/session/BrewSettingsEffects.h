#pragma once

#include "settings/Setting.h"
#include "settings/SettingsFollowUp.h"

namespace maischtakt {

class SettingsModel;
struct BrewState;
class Dialogs;

// What settings do to the brew the moment they change, by the brewer's hand
// or by reading the settings file: the stirrer's delays and the temperature
// corrections. A session without a window follows the settings file with
// this alone; the window's SettingsEffects adds what they do to the window.
class BrewSettingsEffects final : public SettingsFollowUp {
public:
    BrewSettingsEffects(SettingsModel& settings, BrewState& brew, Dialogs& dialogs)
        : settings_(settings), brew_(brew), dialogs_(dialogs) {}

    void OnTemperatureOffsetLeft();
    void OnTemperatureFactorLeft();

    // SettingsFollowUp
    void RunChangeHandler(Setting setting) override;
    void RecomputeStirrerOnDelay() override;
    void RecomputeStirrerOffDelay() override;
    void CheckTemperatureOffset() override { OnTemperatureOffsetLeft(); }
    void CheckTemperatureFactor() override { OnTemperatureFactorLeft(); }
    void ApplyWindowColour() override {}
    void ApplyRestTableLayout() override {}
    void ShowPidParameters(bool) override {}

private:
    // Takes over a temperature correction; false puts the reset text back.
    bool TakeCorrection(Setting setting, long double minimum, long double maximum, long double& value,
                        const char* resetText, long double resetValue);

    SettingsModel& settings_;
    BrewState& brew_;
    Dialogs& dialogs_;
};

} // namespace maischtakt
