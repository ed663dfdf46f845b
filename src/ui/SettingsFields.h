#pragma once

#include <string>

#include "settings/Setting.h"
#include "ui/AddressFields.h"
#include "ui/KeyAction.h"

namespace maischtakt {

class SettingsModel;
class SettingsEffects;
class DeviceLinkFields;
class Dialogs;

// The brewer's changes to the fields that show settings: the value goes into
// the settings model at once, the field's own rules (keys, checks when it is
// left) apply, and whatever depends on the setting follows. The address
// fields check what they were given when they are left; the controller
// device's address and ports go to the device-link fields as well.
class SettingsFields {
public:
    SettingsFields(SettingsModel& settings, SettingsEffects& effects, DeviceLinkFields& link, Dialogs& dialogs)
        : settings_(settings), effects_(effects), link_(link), dialogs_(dialogs), addresses_(settings, dialogs) {}

    void OnTextChanged(Setting setting, const std::string& text);
    void OnChecked(Setting setting, bool checked);
    void OnSelected(Setting setting, const std::string& entry);
    void OnFieldEnter(Setting setting);
    void OnFieldExit(Setting setting);
    KeyAction FilterKey(Setting setting, char32_t key) const;

private:
    SettingsModel& settings_;
    SettingsEffects& effects_;
    DeviceLinkFields& link_;
    Dialogs& dialogs_;
    AddressFields addresses_;
};

} // namespace maischtakt
