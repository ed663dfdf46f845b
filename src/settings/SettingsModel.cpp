#include "settings/SettingsModel.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "text/NumberText.h"
#include "settings/CredentialStore.h"
#include "settings/SettingDefs.h"
#include "settings/WholeNumber.h"

namespace maischtakt {
namespace {

constexpr std::array<Setting, 3> kStirrerCouplings{Setting::StirrerPulsedWithHeater, Setting::StirrerOnWhileHeatingUp,
                                                   Setting::StirrerOnWithHeater};
// Whole numbers far beyond any temperature or time all act alike; limiting
// them keeps the conversion to int defined.
constexpr long double kWholeLimit = 1e6L;

const SettingDef& OfKind(Setting setting, SettingKind kind, const char* what) {
    const SettingDef& def = SettingDefs::Of(setting);
    if (def.kind != kind) {
        throw std::invalid_argument(std::string(def.control) + " is not " + what);
    }
    return def;
}

// What an emptied field becomes at once, as its change handler does.
std::optional<std::string_view> EmptyTextReplacement(Setting setting) {
    switch (setting) {
    case Setting::PidKp:
    case Setting::PidKi:
    case Setting::PidKd: return "0";
    case Setting::PidPeriod: return "20";
    default: return std::nullopt;
    }
}

bool IsList(const SettingDef& def) { return def.kind == SettingKind::List || def.kind == SettingKind::EditableList; }

// A one-line field: a line break would split the line in the settings file,
// and reading keeps only what follows the last ';'.
std::string OneLine(std::string value) {
    std::replace(value.begin(), value.end(), '\r', ' ');
    std::replace(value.begin(), value.end(), '\n', ' ');
    value.erase(std::remove(value.begin(), value.end(), ';'), value.end());
    return value;
}

} // namespace

SettingsModel::SettingsModel() {
    held_.resize(SettingDefs::Count);
    initialNumbers_.reserve(SettingDefs::Count);
    for (const SettingDef& def : SettingDefs::All()) {
        initialNumbers_.push_back(ParseExtendedDecimal(def.initial).value_or(0));
        Store(def, std::string(def.initial));
    }
    revision_ = 0;
}

SettingsModel::SettingsModel(CredentialStore& credentials) : SettingsModel() { credentials_ = &credentials; }

const std::string& SettingsModel::ValueOf(const SettingDef& def) const { return Value(def.id); }

void SettingsModel::ThrowWrongKind(Setting setting, SettingKind kind) {
    const char* what = kind == SettingKind::Flag ? "a check box" : kind == SettingKind::Slider ? "a slider" : "a list";
    throw std::invalid_argument(std::string(SettingDefs::Of(setting).control) + " is not " + what);
}

void SettingsModel::SetValue(Setting setting, std::string value) {
    const SettingDef& def = SettingDefs::Of(setting);
    switch (def.kind) {
    case SettingKind::List: {
        const auto entry = SettingDefs::FindEntry(def, value);
        Store(def, entry ? SettingDefs::EntryText(def, *entry) : std::string());
        break;
    }
    case SettingKind::Flag: SetFlag(def, value == "1"); break;
    case SettingKind::Slider: {
        const auto number = WholeNumber::Parse(value);
        if (!number) {
            throw std::invalid_argument(std::string(def.control) + " takes no position \"" + value + "\"");
        }
        SetPosition(setting, *number);
        break;
    }
    case SettingKind::Password:
        SetText(def, std::move(value));
        if (credentials_ != nullptr) {
            // The password holds for this run either way. A store that cannot
            // keep it is a data folder that takes no files, which the save of
            // the settings reports in the message log.
            static_cast<void>(credentials_->WriteSecret(SettingDefs::KeyName(def), ValueOf(def)));
        }
        break;
    case SettingKind::EditableList:
    case SettingKind::Text: SetText(def, std::move(value)); break;
    case SettingKind::Constant: break;
    }
}

void SettingsModel::SetChecked(Setting setting, bool checked) {
    SetFlag(OfKind(setting, SettingKind::Flag, "a check box"), checked);
}

void SettingsModel::SetPosition(Setting setting, int position) {
    const SettingDef& def = OfKind(setting, SettingKind::Slider, "a slider");
    const int low = std::min(def.numbers.first, def.numbers.last);
    const int high = std::max(def.numbers.first, def.numbers.last);
    Store(def, std::to_string(std::clamp(position, low, high)));
}

void SettingsModel::TakeStoredPassword(Setting setting) {
    OfKind(setting, SettingKind::Password, "a password field");
    if (credentials_ != nullptr) {
        held_[IndexOf(setting)].storedPasswordDue = true;
    }
}

const std::string& SettingsModel::TakeStoredPasswordNow(Setting setting) const {
    const Held& held = HeldOf(setting);
    // Cleared before asking: a store that waits for its answer in an event
    // loop may see the password read again meanwhile, which then gets the
    // field as it was.
    held.storedPasswordDue = false;
    // Without a stored password the field keeps what it holds. A password
    // counts for nothing but its text, and is never in the settings file, so
    // this is no change that a save would have to write.
    if (Result<std::string> stored = credentials_->ReadSecret(SettingDefs::KeyName(SettingDefs::Of(setting)))) {
        held.text = OneLine(std::move(stored).Value());
    }
    return held.text;
}

void SettingsModel::Store(const SettingDef& def, std::string text) {
    ++revision_;
    Held& held = held_[IndexOf(def.id)];
    held.kind = def.kind;
    held.text = std::move(text);
    held.storedPasswordDue = false;
    held.checked = def.kind == SettingKind::Flag && held.text == "1";
    held.position = def.kind == SettingKind::Slider ? WholeNumber::Parse(held.text).value_or(0) : 0;
    held.selection = IsList(def) ? SettingDefs::FindEntry(def, held.text) : std::nullopt;
    held.number = ParseExtendedDecimal(held.text).value_or(initialNumbers_[IndexOf(def.id)]);
    held.whole =
        static_cast<int>(RoundToInteger(static_cast<double>(std::clamp(held.number, -kWholeLimit, kWholeLimit))));
}

void SettingsModel::SetText(const SettingDef& def, std::string value) {
    value = OneLine(std::move(value));
    if (value.empty()) {
        if (const auto replacement = EmptyTextReplacement(def.id)) {
            value = std::string(*replacement);
        }
    }
    Store(def, std::move(value));
}

void SettingsModel::SetFlag(const SettingDef& def, bool checked) {
    Store(def, std::string(1, checked ? '1' : '0'));
    const bool coupling =
        std::find(kStirrerCouplings.begin(), kStirrerCouplings.end(), def.id) != kStirrerCouplings.end();
    if (!checked || !coupling) {
        return;
    }
    for (Setting other : kStirrerCouplings) {
        if (other != def.id) {
            Store(SettingDefs::Of(other), std::string(1, '0'));
        }
    }
}

} // namespace maischtakt
