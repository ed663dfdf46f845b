#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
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

// The same syntax in extended precision: the parser of the temperature
// readings and of every setting that is added to, subtracted from or
// compared with a temperature, so both sides carry the same precision.
std::optional<long double> ParseExtendedDecimal(std::string_view text);

// Temperatures and the settings that meet them are decimals of a few places,
// whose binary forms may differ in their last bits although the decimals are
// equal (60.1 + 0.3 is not the nearest binary value to 60.4). Differences up
// to this, in K, count as equal: far above those rounding errors, far below
// anything a sensor resolves.
constexpr long double kDecimalTolerance = 1e-9L;

// a > b and a < b as the decimals they stand for; a >= b is !DecimalLess(a, b).
// Inline: the regulation compares temperatures several times every 100 ms.
constexpr bool DecimalGreater(long double a, long double b) { return a - b > kDecimalTolerance; }
constexpr bool DecimalLess(long double a, long double b) { return b - a > kDecimalTolerance; }

// Rounds to the nearest whole number, a half to the even neighbour
// (2.5 gives 2, 3.5 gives 4).
double RoundHalfEven(double value);
// The same as a 64-bit integer, saturated at its ends; a NaN gives 0.
// Inline: the ticks round several numbers each.
inline std::int64_t RoundToInteger(double value) {
    // Converting a value beyond 64 bits, or a NaN, would be undefined. A
    // value from 2^63 on, or below -2^63, rounds beyond them as well: the
    // doubles next to them are whole numbers.
    constexpr double kLimit = 9223372036854775808.0; // 2^63
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= kLimit) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (value < -kLimit) {
        return std::numeric_limits<std::int64_t>::min();
    }
    // The whole part towards zero and the fraction left over are both exact,
    // so no rounding mode enters and the floating-point environment, slow to
    // ask on every tick, need not be.
    const auto whole = static_cast<std::int64_t>(value);
    const double fraction = value - static_cast<double>(whole);
    const bool odd = whole % 2 != 0;
    if (fraction > 0.5 || (fraction == 0.5 && odd)) {
        return whole + 1;
    }
    if (fraction < -0.5 || (fraction == -0.5 && odd)) {
        return whole - 1;
    }
    return whole;
}

// Fixed notation with the given number of decimals: FormatFixed(1.5, 4) is "1.5000".
std::string FormatFixed(double value, int decimals);

} // namespace maischtakt
