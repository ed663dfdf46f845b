#pragma once

#include <string>

namespace maischtakt {

// Each cell of a recipe file is one line: a line break (CR LF, CR or LF) in a
// text that comes from outside becomes one blank.
std::string SingleLine(const std::string& text);

} // namespace maischtakt
