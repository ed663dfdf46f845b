#include "settings/SettingsModel.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <utility>

#include "settings/CredentialStore.h"
#include "settings/SettingDefs.h"
#include "settings/WholeNumber.h"

namespace maischtakt {
namespace {

constexpr std::array<std::string_view, 3> kStirrerCouplings{"CheckBox42", "CheckBox43", "CheckBox45"};

const SettingDef& OfKind(std::string_view control, SettingKind kind, const char* what) {
    const SettingDef& def = SettingDefs::ByControl(control);
    if (def.kind != kind) {
        throw std::invalid_argument(std::string(control) + " is not " + what);
    }
    return def;
}

// What an emptied field becomes at once, as its change handler does.
std::optional<std::string_view> EmptyTextReplacement(std::string_view control) {
    if (control == "Edit18" || control == "Edit20" || control == "Edit31") {
        return "0";
    }
    if (control == "Edit32") {
        return "20";
    }
    return std::nullopt;
}

} // namespace

SettingsModel::SettingsModel() {
    values_.reserve(SettingDefs::Count);
    for (const SettingDef& def : SettingDefs::All()) {
        values_.emplace_back(def.initial);
    }
}

SettingsModel::SettingsModel(CredentialStore& credentials) : SettingsModel() {
    credentials_ = &credentials;
}

const std::string& SettingsModel::Value(std::string_view control) const {
    return ValueOf(SettingDefs::ByControl(control));
}

const std::string& SettingsModel::ValueOf(const SettingDef& def) const {
    return values_[static_cast<std::size_t>(def.line - 1)];
}

bool SettingsModel::Checked(std::string_view control) const {
    return ValueOf(OfKind(control, SettingKind::Flag, "a check box")) == "1";
}

int SettingsModel::Position(std::string_view control) const {
    const std::string& text = ValueOf(OfKind(control, SettingKind::Slider, "a slider"));
    return WholeNumber::Parse(text).value_or(0);
}

std::optional<std::size_t> SettingsModel::Selection(std::string_view control) const {
    const SettingDef& def = SettingDefs::ByControl(control);
    if (def.kind != SettingKind::List && def.kind != SettingKind::EditableList) {
        throw std::invalid_argument(std::string(control) + " is not a list");
    }
    return SettingDefs::FindEntry(def, ValueOf(def));
}

void SettingsModel::SetValue(std::string_view control, std::string value) {
    const SettingDef& def = SettingDefs::ByControl(control);
    switch (def.kind) {
    case SettingKind::List: {
        const auto entry = SettingDefs::FindEntry(def, value);
        Slot(def) = entry ? SettingDefs::EntryText(def, *entry) : std::string();
        break;
    }
    case SettingKind::Flag:
        SetFlag(def, value == "1");
        break;
    case SettingKind::Slider: {
        const auto number = WholeNumber::Parse(value);
        if (!number) {
            throw std::invalid_argument(std::string(control) + " takes no position \"" + value + "\"");
        }
        SetPosition(control, *number);
        break;
    }
    case SettingKind::Password:
        SetText(def, std::move(value));
        if (credentials_ != nullptr) {
            credentials_->WriteSecret(SettingDefs::KeyName(def), ValueOf(def));
        }
        break;
    case SettingKind::EditableList:
    case SettingKind::Text:
        SetText(def, std::move(value));
        break;
    case SettingKind::Constant:
        break;
    }
}

void SettingsModel::SetChecked(std::string_view control, bool checked) {
    SetFlag(OfKind(control, SettingKind::Flag, "a check box"), checked);
}

void SettingsModel::SetPosition(std::string_view control, int position) {
    const SettingDef& def = OfKind(control, SettingKind::Slider, "a slider");
    const int low = std::min(def.numbers.first, def.numbers.last);
    const int high = std::max(def.numbers.first, def.numbers.last);
    Slot(def) = std::to_string(std::clamp(position, low, high));
}

void SettingsModel::TakeStoredPassword(std::string_view control) {
    const SettingDef& def = OfKind(control, SettingKind::Password, "a password field");
    if (credentials_ == nullptr) {
        return;
    }
    if (auto stored = credentials_->ReadSecret(SettingDefs::KeyName(def))) {
        SetText(def, std::move(*stored));
    }
}

std::string& SettingsModel::Slot(const SettingDef& def) {
    ++revision_;
    return values_[static_cast<std::size_t>(def.line - 1)];
}

void SettingsModel::SetText(const SettingDef& def, std::string value) {
    // A one-line field: a line break would split the line in the settings file.
    std::replace(value.begin(), value.end(), '\r', ' ');
    std::replace(value.begin(), value.end(), '\n', ' ');
    if (value.empty()) {
        if (const auto replacement = EmptyTextReplacement(def.control)) {
            value = *replacement;
        }
    }
    Slot(def) = std::move(value);
}

void SettingsModel::SetFlag(const SettingDef& def, bool checked) {
    Slot(def) = checked ? "1" : "0";
    const bool coupling = std::find(kStirrerCouplings.begin(), kStirrerCouplings.end(), def.control) !=
                          kStirrerCouplings.end();
    if (!checked || !coupling) {
        return;
    }
    for (std::string_view other : kStirrerCouplings) {
        if (other != def.control) {
            Slot(SettingDefs::ByControl(other)) = "0";
        }
    }
}

} // namespace maischtakt
