#include "kbh/KbhNumber.h"

#include <charconv>

namespace maischtakt {

namespace {

constexpr int kGeneralDigits = 15;
// Room for the longest general form of 15 digits: sign, digits, point and
// a three-digit exponent.
constexpr std::size_t kLongestText = 32;

} // namespace

std::string GeneralNumber(double value) {
    char buffer[kLongestText];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, kGeneralDigits);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

} // namespace maischtakt
