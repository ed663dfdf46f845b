/*
 * Makes the topic prefix either from the kettle name or from typed text. ForKettle has an answer
 * for every name, since it replaces characters and falls back to a fixed level, while Usable
 * refuses text it cannot take.
 */
#include "settings/TopicPrefix.h"

#include <algorithm>
#include <array>
#include <utility>

#include "text/Blanks.h"
#include "text/ReplaceAll.h"

namespace maischtakt {
namespace {

constexpr std::string_view kRoot = "maischtakt/";
constexpr std::string_view kNamelessKettle = "kessel";

// The German capitals in UTF-8, which a byte-wise lower case leaves alone.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kUmlauts{
    {{"\u00C4", "\u00E4"}, {"\u00D6", "\u00F6"}, {"\u00DC", "\u00FC"}}};

std::string TopicLevel(std::string_view name) {
    std::string level(WithoutSurroundingBlanks(name));
    for (char& c : level) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        } else if (c == ' ' || c == '+' || c == '#' || c == '/') {
            // Surrounding blanks are gone by now, so " Sud/Haus 1 " becomes "sud-haus-1".
            c = '-';
        }
    }
    for (const auto& [capital, small] : kUmlauts) {
        level = ReplaceAll(level, capital, small);
    }
    return level;
}

} // namespace

std::string TopicPrefix::ForKettle(std::string_view kettleName) {
    std::string level = TopicLevel(kettleName);
    if (level.empty()) {
        level = kNamelessKettle;
    }
    std::string prefix = std::string(kRoot) + level + "/";
    // The limit counts bytes: 11 for the root and 1 for the slash leave 188 for the level. A
    // longer name is replaced whole, as cutting could split a UTF-8 character.
    if (prefix.size() > kMaxLength) {
        prefix = std::string(kRoot) + std::string(kNamelessKettle) + "/";
    }
    return prefix;
}

std::optional<std::string> TopicPrefix::Usable(std::string_view typed) {
    std::string prefix(WithoutSurroundingBlanks(typed));
    // Without the cast, the bytes of an umlaut would be negative where char is signed, and count
    // as control characters.
    const bool unusable = std::any_of(prefix.begin(), prefix.end(), [](char c) {
        return c == '+' || c == '#' || static_cast<unsigned char>(c) < 32 || c == '\x7F';
    });
    if (prefix.empty() || unusable) {
        return std::nullopt;
    }
    if (prefix.back() != '/') {
        prefix.push_back('/');
    }
    // Checked after the slash is added: 200 bytes typed without one make 201 and are refused.
    if (prefix.size() > kMaxLength) {
        return std::nullopt;
    }
    return prefix;
}

} // namespace maischtakt
