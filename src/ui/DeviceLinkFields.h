#pragma once

#include <string>

#include "settings/Setting.h"
#include "ui/KeyAction.h"

namespace maischtakt {

class SettingsModel;
class DeviceLink;
class Timer;
class Dialogs;

// The fields of the controller device on the hardware settings page: its
// address (DeviceAddress) and the two ports (DeviceSendPort out, DeviceReceivePort in). The
// send tick pauses while one of them is being edited, and the sockets follow
// the new values.
class DeviceLinkFields {
public:
    DeviceLinkFields(SettingsModel& settings, DeviceLink& link, Timer& sendTick, Dialogs& dialogs)
        : settings_(settings), link_(link), sendTick_(sendTick), dialogs_(dialogs) {}

    static bool Handles(Setting setting);

    void OnFieldEnter(Setting setting);
    // A port takes effect while it is typed; the address when it is left.
    void OnTextChanged(Setting setting, const std::string& text);
    void OnFieldExit(Setting setting);
    // The ports take digits only; the address's keys are those of every address field.
    static KeyAction FilterKey(Setting setting, char32_t key);

private:
    SettingsModel& settings_;
    DeviceLink& link_;
    Timer& sendTick_;
    Dialogs& dialogs_;
};

} // namespace maischtakt
