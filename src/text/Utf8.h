#pragma once

#include <cstddef>
#include <string_view>

namespace maischtakt {

class Utf8 {
public:
    // Decodes one sequence at text[pos]; returns its length, or 0 when the
    // bytes there are not a valid sequence (overlong forms, surrogates and
    // values beyond Unicode included).
    static std::size_t Decode(std::string_view text, std::size_t pos, char32_t& cp);
    static bool IsValid(std::string_view text);
};

} // namespace maischtakt
