/*
 * Lets the C library place a local calendar time in the machine's time zone and reads the offset
 * valid at that instant, or gives 0 when the conversion fails.
 */
#include "platform/UtcOffset.h"

#include <ctime>

namespace maischtakt {

int UtcOffsetMinutesAt(const DateTime& local) {
    std::tm civil{};
    civil.tm_year = local.Year() - 1900;
    civil.tm_mon = local.Month() - 1;
    civil.tm_mday = local.Day();
    civil.tm_hour = local.Hour();
    civil.tm_min = local.Minute();
    civil.tm_sec = local.Second();
    civil.tm_isdst = -1; // the zone's rules say whether summer time holds
    const std::time_t instant = std::mktime(&civil);
    std::tm resolved{};
    if (instant == static_cast<std::time_t>(-1) || localtime_r(&instant, &resolved) == nullptr) {
        return 0;
    }
    // tm_gmtoff is in seconds east of UTC: 7200 gives 120.
    return static_cast<int>(resolved.tm_gmtoff / 60);
}

} // namespace maischtakt
