#include "text/AmountText.h"

#include <charconv>
#include <cmath>

namespace maischtakt {

namespace {

// Room for the longest fixed form with one decimal: a sign, the 309 integer
// digits of the largest double, the point and the decimal.
constexpr std::size_t kLongestText = 320;
// From here on a double has no tenths to round to, in grams.
constexpr double kNoTenthsBeyond = 1e15;

} // namespace

// Rounded in tenths first, so that 31.65 g, which a file holds as a binary
// a little below, shows as the 31.7 g the brewer typed.
std::string AmountText(double grams) {
    const double tenths = std::fabs(grams) < kNoTenthsBeyond ? std::round(grams * 10.0) / 10.0 : grams;
    char buffer[kLongestText];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, tenths, std::chars_format::fixed, 1);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

} // namespace maischtakt
