/*
 * Takes the brewer's typing, ticking and choosing in the settings fields, stores it and sets off
 * what depends on it. A change is written to settings_ first and then passed to effects_, whose
 * handlers read it back from there; the device-link settings take their own way through link_.
 * Range checks wait until a field is left, while FilterKey judges each key as it is typed.
 */
#include "ui/SettingsFields.h"

#include <algorithm>
#include <array>

#include "settings/SettingsModel.h"
#include "ui/DeviceLinkFields.h"
#include "ui/FieldValidation.h"
#include "ui/SettingsEffects.h"

namespace maischtakt {

namespace {

// The PID factors: decimals with "." from 0 to 9999.9999.
bool IsPidFactor(Setting setting) {
    return setting == Setting::PidKp || setting == Setting::PidKi || setting == Setting::PidKd;
}

// The PID period in whole seconds, 10 to 60.
bool IsPidPeriod(Setting setting) { return setting == Setting::PidPeriod; }

template <std::size_t N>
bool OneOf(const std::array<Setting, N>& settings, Setting setting) {
    return std::find(settings.begin(), settings.end(), setting) != settings.end();
}

// The rest-table column widths: digits only.
constexpr std::array kWidthFields = {Setting::StirrerColumnWidth,        Setting::StirrerOffColumnWidth,
                                     Setting::StirrerOnColumnWidth,      Setting::BrewerCallColumnWidth,
                                     Setting::BrewerCallTextColumnWidth, Setting::StartFunctionColumnWidth,
                                     Setting::EndFunctionColumnWidth,    Setting::EndTimeColumnWidth,
                                     Setting::StartTimeColumnWidth,      Setting::RunningBrewerCallTextColumnWidth};
// The extra-function names, where Enter moves on to the next name.
constexpr std::array kNameFields = {
    Setting::ExtraFunction1Name, Setting::ExtraFunction2Name, Setting::ExtraFunction3Name, Setting::ExtraFunction4Name,
    Setting::ExtraFunction5Name, Setting::ExtraFunction6Name, Setting::ExtraFunction7Name, Setting::ExtraFunction8Name,
    Setting::ExtraFunction9Name, Setting::ExtraFunction10Name};
constexpr char32_t kEnter = U'\r';
// The field separator of the settings file: a value cannot hold it.
constexpr char32_t kSeparator = U';';

} // namespace

void SettingsFields::OnTextChanged(Setting setting, const std::string& text) {
    // A device-link setting is left entirely to link_: neither the model nor effects_ is touched
    // from here.
    if (DeviceLinkFields::Handles(setting)) {
        link_.OnTextChanged(setting, text);
        return;
    }
    // The value must be stored before the handler runs. In the other order, a new column width,
    // for instance, would be applied from the old text.
    settings_.SetValue(setting, text);
    effects_.RunChangeHandler(setting);
}

void SettingsFields::OnChecked(Setting setting, bool checked) {
    settings_.SetChecked(setting, checked);
    effects_.RunChangeHandler(setting);
}

void SettingsFields::OnSelected(Setting setting, const std::string& entry) {
    settings_.SetValue(setting, entry);
    effects_.RunChangeHandler(setting);
}

// Both helpers hear of every field entered, without a Handles check. On leaving, addresses_ is
// again told of every field, but link_ only of its own.
void SettingsFields::OnFieldEnter(Setting setting) {
    addresses_.OnFieldEnter(setting);
    link_.OnFieldEnter(setting);
}

void SettingsFields::OnFieldExit(Setting setting) {
    // The address is checked before the sockets take it.
    addresses_.OnFieldExit(setting);
    if (DeviceLinkFields::Handles(setting)) {
        link_.OnFieldExit(setting);
    } else if (IsPidFactor(setting)) {
        // The text the check returns replaces what was typed, so the model ends up with the
        // checked value. While the brewer is still typing, it may hold an unfinished or
        // out-of-range number.
        settings_.SetValue(setting, ValidateDecimalEdit(settings_.Value(setting), "0.0000", 0.0, 9999.9999, dialogs_));
    } else if (IsPidPeriod(setting)) {
        settings_.SetValue(setting, ValidateIntegerEdit(settings_.Value(setting), 10, 60, "20", dialogs_));
    } else if (setting == Setting::TemperatureOffset) {
        // The checks for the offset and the factor sit behind effects_ because SettingsFollowUp
        // offers the same two checks to its callers.
        effects_.OnTemperatureOffsetLeft();
    } else if (setting == Setting::TemperatureFactor) {
        effects_.OnTemperatureFactorLeft();
    }
}

// The first matching rule decides, so the order counts. Numeric and address fields return with
// their own filter before the general rules for text are reached.
KeyAction SettingsFields::FilterKey(Setting setting, char32_t key) const {
    if (IsPidFactor(setting) || IsPidPeriod(setting)) {
        // The flag is true for the factors, which have decimals, and false for the period, which
        // is in whole seconds.
        return NumericFieldKey(key, IsPidFactor(setting));
    }
    if (OneOf(kWidthFields, setting)) {
        return NumericFieldKey(key, false);
    }
    if (AddressFields::Handles(setting)) {
        return AddressFields::FilterKey(setting, key);
    }
    // From here on the rule covers all remaining fields, the extra-function names and the
    // device-link fields included.
    if (key == kSeparator) {
        return KeyAction::Drop;
    }
    if (OneOf(kNameFields, setting) && key == kEnter) {
        return KeyAction::FocusNext;
    }
    return DeviceLinkFields::FilterKey(setting, key);
}

} // namespace maischtakt
