#pragma once

#include <string>

namespace maischtakt {

// A hop amount in grams with exactly one decimal, "." as separator whatever
// the locale (12 is "12.0").
std::string AmountText(double grams);

} // namespace maischtakt
