/*
 * Makes access keys from the system's random bytes and checks whether a text has the form of one.
 */
#include "settings/AccessKey.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "platform/SystemRandom.h"

namespace maischtakt {

Result<std::string> AccessKey::Generate() {
    // Two digits are written per byte, so 32 digits need 16 bytes.
    std::array<std::byte, kHexDigits / 2> bits{};
    if (const Result<void> filled = SystemRandom::Fill(bits); !filled) {
        return Failed{filled.Error()};
    }
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string key;
    key.reserve(kHexDigits);
    for (const std::byte b : bits) {
        const auto value = std::to_integer<unsigned>(b);
        // The high half goes first: 0xA7 becomes "a7".
        key.push_back(kDigits[value >> 4U]);
        key.push_back(kDigits[value & 0x0FU]);
    }
    return key;
}

// Checks the form only, not whether the key is the one in use. Upper-case digits are refused.
bool AccessKey::IsWellFormed(std::string_view key) {
    return key.size() == kHexDigits &&
           std::all_of(key.begin(), key.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

} // namespace maischtakt
