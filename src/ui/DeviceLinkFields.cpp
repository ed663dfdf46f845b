/*
 * Passes edits of the device's address and ports on to the settings and the sockets. Entering a
 * field stops the send tick, typing stores the value, and leaving the field starts the tick again,
 * so each enter needs its exit.
 */
#include "ui/DeviceLinkFields.h"

#include "devices/DeviceLink.h"
#include "platform/Timer.h"
#include "settings/SettingsModel.h"
#include "ui/FieldValidation.h"

namespace maischtakt {

namespace {

bool IsPort(Setting setting) { return setting == Setting::DeviceSendPort || setting == Setting::DeviceReceivePort; }

} // namespace

bool DeviceLinkFields::Handles(Setting setting) { return setting == Setting::DeviceAddress || IsPort(setting); }

void DeviceLinkFields::OnFieldEnter(Setting setting) {
    if (Handles(setting)) {
        sendTick_.SetEnabled(false);
    }
}

void DeviceLinkFields::OnTextChanged(Setting setting, const std::string& text) {
    if (!Handles(setting)) {
        return;
    }
    if (!IsPort(setting)) {
        settings_.SetValue(setting, text);
        return;
    }
    // A port field emptied while typing is stored as "0", so the setting stays a number.
    settings_.SetValue(setting, text.empty() ? "0" : text);
    link_.ConfigureUdp();
}

void DeviceLinkFields::OnFieldExit(Setting setting) {
    if (setting == Setting::DeviceAddress) {
        link_.ConfigureUdp();
    } else if (IsPort(setting)) {
        const std::string checked = ValidateIntegerEdit(settings_.Value(setting), 0, 9999, "1000", dialogs_);
        // A corrected port, such as "12000" turned into "1000", takes the same path as typing, so
        // the sockets follow it too.
        if (checked != settings_.Value(setting)) {
            OnTextChanged(setting, checked);
        }
    } else {
        // Leaving a field of another kind must not start the send tick.
        return;
    }
    sendTick_.SetEnabled(true);
}

KeyAction DeviceLinkFields::FilterKey(Setting setting, char32_t key) {
    return IsPort(setting) ? NumericFieldKey(key, false) : KeyAction::Insert;
}

} // namespace maischtakt
