/*
 * Reads whole and decimal numbers from text, rounds, and writes fixed notation. ParseInteger has
 * its own digit loop, while both decimal parsers go through DecimalAs, where IsDecimal settles the
 * syntax before from_chars computes the value. RoundHalfEven may switch the floating-point
 * rounding mode, but only until it returns.
 */
#include "text/NumberText.h"

#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace maischtakt {

std::optional<std::int32_t> ParseInteger(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ') {
        ++pos;
    }
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    // Catches empty text, blanks alone and a bare sign, which would otherwise come out as 0.
    if (pos == text.size()) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
        // The sign is not applied yet, so one above the maximum must pass: 2147483648 is valid as
        // -2147483648. Leaving the loop here also keeps a long row of digits from overflowing
        // value.
        if (value > static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1) {
            return std::nullopt;
        }
    }
    if (negative) {
        value = -value;
    }
    // Now that the sign is known, this refuses 2147483648 without a minus.
    if (value > std::numeric_limits<std::int32_t>::max() || value < std::numeric_limits<std::int32_t>::min()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

namespace {

// The decimal syntax: optional sign, digits with at most one point,
// optionally an exponent, nothing around it.
bool IsDecimal(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    std::size_t pos = 0;
    if (text[pos] == '+' || text[pos] == '-') {
        ++pos;
    }
    // Digits may stand on either side of the point, so "5." and ".5" pass, but "." alone does not.
    bool digits = false;
    bool point = false;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!digits) {
        return false;
    }
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        std::size_t exp = pos + 1;
        if (exp < text.size() && (text[exp] == '+' || text[exp] == '-')) {
            ++exp;
        }
        const std::size_t expDigits = exp;
        while (exp < text.size() && text[exp] >= '0' && text[exp] <= '9') {
            ++exp;
        }
        // An exponent needs a digit of its own: "1e" and "1e+" are refused.
        if (exp == expDigits) {
            return false;
        }
        pos = exp;
    }
    return pos == text.size();
}

// The nearest value of the type to the decimal, or none.
template <typename Floating>
std::optional<Floating> DecimalAs(std::string_view text) {
    // from_chars alone would also take "inf" and "nan", and it would stop at a foreign character
    // instead of refusing the text.
    if (!IsDecimal(text)) {
        return std::nullopt;
    }
    // from_chars does not take a leading '+'.
    const std::string_view number = text[0] == '+' ? text.substr(1) : text;
    Floating value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    // A value outside the type's range sets ec, so "1e999" as a double gives nothing rather than
    // infinity.
    if (result.ec != std::errc() || result.ptr != number.data() + number.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<double> ParseDecimal(std::string_view text) { return DecimalAs<double>(text); }

std::optional<long double> ParseExtendedDecimal(std::string_view text) { return DecimalAs<long double>(text); }

double RoundHalfEven(double value) {
    // nearbyint honours the current rounding mode, which is to-nearest-even
    // unless someone changed it; make sure for the duration of the call.
    const int previous = std::fegetround();
    if (previous != FE_TONEAREST) {
        std::fesetround(FE_TONEAREST);
    }
    const double rounded = std::nearbyint(value);
    // The caller's mode is put back, so that later arithmetic on this thread rounds as it did
    // before.
    if (previous != FE_TONEAREST) {
        std::fesetround(previous);
    }
    return rounded;
}

std::string FormatFixed(double value, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    return buf;
}

} // namespace maischtakt
