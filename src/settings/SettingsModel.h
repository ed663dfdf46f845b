#pragma once

#include <cstdint>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "settings/Setting.h"
#include "settings/SettingDef.h"

namespace maischtakt {

class CredentialStore;

// The 101 settings of the program, each held as the value that its control
// shows. The rest of the program reads a setting here at its point of use, by
// its identity (keys are not unique in the file). Asking a setting for a state
// of another kind (Checked of an edit) is a programming error and throws
// std::invalid_argument.
//
// Next to each text the model keeps what the text means (its number, its
// check, its list entry), refreshed whenever the text changes, so a reader
// on every 100 ms tick gets a number without parsing and there is no second
// copy that could drift from the text.
//
// The model applies the rules that belong to the controls themselves, for the
// user's changes and the file's alike: a list takes only one of its entries,
// a slider stays in its range, the three stirrer-coupling check boxes exclude
// each other, an empty PID factor becomes "0" and an empty period "20", and a
// one-line value holds no line break and no ";".
class SettingsModel {
public:
    SettingsModel();
    // Passwords set on this model are also written to credentials, which must
    // outlive the model.
    explicit SettingsModel(CredentialStore& credentials);

    // The control's value as text: the entry text of a list ("" when no
    // entry is selected), the text of an edit or editable list, "1"/"0" for
    // a flag, the position of a slider in decimal.
    // The readers are inline: the regulation asks dozens of them every 100 ms.
    // A password the store holds is read from it here, on the first read
    // after TakeStoredPassword.
    const std::string& Value(Setting setting) const {
        const Held& held = HeldOf(setting);
        if (held.storedPasswordDue) [[unlikely]] {
            return TakeStoredPasswordNow(setting);
        }
        return held.text;
    }
    bool Checked(Setting setting) const { return Of(setting, SettingKind::Flag).checked; }
    int Position(Setting setting) const { return Of(setting, SettingKind::Slider).position; }
    // Index of the selected entry of a list; nullopt when none is selected.
    std::optional<std::size_t> Selection(Setting setting) const {
        const Held& held = HeldOf(setting);
        if (held.kind != SettingKind::List && held.kind != SettingKind::EditableList) {
            ThrowWrongKind(setting, SettingKind::List);
        }
        return held.selection;
    }
    // The value as a decimal number ("." as separator); a text that holds no
    // number counts as the setting's initial value, and as 0 where that is no
    // number either.
    long double Number(Setting setting) const { return HeldOf(setting).number; }
    // Number rounded to a whole number, a half to the even neighbour, and
    // limited to ±1 000 000 so that it fits an int.
    int RoundedNumber(Setting setting) const { return HeldOf(setting).whole; }

    // A list selects the entry that equals value regardless of letter case,
    // or none; a flag is checked exactly by "1"; a slider takes a whole
    // number (std::invalid_argument otherwise) limited to its range.
    void SetValue(Setting setting, std::string value);
    void SetChecked(Setting setting, bool checked);
    void SetPosition(Setting setting, int position);
    // Takes the password the credential store holds for the setting; keeps
    // the current one when the store has none. The store is asked when the
    // password is first read, so a start-up that never needs one never opens
    // the store (which may mean loading its library and reaching its service).
    void TakeStoredPassword(Setting setting);

    // The value of a setting by its definition, for walking the table in line order.
    const std::string& ValueOf(const SettingDef& def) const;

    // Counts every change of a value, so a writer can tell that nothing
    // changed since it last looked.
    std::uint64_t Revision() const { return revision_; }

private:
    // A setting's text and what it means.
    struct Held {
        SettingKind kind = SettingKind::Constant;
        // Mutable for a password taken from the store on its first read.
        mutable std::string text;
        mutable bool storedPasswordDue = false;
        std::optional<std::size_t> selection;
        long double number = 0;
        int whole = 0;
        int position = 0;
        bool checked = false;
    };

    const Held& HeldOf(Setting setting) const { return held_[IndexOf(setting)]; }
    const Held& Of(Setting setting, SettingKind kind) const {
        const Held& held = HeldOf(setting);
        if (held.kind != kind) {
            ThrowWrongKind(setting, kind);
        }
        return held;
    }
    [[noreturn]] static void ThrowWrongKind(Setting setting, SettingKind kind);
    const std::string& TakeStoredPasswordNow(Setting setting) const;
    void Store(const SettingDef& def, std::string text);
    void SetText(const SettingDef& def, std::string value);
    void SetFlag(const SettingDef& def, bool checked);

    std::vector<Held> held_;
    // The initial values as numbers, for texts that hold none.
    std::vector<long double> initialNumbers_;
    CredentialStore* credentials_ = nullptr;
    std::uint64_t revision_ = 0;
};

} // namespace maischtakt
