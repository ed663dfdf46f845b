#pragma once

#include <span>
#include <string_view>

#include "settings/Setting.h"

namespace maischtakt {

enum class SettingKind {
    Constant,     // line 1, always written the same
    List,         // fixed entries, no typed text
    EditableList, // entries offered, any text taken
    Text,         // one-line edit
    Flag,         // check box, "1" or "0"
    Slider,       // whole number limited to a range
    Password      // hidden edit; the secret lives in the credential store
};

// Where the entries of a list come from.
enum class EntryPattern {
    None,
    Named,   // SettingDef::named
    Numbers, // SettingDef::numbers
    Ports    // "1000" to "1050", "2000" to "2050", ... "9000" to "9050"
};

// Entries first, first±1, ... last, counted in units of 10^-decimals: {0, 999, 1}
// are "0.0" to "99.9", {110, 90, 0} are "110" falling to "90". A slider uses
// first and last as its range.
struct NumberRange {
    int first = 0;
    int last = 0;
    int decimals = 0;
};

// One line of the settings file.
struct SettingDef {
    int line = 0;
    std::string_view key; // key text as written, ending with ';'
    SettingKind kind = SettingKind::Constant;
    std::string_view control; // name of the control that shows it; empty for line 1
    EntryPattern entries = EntryPattern::None;
    std::span<const std::string_view> named;
    NumberRange numbers;
    std::string_view initial; // initial value as text ("1"/"0" for a flag)
    bool escaped = false;     // blanks written as the space escape
    Setting id = Setting::InstallationFolder;
};

} // namespace maischtakt
