#pragma once

#include <optional>
#include <string>

#include "settings/Setting.h"
#include "ui/KeyAction.h"

namespace maischtakt {

class SettingsModel;
class Dialogs;

// The fields that hold an IPv4 address: the controller device (DeviceAddress), the
// four smart plugs and the four Tasmota devices. They keep the usual editing
// keys and type only digits and "." (and ":" where the address may carry a
// port of its own); pasted text is checked too, when the field is left: an
// address that is none gives "Unerlaubte Eingabe!" and the field goes back to
// what it held when it was entered.
class AddressFields {
public:
    AddressFields(SettingsModel& settings, Dialogs& dialogs) : settings_(settings), dialogs_(dialogs) {}

    static bool Handles(Setting setting);
    static KeyAction FilterKey(Setting setting, char32_t key);

    void OnFieldEnter(Setting setting);
    void OnFieldExit(Setting setting);

private:
    struct Entered {
        Setting setting;
        std::string value;
    };

    SettingsModel& settings_;
    Dialogs& dialogs_;
    // The field being edited and its value before; one field has the focus at a time.
    std::optional<Entered> entered_;
};

} // namespace maischtakt
