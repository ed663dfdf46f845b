#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "settings/SettingDef.h"

namespace maischtakt {

// The table of all settings in file order, with their kinds, controls,
// entries, ranges and initial values.
class SettingDefs {
public:
    static constexpr std::size_t Count = kSettingCount;
    static_assert(Count == 101, "the settings file has 101 lines");
    static constexpr int PasswordFirstLine = 45;
    static constexpr int PasswordLastLine = 48;

    static std::span<const SettingDef> All();
    static const SettingDef& Of(Setting setting);
    // line is 1-based; throws std::out_of_range outside 1..Count.
    static const SettingDef& ByLine(int line);
    // For the places that meet control names as text (the settings pages'
    // widgets): nullptr when no setting has that control.
    static const SettingDef* FindByControl(std::string_view control);

    // The key without its trailing ';', as the credential store files a password.
    static std::string_view KeyName(const SettingDef& def);

    // The entries a list offers, in display order.
    static std::vector<std::string> Entries(const SettingDef& def);
    // Index of the entry whose text equals text regardless of letter case.
    static std::optional<std::size_t> FindEntry(const SettingDef& def, std::string_view text);
    static std::string EntryText(const SettingDef& def, std::size_t index);
};

} // namespace maischtakt
