/*
 * Test double that turns each follow-up call into a word in one shared list, so a test can compare
 * the whole sequence, order included. Every override goes through Record, which also raises the
 * failure a test has asked for.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "settings/SettingDefs.h"
#include "settings/SettingsFollowUp.h"

namespace maischtakt {

// Records the follow-ups a reading asks for, in order, as short words
// ("change:StirrerColumnWidth", "offset", "pid:1", ...). failOn names one that throws.
class RecordingFollowUp : public SettingsFollowUp {
public:
    void RunChangeHandler(Setting setting) override {
        Record("change:" + std::string(SettingDefs::Of(setting).control));
    }
    void RecomputeStirrerOnDelay() override { Record("stirrerOn"); }
    void RecomputeStirrerOffDelay() override { Record("stirrerOff"); }
    void CheckTemperatureOffset() override { Record("offset"); }
    void CheckTemperatureFactor() override { Record("factor"); }
    void ApplyWindowColour() override { Record("colour"); }
    void ApplyRestTableLayout() override { Record("layout"); }
    void ShowPidParameters(bool visible) override { Record(visible ? "pid:1" : "pid:0"); }

    std::vector<std::string> calls;
    std::string failOn;

private:
    // The call is stored before the throw, so a failing follow-up still shows up in calls. An
    // empty failOn matches no word, as none is empty.
    void Record(std::string call) {
        calls.push_back(call);
        if (call == failOn) {
            throw std::runtime_error("follow-up failed: " + call);
        }
    }
};

} // namespace maischtakt
