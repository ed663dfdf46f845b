#include "regulation/KettleProfileLines.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "text/Cp1252.h"

namespace maischtakt {
namespace {

constexpr double kSmallest = 1e-4;

} // namespace

const std::string& KettleProfileLines::Line(std::size_t slot, std::string_view key,
                                            std::initializer_list<double> numbers) {
    if (slot >= kept_.size()) {
        kept_.resize(slot + 1);
    }
    Kept& kept = kept_[slot];
    // Numbers that compare equal print alike: a -0 prints as 0 below.
    if (kept.line.empty() || kept.key != key ||
        !std::equal(numbers.begin(), numbers.end(), kept.numbers.begin(), kept.numbers.end())) {
        kept.key = key;
        kept.numbers.assign(numbers);
        kept.line = Cp1252::FromUtf8(key).append(";").append(Numbers(numbers)).append("\r\n");
    }
    return kept.line;
}

// Only keys and text values hold letters beyond ASCII; converted on their
// own, they give the bytes the whole line converted at once would.
std::string KettleProfileLines::TextLine(std::string_view key, std::string_view value) {
    return Cp1252::FromUtf8(key).append(";").append(Cp1252::FromUtf8(value)).append("\r\n");
}

// Six significant digits say more than the readings' tenths do.
std::string KettleProfileLines::Numbers(std::initializer_list<double> values) {
    std::string text;
    for (double value : values) {
        // Nothing of a kettle is this small; the file holds no exponents.
        if (std::fabs(value) < kSmallest) {
            value = 0;
        }
        std::array<char, 32> digits{};
        const auto [end, error] =
            std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::general, 6);
        text.append(text.empty() ? "" : " ").append(digits.data(), error == std::errc() ? end : digits.data());
    }
    return text;
}

} // namespace maischtakt
