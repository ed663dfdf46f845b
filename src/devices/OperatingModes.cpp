/*
 * Keeps one mode for each switch and lays it over the computed states. Set stores a mode and shows
 * it, and the other methods change modes through it, so display and modes_ stay in step. Outputs
 * are overridden in place in the brew state, whereas extra functions are returned as a separate
 * array. Before a run, CheckAutomaticModes asks about the two groups of switches separately.
 */
#include "devices/OperatingModes.h"

#include <algorithm>

#include "platform/Dialogs.h"
#include "settings/SettingsModel.h"

namespace maischtakt {

namespace {

constexpr const char* kOutputsQuestion = "Nicht alle Relais auf Automatik-Betrieb! Automatik aktivieren?";
constexpr const char* kExtraFunctionsQuestion =
    "Nicht alle Zusatzfunktionen auf Automatik-Betrieb! Automatik aktivieren?";

} // namespace

// The index is not checked; it must be below kSwitchCount.
void OperatingModes::Set(std::size_t switchIndex, OperatingMode mode) {
    modes_[switchIndex] = mode;
    display_.ShowMode(switchIndex, mode);
}

void OperatingModes::SetAllAutomatic() {
    for (std::size_t i = 0; i < kSwitchCount; ++i) {
        Set(i, OperatingMode::Automatic);
    }
}

void OperatingModes::Step(std::size_t switchIndex) {
    switch (modes_[switchIndex]) {
    case OperatingMode::Automatic: Set(switchIndex, OperatingMode::Off); break;
    case OperatingMode::Off: Set(switchIndex, OperatingMode::On); break;
    case OperatingMode::On: Set(switchIndex, OperatingMode::Automatic); break;
    }
}

// Must run after the outputs were computed, or the computation would overwrite the forced values.
// Automatic switches leave their output as it is.
void OperatingModes::ApplyManualOverrides(BrewState& brew) const {
    for (std::size_t i = 0; i < kOutputSwitches; ++i) {
        if (modes_[i] != OperatingMode::Automatic) {
            brew.Outputs[i] = modes_[i] == OperatingMode::On ? 1 : 0;
        }
    }
}

std::array<bool, kExtraFunctions> OperatingModes::EffectiveExtraFunctions(const BrewState& brew) const {
    std::array<bool, kExtraFunctions> states{};
    for (std::size_t i = 0; i < states.size(); ++i) {
        const OperatingMode mode = modes_[kOutputSwitches + i];
        // ExtraFunctionActive counts from 1: for i = 0, switch 4 decides and entry 1 supplies the
        // automatic state.
        states[i] = mode == OperatingMode::Automatic ? brew.ExtraFunctionActive[i + 1] : mode == OperatingMode::On;
    }
    return states;
}

// The range excludes end, so 0 and 4 cover the switches 0 to 3.
bool OperatingModes::AllAutomatic(std::size_t first, std::size_t end) const {
    return std::all_of(modes_.begin() + static_cast<std::ptrdiff_t>(first),
                       modes_.begin() + static_cast<std::ptrdiff_t>(end),
                       [](OperatingMode mode) { return mode == OperatingMode::Automatic; });
}

// Any answer but Yes leaves the modes as they are, and nothing is returned to the caller.
void OperatingModes::AskForAutomatic(std::size_t first, std::size_t end, const char* question) {
    const DialogAnswer answer =
        dialogs_.ShowQuestion(question, DialogKind::Information, DialogButtons::YesNo, DialogAnswer::Yes);
    if (answer == DialogAnswer::Yes) {
        for (std::size_t i = first; i < end; ++i) {
            Set(i, OperatingMode::Automatic);
        }
    }
}

// Shares its conditions and their order with AutomaticModeQuestions; a change here belongs there
// too.
void OperatingModes::CheckAutomaticModes() {
    if (!AllAutomatic(0, kOutputSwitches)) {
        AskForAutomatic(0, kOutputSwitches, kOutputsQuestion);
    }
    if (ExtraFunctionsToAsk()) {
        AskForAutomatic(kOutputSwitches, kSwitchCount, kExtraFunctionsQuestion);
    }
}

std::vector<std::string> OperatingModes::AutomaticModeQuestions() const {
    std::vector<std::string> questions;
    if (!AllAutomatic(0, kOutputSwitches)) {
        questions.emplace_back(kOutputsQuestion);
    }
    if (ExtraFunctionsToAsk()) {
        questions.emplace_back(kExtraFunctionsQuestion);
    }
    return questions;
}

// Extra functions that are switched off in the settings raise no question, even when one is
// forced.
bool OperatingModes::ExtraFunctionsToAsk() const {
    return !AllAutomatic(kOutputSwitches, kSwitchCount) && settings_.Checked(Setting::UseExtraFunctions);
}

} // namespace maischtakt
