/*
 * Writes a number in two steps: ToDecimal has to_chars round it once and splits the text into
 * sign, digits and exponent, then Fixed or Exponent only places the point. FormatGeneral chooses
 * between the two by the exponent. It answers zero, infinities and NaN itself, because ToDecimal
 * relies on finding an "e" in the text.
 */
#include "text/GeneralNumber.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace maischtakt {

namespace {

constexpr int kSignificantDigits = 15;
constexpr int kSmallestFixedExponent = -5;

struct Decimal {
    bool negative = false;
    std::string digits; // significant digits without trailing zeros, never empty
    int exponent = 0;   // of the first digit: value = 0.d1d2... * 10^(exponent + 1)
};

// Rounded to 15 significant digits by the standard library, which neither
// knows a locale nor loses a digit of the long double.
Decimal ToDecimal(long double value) {
    char buffer[64];
    // The precision counts the digits after the point, so 14 gives 15 together with the one before
    // it.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, kSignificantDigits - 1);
    const std::string text(buffer, result.ptr);
    Decimal d;
    std::size_t i = 0;
    if (text[i] == '-') {
        d.negative = true;
        ++i;
    }
    const std::size_t e = text.find('e');
    for (; i < e; ++i) {
        if (text[i] != '.') {
            d.digits += text[i];
        }
    }
    // atoi takes the sign and the leading zero after the "e": "+01" gives 1.
    d.exponent = std::atoi(text.c_str() + e + 1);
    while (d.digits.size() > 1 && d.digits.back() == '0') {
        d.digits.pop_back();
    }
    return d;
}

// Digits "5" with exponent -3 give 0.005, "12" with 3 gives 1200, and "634375" with 1 gives
// 63.4375.
std::string Fixed(const Decimal& d) {
    const int count = static_cast<int>(d.digits.size());
    if (d.exponent < 0) {
        return "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
    }
    if (count <= d.exponent + 1) {
        return d.digits + std::string(static_cast<std::size_t>(d.exponent + 1 - count), '0');
    }
    const auto point = static_cast<std::size_t>(d.exponent + 1);
    return d.digits.substr(0, point) + "." + d.digits.substr(point);
}

std::string Exponent(const Decimal& d) {
    std::string text = d.digits.substr(0, 1);
    if (d.digits.size() > 1) {
        text += "." + d.digits.substr(1);
    }
    return text + "E" + std::to_string(d.exponent);
}

} // namespace

std::string FormatGeneral(long double value) {
    // Negative zero equals 0 too, so it is written without its sign.
    if (value == 0 || !std::isfinite(value)) {
        return value == 0 ? "0" : (std::isnan(value) ? "NAN" : (value < 0 ? "-INF" : "INF"));
    }
    const Decimal d = ToDecimal(value);
    // Tested on the rounded exponent: 999999999999999.9 has 15 integer digits but rounds up to
    // exponent 15, and so becomes 1E15.
    const bool fixed = d.exponent >= kSmallestFixedExponent && d.exponent < kSignificantDigits;
    return (d.negative ? "-" : "") + (fixed ? Fixed(d) : Exponent(d));
}

} // namespace maischtakt
