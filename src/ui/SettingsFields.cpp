#include "ui/SettingsFields.h"

#include "settings/SettingsModel.h"
#include "ui/FieldValidation.h"
#include "ui/SettingsEffects.h"

namespace maischtakt {

namespace {

// The PID factors: decimals with "." from 0 to 9999.9999.
bool IsPidFactor(Setting setting) {
    return setting == Setting::Edit18 || setting == Setting::Edit20 || setting == Setting::Edit31;
}

// The PID period in whole seconds, 10 to 60.
bool IsPidPeriod(Setting setting) { return setting == Setting::Edit32; }

} // namespace

void SettingsFields::OnTextChanged(Setting setting, const std::string& text) {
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

void SettingsFields::OnFieldExit(Setting setting) {
    if (IsPidFactor(setting)) {
        settings_.SetValue(setting, ValidateDecimalEdit(settings_.Value(setting), "0.0000", 0.0,
                                                        9999.9999, dialogs_));
    } else if (IsPidPeriod(setting)) {
        settings_.SetValue(setting, ValidateIntegerEdit(settings_.Value(setting), 10, 60, "20", dialogs_));
    } else if (setting == Setting::Edit93) {
        effects_.Edit93Exit();
    } else if (setting == Setting::Edit94) {
        effects_.Edit94Exit();
    }
}

KeyAction SettingsFields::FilterKey(Setting setting, char32_t key) const {
    const bool numeric = IsPidFactor(setting) || IsPidPeriod(setting);
    return numeric ? NumericFieldKey(key, IsPidFactor(setting)) : KeyAction::Insert;
}

} // namespace maischtakt
