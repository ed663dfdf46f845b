#pragma once

#include <string>
#include <string_view>

namespace maischtakt {

// The text with every occurrence of from, left to right and not
// overlapping, replaced by to. from must not be empty.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

} // namespace maischtakt
