#pragma once

#include <array>
#include <optional>

#include "core/BrewState.h"
#include "window/ControlId.h"

namespace maischtakt {

class WindowState;
class SettingsModel;
class Dialogs;

// The manual override of each output and extra function: "Automatik" lets
// the computed state through, "An" forces it on, "Aus" forces it off. The
// mode is the caption of its button (Button4..Button7 for heater, stirrer,
// pump/cooling and alarm, Button30..Button39 for extra functions 1..10) and
// is not kept in the settings.
class OperatingModes {
public:
    static constexpr const char* kAutomatic = "Automatik";
    static constexpr const char* kOn = "An";
    static constexpr const char* kOff = "Aus";

    OperatingModes(WindowState& window, const SettingsModel& settings, Dialogs& dialogs)
        : window_(window), settings_(settings), dialogs_(dialogs) {}

    // Every button shows "Automatik", as at program start.
    void SetAllAutomatic();
    // The click handler the fourteen buttons share: Automatik -> Aus -> An
    // -> Automatik. False for a control that is none of them.
    bool Button100Click(ControlId button);
    // Writes the forced states into the outputs the regulation computed.
    void ApplyManualOverrides(BrewState& brew) const;
    // The states the controller device receives for the extra functions.
    std::array<bool, kExtraFunctions> EffectiveExtraFunctions(const BrewState& brew) const;
    // Before a run: offers to put the outputs, and the extra functions when
    // they are used, back to "Automatik".
    void CheckAutomaticModes();

    static constexpr std::array<ControlId, 4> kOutputButtons = {ControlId::Button4, ControlId::Button5,
                                                                ControlId::Button6, ControlId::Button7};
    static constexpr std::array<ControlId, kExtraFunctions> kExtraFunctionButtons = {
        ControlId::Button30, ControlId::Button31, ControlId::Button32, ControlId::Button33,
        ControlId::Button34, ControlId::Button35, ControlId::Button36, ControlId::Button37,
        ControlId::Button38, ControlId::Button39};

private:
    // The forced state of a button; none while it shows "Automatik".
    std::optional<bool> Forced(ControlId button) const;
    void Show(ControlId button, const char* mode);
    template <std::size_t N>
    bool AllAutomatic(const std::array<ControlId, N>& buttons) const;
    template <std::size_t N>
    void AskForAutomatic(const std::array<ControlId, N>& buttons, const char* question);

    WindowState& window_;
    const SettingsModel& settings_;
    Dialogs& dialogs_;
};

} // namespace maischtakt
