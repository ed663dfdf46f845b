#include "ui/SettingsEffects.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/BrewState.h"
#include "session/BrewSettingsEffects.h"
#include "text/NumberText.h"
#include "core/RestTable.h"
#include "settings/SettingsModel.h"
#include "ui/RestEditor.h"
#include "window/WindowState.h"

namespace maischtakt {

namespace {

constexpr std::array<Setting, 7> kStoppedWidthFields = {Setting::Edit8,  Setting::Edit9,  Setting::Edit10,
                                                        Setting::Edit11, Setting::Edit12, Setting::Edit13,
                                                        Setting::Edit14};
constexpr std::array<Setting, 3> kRunWidthFields = {Setting::Edit16, Setting::Edit17, Setting::Edit19};
constexpr std::array<Setting, 10> kNameFields = {Setting::Edit21, Setting::Edit22, Setting::Edit23, Setting::Edit24,
                                                 Setting::Edit25, Setting::Edit26, Setting::Edit27, Setting::Edit28,
                                                 Setting::Edit29, Setting::Edit30};

template <std::size_t N>
bool OneOf(const std::array<Setting, N>& settings, Setting setting) {
    return std::find(settings.begin(), settings.end(), setting) != settings.end();
}

} // namespace

int SettingsEffects::WidthFrom(Setting setting, int fallback) const {
    const auto width = ParseInteger(settings_.Value(setting));
    return width ? *width - 1 : fallback;
}

void SettingsEffects::Edit8Change(std::optional<Setting> sender) {
    const bool extraFunctions = settings_.Checked(Setting::CheckBox3);
    if (extraFunctions) {
        table_.SetColumnWidth(RestTable::StartExtra, WidthFrom(Setting::Edit13, 50));
        table_.SetColumnWidth(RestTable::EndExtra, WidthFrom(Setting::Edit14, 50));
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
    // The fields Edit13, Edit14 and Edit21 to Edit30 show with their labels.
    constexpr ControlId kControls[] = {
        ControlId::Label5,   ControlId::Label8,   ControlId::ComboBox4, ControlId::ComboBox5, ControlId::Label14,
        ControlId::Label15,  ControlId::Label21,  ControlId::Label22,   ControlId::Label23,   ControlId::Label24,
        ControlId::Label25,  ControlId::Label26,  ControlId::Label27,   ControlId::Label28,   ControlId::Label29,
        ControlId::Label30,  ControlId::Button30, ControlId::Button31,  ControlId::Button32,  ControlId::Button33,
        ControlId::Button34, ControlId::Button35, ControlId::Button36,  ControlId::Button37,  ControlId::Button38,
        ControlId::Button39};
    for (ControlId id : kControls) {
        window_[id].visible = visible;
    }
}

void SettingsEffects::Edit19Change(Setting sender) {
    if (brew_.processState == ProcessState::Stopped) {
        return;
    }
    if (settings_.Value(sender).empty()) {
        settings_.SetValue(sender, "0");
    }
    // The two time-column settings are crossed against their labels.
    table_.SetColumnWidth(RestTable::EndTime, WidthFrom(Setting::Edit16, -1));
    table_.SetColumnWidth(RestTable::StartTime, WidthFrom(Setting::Edit17, -1));
    table_.SetColumnWidth(RestTable::BrewerCallText, WidthFrom(Setting::Edit19, -1));
}

void SettingsEffects::Edit21Change() {
    std::array<std::string, 10> names;
    for (std::size_t n = 0; n < names.size(); ++n) {
        names[n] = settings_.Value(kNameFields[n]);
    }
    editor_.SetExtraFunctionNames(names);
}

void SettingsEffects::RecomputeStirrerOnDelay() { brewEffects_.RecomputeStirrerOnDelay(); }

void SettingsEffects::RecomputeStirrerOffDelay() { brewEffects_.RecomputeStirrerOffDelay(); }

void SettingsEffects::Edit93Exit() { brewEffects_.Edit93Exit(); }

void SettingsEffects::Edit94Exit() { brewEffects_.Edit94Exit(); }

void SettingsEffects::ComboBox54Change() {
    const std::string& colour = settings_.Value(Setting::ComboBox54);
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

void SettingsEffects::ComboBox2Change() { ShowPidParameters(settings_.Value(Setting::ComboBox2) == "PID-Kontroller"); }

void SettingsEffects::ShowPidParameters(bool visible) {
    window_[ControlId::GroupBox14].visible = visible;
    window_[ControlId::Label17].visible = visible;
}

void SettingsEffects::RunChangeHandler(Setting setting) {
    if (OneOf(kStoppedWidthFields, setting) || setting == Setting::CheckBox3) {
        Edit8Change(setting);
    } else if (OneOf(kRunWidthFields, setting)) {
        Edit19Change(setting);
    } else if (OneOf(kNameFields, setting)) {
        Edit21Change();
    } else if (setting == Setting::ComboBox54) {
        ComboBox54Change();
    } else if (setting == Setting::ComboBox2) {
        ComboBox2Change();
    } else {
        brewEffects_.RunChangeHandler(setting);
    }
}

} // namespace maischtakt
