#include "ui/SettingsEffects.h"

#include <array>
#include <string>

#include "core/BrewState.h"
#include "core/NumberText.h"
#include "core/RestTable.h"
#include "platform/Dialogs.h"
#include "settings/SettingsModel.h"
#include "ui/RestEditor.h"
#include "ui/WindowState.h"

namespace maischtakt {

namespace {

constexpr std::array<std::string_view, 7> kStoppedWidthFields = {"Edit8",  "Edit9",  "Edit10", "Edit11",
                                                                  "Edit12", "Edit13", "Edit14"};
constexpr std::array<std::string_view, 3> kRunWidthFields = {"Edit16", "Edit17", "Edit19"};

template <std::size_t N>
bool OneOf(const std::array<std::string_view, N>& names, std::string_view control) {
    for (std::string_view name : names) {
        if (name == control) {
            return true;
        }
    }
    return false;
}

bool IsNameField(std::string_view control) {
    for (int n = 21; n <= 30; ++n) {
        if (control == "Edit" + std::to_string(n)) {
            return true;
        }
    }
    return false;
}

// The delay entries "0 Sekunden" .. "5 Minuten" in 100 ms ticks.
int DelayTicks(std::optional<std::size_t> entry) {
    constexpr std::array<int, 7> ticks = {0, 50, 100, 300, 600, 1200, 3000};
    return entry && *entry < ticks.size() ? ticks[*entry] : 0;
}

} // namespace

void SettingsEffects::RecomputeStirrerOnDelay() {
    brew_.StirrerOnDelay = DelayTicks(settings_.Selection("ComboBox45"));
}

void SettingsEffects::RecomputeStirrerOffDelay() {
    brew_.StirrerOffDelay = DelayTicks(settings_.Selection("ComboBox3"));
}

int SettingsEffects::WidthFrom(std::string_view control, int fallback) const {
    const auto width = ParseInteger(settings_.Value(control));
    return width ? *width - 1 : fallback;
}

void SettingsEffects::Edit8Change(std::optional<std::string_view> sender) {
    const bool extraFunctions = settings_.Checked("CheckBox3");
    if (extraFunctions) {
        table_.SetColumnWidth(RestTable::StartExtra, WidthFrom("Edit13", 50));
        table_.SetColumnWidth(RestTable::EndExtra, WidthFrom("Edit14", 50));
    }
    if (brew_.processState != ProcessState::Stopped) {
        return;
    }
    if (sender && OneOf(kStoppedWidthFields, *sender) && settings_.Value(*sender).empty()) {
        settings_.SetValue(*sender, "0");
    }
    for (int c = RestTable::Stirrer; c <= RestTable::BrewerCallText; ++c) {
        table_.SetColumnWidth(c, WidthFrom(kStoppedWidthFields[static_cast<std::size_t>(c - RestTable::Stirrer)], 50));
    }
    ShowExtraFunctionControls(extraFunctions);
    if (!extraFunctions) {
        table_.SetColumnWidth(RestTable::StartExtra, -1);
        table_.SetColumnWidth(RestTable::EndExtra, -1);
    }
}

void SettingsEffects::ShowExtraFunctionControls(bool visible) {
    for (ControlId id : {ControlId::Label5, ControlId::Label8, ControlId::ComboBox4, ControlId::ComboBox5}) {
        window_[id].visible = visible;
    }
}

void SettingsEffects::Edit19Change(std::string_view sender) {
    if (brew_.processState == ProcessState::Stopped) {
        return;
    }
    if (settings_.Value(sender).empty()) {
        settings_.SetValue(sender, "0");
    }
    // The two time-column settings are crossed against their labels.
    table_.SetColumnWidth(RestTable::EndTime, WidthFrom("Edit16", -1));
    table_.SetColumnWidth(RestTable::StartTime, WidthFrom("Edit17", -1));
    table_.SetColumnWidth(RestTable::BrewerCallText, WidthFrom("Edit19", -1));
}

void SettingsEffects::Edit21Change() {
    std::array<std::string, 10> names;
    for (std::size_t n = 0; n < names.size(); ++n) {
        names[n] = settings_.Value("Edit" + std::to_string(21 + n));
    }
    editor_.SetExtraFunctionNames(names);
}

bool SettingsEffects::TakeCorrection(std::string_view control, long double minimum, long double maximum,
                                     long double& value, const char* resetText, long double resetValue) {
    const auto number = ParseExtendedDecimal(settings_.Value(control));
    if (number && *number >= minimum && *number <= maximum) {
        value = *number;
        return true;
    }
    settings_.SetValue(control, resetText);
    value = resetValue;
    dialogs_.ShowNotice("Unerlaubte Eingabe!");
    return false;
}

void SettingsEffects::Edit93Exit() {
    TakeCorrection("Edit93", -5.0L, 5.0L, brew_.TemperatureOffset, "0.0", 0);
}

void SettingsEffects::Edit94Exit() {
    TakeCorrection("Edit94", 0.5L, 2.0L, brew_.TemperatureFactor, "1.0", 1);
}

void SettingsEffects::ComboBox54Change() {
    const std::string& colour = settings_.Value("ComboBox54");
    if (colour == "weiß") {
        window_.windowColour = Rgb{255, 255, 255};
    } else if (colour == "grün") {
        window_.windowColour = Rgb{192, 220, 192};
    } else if (colour == "blau") {
        window_.windowColour = Rgb{166, 202, 240};
    } else if (colour == "rot") {
        window_.windowColour = Rgb{255, 140, 140};
    } else {
        window_.windowColour.reset();
    }
}

void SettingsEffects::ComboBox2Change() { ShowPidParameters(settings_.Value("ComboBox2") == "PID-Kontroller"); }

void SettingsEffects::ShowPidParameters(bool visible) {
    window_[ControlId::GroupBox14].visible = visible;
    window_[ControlId::Label17].visible = visible;
}

void SettingsEffects::RunChangeHandler(std::string_view control) {
    if (OneOf(kStoppedWidthFields, control) || control == "CheckBox3") {
        Edit8Change(control);
    } else if (OneOf(kRunWidthFields, control)) {
        Edit19Change(control);
    } else if (IsNameField(control)) {
        Edit21Change();
    } else if (control == "ComboBox54") {
        ComboBox54Change();
    } else if (control == "ComboBox2") {
        ComboBox2Change();
    } else if (control == "ComboBox45") {
        RecomputeStirrerOnDelay();
    } else if (control == "ComboBox3") {
        RecomputeStirrerOffDelay();
    }
}

} // namespace maischtakt
