#include "ui/SettingsFields.h"

#include "settings/SettingsModel.h"
#include "ui/FieldValidation.h"
#include "ui/SettingsEffects.h"

namespace maischtakt {

namespace {

// The PID factors: decimals with "." from 0 to 9999.9999.
bool IsPidFactor(std::string_view control) {
    return control == "Edit18" || control == "Edit20" || control == "Edit31";
}

// The PID period in whole seconds, 10 to 60.
bool IsPidPeriod(std::string_view control) { return control == "Edit32"; }

} // namespace

void SettingsFields::OnTextChanged(std::string_view control, const std::string& text) {
    settings_.SetValue(control, text);
    effects_.RunChangeHandler(control);
}

void SettingsFields::OnChecked(std::string_view control, bool checked) {
    settings_.SetChecked(control, checked);
    effects_.RunChangeHandler(control);
}

void SettingsFields::OnSelected(std::string_view control, const std::string& entry) {
    settings_.SetValue(control, entry);
    effects_.RunChangeHandler(control);
}

void SettingsFields::OnFieldExit(std::string_view control) {
    if (IsPidFactor(control)) {
        settings_.SetValue(control, ValidateDecimalEdit(settings_.Value(control), "0.0000", 0.0,
                                                        9999.9999, dialogs_));
    } else if (IsPidPeriod(control)) {
        settings_.SetValue(control, ValidateIntegerEdit(settings_.Value(control), 10, 60, "20", dialogs_));
    } else if (control == "Edit93") {
        effects_.Edit93Exit();
    } else if (control == "Edit94") {
        effects_.Edit94Exit();
    }
}

KeyAction SettingsFields::FilterKey(std::string_view control, char32_t key) const {
    const bool numeric = IsPidFactor(control) || IsPidPeriod(control);
    if (!numeric) {
        return KeyAction::Insert;
    }
    if (key == U'\r' || key == U'\n') {
        return KeyAction::FocusNext;
    }
    const bool digit = key >= U'0' && key <= U'9';
    const bool point = key == U'.' && IsPidFactor(control);
    return digit || point || key == U'\b' ? KeyAction::Insert : KeyAction::Drop;
}

} // namespace maischtakt
