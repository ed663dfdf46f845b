#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "core/BrewState.h"
#include "devices/OperatingModesDisplay.h"

namespace maischtakt {

class SettingsModel;
class Dialogs;

// The manual override of each output and extra function: automatic lets the
// computed state through, on forces it on, off forces it off. Switches 0..3
// are heater, stirrer, pump/cooling and alarm, switches 4..13 the extra
// functions 1..10. The modes are not kept in the settings.
class OperatingModes {
public:
    static constexpr std::size_t kOutputSwitches = 4;
    static constexpr std::size_t kSwitchCount = kOutputSwitches + kExtraFunctions;

    OperatingModes(OperatingModesDisplay& display, const SettingsModel& settings, Dialogs& dialogs)
        : display_(display), settings_(settings), dialogs_(dialogs) {}

    // Every switch automatic, as at program start.
    void SetAllAutomatic();
    // A click on a switch: automatic -> off -> on -> automatic.
    void Step(std::size_t switchIndex);
    // Writes the forced states into the outputs the regulation computed.
    void ApplyManualOverrides(BrewState& brew) const;
    // The states the controller device receives for the extra functions.
    std::array<bool, kExtraFunctions> EffectiveExtraFunctions(const BrewState& brew) const;
    // Before a run: offers to put the outputs, and the extra functions when
    // they are used, back to automatic.
    void CheckAutomaticModes();
    // The questions CheckAutomaticModes would ask now, in its order.
    std::vector<std::string> AutomaticModeQuestions() const;

private:
    void Set(std::size_t switchIndex, OperatingMode mode);
    bool AllAutomatic(std::size_t first, std::size_t end) const;
    bool ExtraFunctionsToAsk() const;
    void AskForAutomatic(std::size_t first, std::size_t end, const char* question);

    OperatingModesDisplay& display_;
    const SettingsModel& settings_;
    Dialogs& dialogs_;
    std::array<OperatingMode, kSwitchCount> modes_{};
};

} // namespace maischtakt
