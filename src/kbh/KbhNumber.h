#pragma once

#include <string>

namespace maischtakt {

// Numbers as the KBH page writes them, "." as separator whatever the locale.

// General form: at most 15 significant digits, no trailing zeros (63.0 is "63").
std::string GeneralNumber(double value);

} // namespace maischtakt
