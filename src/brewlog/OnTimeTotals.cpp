/*
 * Formats millisecond totals as text, with FormatDuration supplying each duration that Text places
 * in the notice.
 */
#include "brewlog/OnTimeTotals.h"

#include <cstdio>

namespace maischtakt {

std::string FormatDuration(std::int64_t ms) {
    if (ms < 0) {
        // The sign is taken off first, so that the divisions and remainders below work on a
        // positive number: -1,500 becomes "-00:00:01".
        return "-" + FormatDuration(-ms);
    }
    // Part seconds are cut off, not rounded: 1,999 ms reads "00:00:01".
    const std::int64_t seconds = ms / 1000;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

std::string OnTimeTotals::Text() const {
    return "Einschaltzeiten (hh:mm:ss):\r"
           "\r"
           "Heizung: \t\t" +
           FormatDuration(outputs[0]) +
           "\r"
           "Rührwerk: \t\t" +
           FormatDuration(outputs[1]) +
           "\r"
           "Kühlung: \t\t" +
           FormatDuration(outputs[2]) +
           "\r"
           "Alarm:      \t\t" +
           FormatDuration(outputs[3]) +
           "\r"
           "\r"
           "Gesamt:     \t\t" +
           FormatDuration(whole);
}

} // namespace maischtakt
