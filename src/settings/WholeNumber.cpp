/*
 * Parses text to an int with std::from_chars, which takes a minus but no plus, hence the plus is
 * removed first.
 */
#include "settings/WholeNumber.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace maischtakt {

std::optional<int> WholeNumber::Parse(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    int value = 0;
    const auto* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // For too many digits, ptr still stands behind the last one, so "99999999999" passes here and
    // gives the largest int, while "12a" is refused.
    if (text.empty() || result.ptr != end) {
        return std::nullopt;
    }
    if (result.ec == std::errc::result_out_of_range) {
        return text.front() == '-' ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    if (result.ec != std::errc{}) {
        return std::nullopt;
    }
    return value;
}

} // namespace maischtakt
