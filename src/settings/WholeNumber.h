#pragma once

#include <optional>
#include <string_view>

namespace maischtakt {

// A whole number as the settings file writes it: an optional sign, then
// decimal digits and nothing else. Digits beyond 32 bits give the nearest
// end of int, so a range the caller limits it to still gets its nearest end.
class WholeNumber {
public:
    static std::optional<int> Parse(std::string_view text);
};

} // namespace maischtakt
