/*
 * Guards the address fields from entry to exit: OnFieldEnter remembers the value, FilterKey limits
 * the keys, and OnFieldExit stores the address in plain form or restores the old value with a
 * notice. The setting already holds the typed text by then, so the exit check corrects it
 * afterwards. TakesPort decides both whether the colon key is accepted and whether a port passes
 * the check.
 */
#include "ui/AddressFields.h"

#include <algorithm>
#include <array>

#include "platform/Dialogs.h"
#include "settings/SettingDefs.h"
#include "settings/SettingsModel.h"
#include "text/Ipv4Address.h"

namespace maischtakt {

namespace {

constexpr const char* kBadAddress = "Unerlaubte Eingabe!";

// The smart plugs and Tasmota devices are reached over HTTP, where an
// address may name a port of its own ("127.0.0.1:8080"); the controller
// device's status datagram goes to the port of its own field.
constexpr std::array kAddressesWithPort = {Setting::EdimaxHeaterAddress,  Setting::EdimaxStirrerAddress,
                                           Setting::EdimaxPumpAddress,    Setting::EdimaxAlarmAddress,
                                           Setting::TasmotaHeaterAddress, Setting::TasmotaStirrerAddress,
                                           Setting::TasmotaPumpAddress,   Setting::TasmotaAlarmAddress};

bool TakesPort(Setting setting) {
    return std::find(kAddressesWithPort.begin(), kAddressesWithPort.end(), setting) != kAddressesWithPort.end();
}

} // namespace

bool AddressFields::Handles(Setting setting) { return setting == Setting::DeviceAddress || TakesPort(setting); }

KeyAction AddressFields::FilterKey(Setting setting, char32_t key) {
    if (key == U':' && TakesPort(setting)) {
        return KeyAction::Insert;
    }
    return NumericFieldKey(key, true);
}

void AddressFields::OnFieldEnter(Setting setting) {
    if (Handles(setting)) {
        entered_ = Entered{setting, settings_.Value(setting)};
    }
}

void AddressFields::OnFieldExit(Setting setting) {
    if (!Handles(setting)) {
        return;
    }
    const bool wasEntered = entered_ && entered_->setting == setting;
    // A copy, because SetValue below overwrites the setting. An exit without a matching entry
    // falls back on the setting's initial value.
    const std::string before = wasEntered ? entered_->value : std::string(SettingDefs::Of(setting).initial);
    // Forgotten at once, so that a later exit cannot restore a value from this visit.
    entered_.reset();
    const std::string& typed = settings_.Value(setting);
    // An unchanged value is not checked, so a field that was already empty can be left without a
    // notice.
    if (typed == before) {
        return;
    }
    if (const auto plain = PlainIpv4Address(typed, TakesPort(setting))) {
        settings_.SetValue(setting, *plain);
        return;
    }
    // Restored before the notice, so the setting is already back to its old value when the dialog
    // is asked for.
    settings_.SetValue(setting, before);
    dialogs_.ShowNotice(kBadAddress);
}

} // namespace maischtakt
