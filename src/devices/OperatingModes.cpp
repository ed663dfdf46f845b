#include "devices/OperatingModes.h"

#include <algorithm>
#include <string>

#include "platform/Dialogs.h"
#include "settings/SettingsModel.h"
#include "window/WindowState.h"

namespace maischtakt {

namespace {

constexpr const char* kOutputsQuestion = "Nicht alle Relais auf Automatik-Betrieb! Automatik aktivieren?";
constexpr const char* kExtraFunctionsQuestion =
    "Nicht alle Zusatzfunktionen auf Automatik-Betrieb! Automatik aktivieren?";

template <std::size_t N>
bool Contains(const std::array<ControlId, N>& buttons, ControlId id) {
    return std::find(buttons.begin(), buttons.end(), id) != buttons.end();
}

} // namespace

void OperatingModes::Show(ControlId button, const char* mode) {
    ControlState& state = window_[button];
    state.text = mode;
    // A forced output stands out from the ones that follow the brew.
    if (state.text == kOn) {
        state.colour = kLightGreen;
    } else if (state.text == kOff) {
        state.colour = kLightRed;
    } else {
        state.colour.reset();
    }
}

void OperatingModes::SetAllAutomatic() {
    for (ControlId id : kOutputButtons) {
        Show(id, kAutomatic);
    }
    for (ControlId id : kExtraFunctionButtons) {
        Show(id, kAutomatic);
    }
}

bool OperatingModes::Button100Click(ControlId button) {
    if (!Contains(kOutputButtons, button) && !Contains(kExtraFunctionButtons, button)) {
        return false;
    }
    const std::string& caption = window_[button].text;
    if (caption == kOff) {
        Show(button, kOn);
    } else if (caption == kOn) {
        Show(button, kAutomatic);
    } else {
        Show(button, kOff);
    }
    return true;
}

std::optional<bool> OperatingModes::Forced(ControlId button) const {
    const std::string& caption = window_[button].text;
    if (caption == kOn) {
        return true;
    }
    if (caption == kOff) {
        return false;
    }
    return std::nullopt;
}

void OperatingModes::ApplyManualOverrides(BrewState& brew) const {
    for (std::size_t i = 0; i < kOutputButtons.size(); ++i) {
        if (const auto forced = Forced(kOutputButtons[i])) {
            brew.Outputs[i] = *forced ? 1 : 0;
        }
    }
}

std::array<bool, kExtraFunctions> OperatingModes::EffectiveExtraFunctions(const BrewState& brew) const {
    std::array<bool, kExtraFunctions> states{};
    for (std::size_t i = 0; i < states.size(); ++i) {
        states[i] = Forced(kExtraFunctionButtons[i]).value_or(brew.ExtraFunctionActive[i + 1]);
    }
    return states;
}

template <std::size_t N>
bool OperatingModes::AllAutomatic(const std::array<ControlId, N>& buttons) const {
    return std::all_of(buttons.begin(), buttons.end(),
                       [this](ControlId id) { return window_[id].text == kAutomatic; });
}

template <std::size_t N>
void OperatingModes::AskForAutomatic(const std::array<ControlId, N>& buttons, const char* question) {
    const DialogAnswer answer =
        dialogs_.ShowQuestion(question, DialogKind::Information, DialogButtons::YesNo, DialogAnswer::Yes);
    if (answer == DialogAnswer::Yes) {
        for (ControlId id : buttons) {
            Show(id, kAutomatic);
        }
    }
}

void OperatingModes::CheckAutomaticModes() {
    if (!AllAutomatic(kOutputButtons)) {
        AskForAutomatic(kOutputButtons, kOutputsQuestion);
    }
    if (!AllAutomatic(kExtraFunctionButtons) && settings_.Checked(Setting::CheckBox3)) {
        AskForAutomatic(kExtraFunctionButtons, kExtraFunctionsQuestion);
    }
}

} // namespace maischtakt
