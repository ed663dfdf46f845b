#pragma once

#include "settings/SettingsFollowUp.h"

namespace maischtakt {

// Reading settings without a window: the follow-ups have nothing to do.
class NoWindowFollowUp : public SettingsFollowUp {
public:
    void RunChangeHandler(Setting) override {}
    void RecomputeStirrerOnDelay() override {}
    void RecomputeStirrerOffDelay() override {}
    void CheckTemperatureOffset() override {}
    void CheckTemperatureFactor() override {}
    void ApplyWindowColour() override {}
    void ApplyRestTableLayout() override {}
    void ShowPidParameters(bool) override {}
};

} // namespace maischtakt
