/*
 * Turns the date and time cells of a log row into milliseconds. ThreeParts splits both cells by
 * the same strict pattern, and ParseLogTime then checks the calendar and clock ranges before it
 * does arithmetic on the numbers.
 */
#include "brewlog/LogTime.h"

#include <array>
#include <chrono>

namespace maischtakt {

namespace {

// Three numbers of one to maxDigits[i] digits each, separated by sep.
std::optional<std::array<int, 3>> ThreeParts(std::string_view text, char sep, const std::array<int, 3>& maxDigits) {
    std::array<int, 3> parts{};
    std::size_t i = 0;
    for (std::size_t part = 0; part < 3; ++part) {
        if (part > 0) {
            if (i >= text.size() || text[i] != sep) {
                return std::nullopt;
            }
            ++i;
        }
        int digits = 0;
        int value = 0;
        // The digit limit also keeps value far from overflowing an int. A surplus digit stays
        // unread and fails the following separator or end check, so "123.1.2024" gives nothing.
        while (i < text.size() && text[i] >= '0' && text[i] <= '9' && digits < maxDigits[part]) {
            value = value * 10 + (text[i] - '0');
            ++digits;
            ++i;
        }
        if (digits == 0) {
            return std::nullopt;
        }
        parts[part] = value;
    }
    if (i != text.size()) {
        return std::nullopt;
    }
    return parts;
}

} // namespace

std::optional<std::int64_t> ParseLogTime(std::string_view date, std::string_view time) {
    const auto d = ThreeParts(date, '.', {2, 2, 4});
    const auto t = ThreeParts(time, ':', {2, 2, 2});
    if (!d || !t) {
        return std::nullopt;
    }
    const auto& [day, month, year] = *d;
    const auto& [hour, minute, second] = *t;
    const std::chrono::year_month_day ymd{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                          std::chrono::day(static_cast<unsigned>(day))};
    // ok() rejects dates such as 31.2., which the conversion to sys_days would otherwise carry
    // into the next month.
    if (!ymd.ok() || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    const std::int64_t days = std::chrono::sys_days(ymd).time_since_epoch().count();
    // Days count from 1.1.1970: "2.1.1970" with "1:00:00" gives (1 * 24 + 1) * 60 * 60,000 =
    // 90,000,000.
    return ((days * 24 + hour) * 60 + minute) * 60'000LL + second * 1000LL;
}

} // namespace maischtakt
