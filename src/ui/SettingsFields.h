#pragma once

#include <string>

#include "settings/Setting.h"
#include "ui/KeyAction.h"

namespace maischtakt {

class SettingsModel;
class SettingsEffects;
class Dialogs;

// The brewer's changes to the fields that show settings: the value goes into
// the settings model at once, the field's own rules (keys, checks when it is
// left) apply, and whatever depends on the setting follows.
class SettingsFields {
public:
    SettingsFields(SettingsModel& settings, SettingsEffects& effects, Dialogs& dialogs)
        : settings_(settings), effects_(effects), dialogs_(dialogs) {}

    void OnTextChanged(Setting setting, const std::string& text);
    void OnChecked(Setting setting, bool checked);
    void OnSelected(Setting setting, const std::string& entry);
    void OnFieldExit(Setting setting);
    KeyAction FilterKey(Setting setting, char32_t key) const;

private:
    SettingsModel& settings_;
    SettingsEffects& effects_;
    Dialogs& dialogs_;
};

} // namespace maischtakt
