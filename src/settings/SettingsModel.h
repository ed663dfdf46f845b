#pragma once

#include <cstdint>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/SettingDef.h"

namespace maischtakt {

class CredentialStore;

// The 101 settings of the program, each held as the value that its control
// shows. The rest of the program reads a setting here at its point of use, by the
// name of the control that shows it (keys are not unique in the file).
// A control name that no setting has is a programming error and throws
// std::out_of_range; asking a control for a state of another kind (Checked of
// an edit) throws std::invalid_argument.
//
// The model applies the rules that belong to the controls themselves, for the
// user's changes and the file's alike: a list takes only one of its entries,
// a slider stays in its range, the three stirrer-coupling check boxes exclude
// each other, an empty PID factor becomes "0" and an empty period "20", and a
// one-line value holds no line break.
class SettingsModel {
public:
    SettingsModel();
    // Passwords set on this model are also written to credentials, which must
    // outlive the model.
    explicit SettingsModel(CredentialStore& credentials);

    // The control's value as text: the entry text of a list ("" when no
    // entry is selected), the text of an edit or editable list, "1"/"0" for
    // a flag, the position of a slider in decimal.
    const std::string& Value(std::string_view control) const;
    bool Checked(std::string_view control) const;
    int Position(std::string_view control) const;
    // Index of the selected entry of a list; nullopt when none is selected.
    std::optional<std::size_t> Selection(std::string_view control) const;

    // A list selects the entry that equals value regardless of letter case,
    // or none; a flag is checked exactly by "1"; a slider takes a whole
    // number (std::invalid_argument otherwise) limited to its range.
    void SetValue(std::string_view control, std::string value);
    void SetChecked(std::string_view control, bool checked);
    void SetPosition(std::string_view control, int position);
    // Takes the password the credential store holds for the control; keeps
    // the current one when the store has none.
    void TakeStoredPassword(std::string_view control);

    // The value of a setting by its definition, for walking the table in line order.
    const std::string& ValueOf(const SettingDef& def) const;

    // Counts every change of a value, so a writer can tell that nothing
    // changed since it last looked.
    std::uint64_t Revision() const { return revision_; }

private:
    std::string& Slot(const SettingDef& def);
    void SetText(const SettingDef& def, std::string value);
    void SetFlag(const SettingDef& def, bool checked);

    std::vector<std::string> values_;
    CredentialStore* credentials_ = nullptr;
    std::uint64_t revision_ = 0;
};

} // namespace maischtakt
