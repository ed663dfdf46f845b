#pragma once

#include <string>

namespace maischtakt {

// Numbers as the KBH page writes them, "." as separator whatever the locale.

// General form: at most 15 significant digits, no trailing zeros (63.0 is "63").
std::string GeneralNumber(double value);
// A hop amount in grams with exactly one decimal (12 is "12.0").
std::string AmountText(double grams);

} // namespace maischtakt
