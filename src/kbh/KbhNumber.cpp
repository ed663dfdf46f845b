#include "kbh/KbhNumber.h"

#include <charconv>
#include <cmath>

namespace maischtakt {

namespace {

constexpr int kGeneralDigits = 15;

std::string Chars(double value, std::chars_format format, int precision) {
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision).ptr;
    return std::string(buffer, end);
}

} // namespace

std::string GeneralNumber(double value) { return Chars(value, std::chars_format::general, kGeneralDigits); }

// Rounded in tenths first, so that 31.65 g, which the file holds as a binary
// a little below, shows as the 31.7 g the brewer typed.
std::string AmountText(double grams) { return Chars(std::round(grams * 10.0) / 10.0, std::chars_format::fixed, 1); }

} // namespace maischtakt
