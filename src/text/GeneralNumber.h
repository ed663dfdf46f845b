#pragma once

#include <string>

namespace maischtakt {

// A number in the general form of the program's files: at most 15
// significant digits, "." as the decimal separator, no trailing zeros and no
// point when the value is whole (63, 63.5, 63.4375). Magnitudes below 0.00001
// or with more than 15 integer digits take the exponent form (1E-6, 1.5E20).
std::string FormatGeneral(long double value);

} // namespace maischtakt
