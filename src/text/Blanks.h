#pragma once

#include <string_view>

namespace maischtakt {

// The text without the blanks, tabs and line ends around it.
std::string_view WithoutSurroundingBlanks(std::string_view text);

} // namespace maischtakt
