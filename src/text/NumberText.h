#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace maischtakt {

// Numbers as the program reads and writes them: "." as the decimal separator
// always, never the locale.

// A whole number: optional blanks before it, an optional sign, decimal digits,
// within 32 bits. Anything else is no number.
std::optional<std::int32_t> ParseInteger(std::string_view text);

// A decimal number with "." as separator: optional sign, digits with at most
// one point, optionally an exponent. Blanks around it are not accepted.
std::optional<double> ParseDecimal(std::string_view text);

// Rounds to the nearest whole number, a half to the even neighbour
// (2.5 gives 2, 3.5 gives 4).
double RoundHalfEven(double value);
std::int64_t RoundToInteger(double value);

// Fixed notation with the given number of decimals: FormatFixed(1.5, 4) is "1.5000".
std::string FormatFixed(double value, int decimals);

} // namespace maischtakt
