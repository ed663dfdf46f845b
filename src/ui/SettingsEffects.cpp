/*
 * Carries a changed setting over to the rest grid, the window's controls and colour, and the rest
 * editor's name lists. RunChangeHandler is the way in for a single setting: it picks one handler,
 * and what it does not recognise goes on to brewEffects_. The handlers read the values back from
 * settings_, so the model must hold the new value before they run. The process state in brew_
 * decides which column widths apply: one handler lays out the grid for a stopped process, the
 * other for a process in any other state.
 */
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

// The order matters: OnColumnWidthChanged takes the first five by position for the grid columns
// from Stirrer to BrewerCallText. The last two are read by name, and are listed so that
// RunChangeHandler and the empty-field rule include them.
constexpr std::array<Setting, 7> kStoppedWidthFields = {
    Setting::StirrerColumnWidth,    Setting::StirrerOffColumnWidth,     Setting::StirrerOnColumnWidth,
    Setting::BrewerCallColumnWidth, Setting::BrewerCallTextColumnWidth, Setting::StartFunctionColumnWidth,
    Setting::EndFunctionColumnWidth};
constexpr std::array<Setting, 3> kRunWidthFields = {Setting::EndTimeColumnWidth, Setting::StartTimeColumnWidth,
                                                    Setting::RunningBrewerCallTextColumnWidth};
constexpr std::array<Setting, 10> kNameFields = {
    Setting::ExtraFunction1Name, Setting::ExtraFunction2Name, Setting::ExtraFunction3Name, Setting::ExtraFunction4Name,
    Setting::ExtraFunction5Name, Setting::ExtraFunction6Name, Setting::ExtraFunction7Name, Setting::ExtraFunction8Name,
    Setting::ExtraFunction9Name, Setting::ExtraFunction10Name};

template <std::size_t N>
bool OneOf(const std::array<Setting, N>& settings, Setting setting) {
    return std::find(settings.begin(), settings.end(), setting) != settings.end();
}

} // namespace

// A setting of "60" gives 59 and "0" gives -1. When ParseInteger yields no number, the fallback is
// used as it stands, without the subtraction.
int SettingsEffects::WidthFrom(Setting setting, int fallback) const {
    const auto width = ParseInteger(settings_.Value(setting));
    return width ? *width - 1 : fallback;
}

void SettingsEffects::OnColumnWidthChanged(std::optional<Setting> sender) {
    const bool extraFunctions = settings_.Checked(Setting::UseExtraFunctions);
    // These two columns are set ahead of the state check, so a new width for them also takes
    // effect while a process is under way.
    if (extraFunctions) {
        table_.SetColumnWidth(RestTable::StartExtra, WidthFrom(Setting::StartFunctionColumnWidth, 50));
        table_.SetColumnWidth(RestTable::EndExtra, WidthFrom(Setting::EndFunctionColumnWidth, 50));
    }
    // Past this point the layout belongs to the stopped state. Returning here keeps the run-time
    // width of BrewerCallText, which OnRunningColumnWidthChanged sets from a different setting.
    if (brew_.processState != ProcessState::Stopped) {
        return;
    }
    // Only a width field that was itself emptied is turned into "0". For the columns in the loop
    // below this has to come first, since they then read 0 and get -1 instead of the fallback of
    // 50. UseExtraFunctions can also arrive as the sender, but it is not in the list and so keeps
    // its value.
    if (sender && OneOf(kStoppedWidthFields, *sender) && settings_.Value(*sender).empty()) {
        settings_.SetValue(*sender, "0");
    }
    // The offset from Stirrer is the index into the list: Stirrer itself takes entry 0,
    // BrewerCallText entry 4. A column added between them needs its setting at the same place in
    // the list.
    for (int c = RestTable::Stirrer; c <= RestTable::BrewerCallText; ++c) {
        table_.SetColumnWidth(c, WidthFrom(kStoppedWidthFields[static_cast<std::size_t>(c - RestTable::Stirrer)], 50));
    }
    ShowExtraFunctionControls(extraFunctions);
    if (!extraFunctions) {
        // -1 is the width that a setting of "0" would give, so the columns disappear while the
        // brewer's own width settings stay stored for when the functions are switched on again.
        table_.SetColumnWidth(RestTable::StartExtra, -1);
        table_.SetColumnWidth(RestTable::EndExtra, -1);
    }
}

void SettingsEffects::ShowExtraFunctionControls(bool visible) {
    // The fields StartFunctionColumnWidth, EndFunctionColumnWidth and ExtraFunction1Name to ExtraFunction10Name show
    // with their labels.
    constexpr ControlId kControls[] = {
        ControlId::RestStartFunctionLabel,   ControlId::RestEndFunctionLabel,     ControlId::RestStartFunctionList,
        ControlId::RestEndFunctionList,      ControlId::StartFunctionWidthLabel,  ControlId::EndFunctionWidthLabel,
        ControlId::ExtraFunction1Label,      ControlId::ExtraFunction2Label,      ControlId::ExtraFunction3Label,
        ControlId::ExtraFunction4Label,      ControlId::ExtraFunction5Label,      ControlId::ExtraFunction6Label,
        ControlId::ExtraFunction7Label,      ControlId::ExtraFunction8Label,      ControlId::ExtraFunction9Label,
        ControlId::ExtraFunction10Label,     ControlId::ExtraFunction1ModeButton, ControlId::ExtraFunction2ModeButton,
        ControlId::ExtraFunction3ModeButton, ControlId::ExtraFunction4ModeButton, ControlId::ExtraFunction5ModeButton,
        ControlId::ExtraFunction6ModeButton, ControlId::ExtraFunction7ModeButton, ControlId::ExtraFunction8ModeButton,
        ControlId::ExtraFunction9ModeButton, ControlId::ExtraFunction10ModeButton};
    for (ControlId id : kControls) {
        window_[id].visible = visible;
    }
}

// The counterpart of OnColumnWidthChanged for a process that is not stopped. Whichever field
// changed, all three columns are set again from the model. The fallback here is -1, not 50, so a
// width that is no number hides its column.
void SettingsEffects::OnRunningColumnWidthChanged(Setting sender) {
    if (brew_.processState == ProcessState::Stopped) {
        return;
    }
    if (settings_.Value(sender).empty()) {
        settings_.SetValue(sender, "0");
    }
    // The two time-column settings are crossed against their labels.
    table_.SetColumnWidth(RestTable::EndTime, WidthFrom(Setting::EndTimeColumnWidth, -1));
    table_.SetColumnWidth(RestTable::StartTime, WidthFrom(Setting::StartTimeColumnWidth, -1));
    // This column has two width settings. While the process is stopped, OnColumnWidthChanged sets
    // it from BrewerCallTextColumnWidth instead.
    table_.SetColumnWidth(RestTable::BrewerCallText, WidthFrom(Setting::RunningBrewerCallTextColumnWidth, -1));
}

// The editor is given all ten names together, even when one changed. Position n holds the name of
// extra function n + 1, which depends on the order of kNameFields.
void SettingsEffects::OnExtraFunctionNameChanged() {
    std::array<std::string, 10> names;
    for (std::size_t n = 0; n < names.size(); ++n) {
        names[n] = settings_.Value(kNameFields[n]);
    }
    editor_.SetExtraFunctionNames(names);
}

void SettingsEffects::RecomputeStirrerOnDelay() { brewEffects_.RecomputeStirrerOnDelay(); }

void SettingsEffects::RecomputeStirrerOffDelay() { brewEffects_.RecomputeStirrerOffDelay(); }

void SettingsEffects::OnTemperatureOffsetLeft() { brewEffects_.OnTemperatureOffsetLeft(); }

void SettingsEffects::OnTemperatureFactorLeft() { brewEffects_.OnTemperatureFactorLeft(); }

// The stored text is compared exactly with the German names, so a change to the entries offered
// for this setting must be made here too. Any other text clears windowColour, leaving the window
// without a colour of its own.
void SettingsEffects::OnWindowColourChosen() {
    const std::string& colour = settings_.Value(Setting::WindowColour);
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

void SettingsEffects::OnRegulatorChosen() {
    ShowPidParameters(settings_.Value(Setting::Regulator) == "PID-Kontroller");
}

// Takes the visibility from its caller and does not look at the Regulator setting, because it is
// also reachable through SettingsFollowUp.
void SettingsEffects::ShowPidParameters(bool visible) {
    window_[ControlId::PidGroup].visible = visible;
    window_[ControlId::PidReadout].visible = visible;
}

// The lists and single settings tested here do not overlap, so each setting runs exactly one
// handler. UseExtraFunctions goes with the widths because it decides whether the two extra columns
// show at all.
void SettingsEffects::RunChangeHandler(Setting setting) {
    if (OneOf(kStoppedWidthFields, setting) || setting == Setting::UseExtraFunctions) {
        OnColumnWidthChanged(setting);
    } else if (OneOf(kRunWidthFields, setting)) {
        OnRunningColumnWidthChanged(setting);
    } else if (OneOf(kNameFields, setting)) {
        OnExtraFunctionNameChanged();
    } else if (setting == Setting::WindowColour) {
        OnWindowColourChosen();
    } else if (setting == Setting::Regulator) {
        OnRegulatorChosen();
    } else {
        brewEffects_.RunChangeHandler(setting);
    }
}

} // namespace maischtakt
