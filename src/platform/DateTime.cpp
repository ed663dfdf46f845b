/*
 * Converts between calendar fields and one signed millisecond count. Each getter works its field
 * out afresh from that count: the date fields through CivilDay, the time fields through
 * TimeOfDayMs, which is what DatePart leaves over. The formatters are built on the getters, so
 * nothing but the count is stored.
 */
#include "platform/DateTime.h"

#include <chrono>
#include <cstdio>

namespace maischtakt {

namespace {

// Rounds down where C++ division rounds toward zero, so times before 1970 land on the right day:
// for -1 ms the quotient 0 becomes -1, which is 31.12.1969 with 86,399,999 ms since midnight.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) {
        --q;
    }
    return q;
}

std::chrono::year_month_day CivilDay(std::int64_t ms) {
    const auto days = std::chrono::sys_days(std::chrono::days(FloorDiv(ms, kMillisecondsPerDay)));
    return std::chrono::year_month_day(days);
}

std::string TwoDigits(int v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

} // namespace

// A day past the month's end runs on, 31 April giving 1 May, but the month must be 1 to 12. The LL
// factors keep the sum in 64 bits.
DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    const std::chrono::year_month_day ymd{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                          std::chrono::day(static_cast<unsigned>(day))};
    const std::int64_t days = std::chrono::sys_days(ymd).time_since_epoch().count();
    return DateTime(days * kMillisecondsPerDay + ((hour * 60LL + minute) * 60LL + second) * 1000LL + millisecond);
}

int DateTime::Year() const { return static_cast<int>(CivilDay(ms_).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CivilDay(ms_).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CivilDay(ms_).day())); }
int DateTime::Hour() const { return static_cast<int>(TimeOfDayMs() / 3'600'000); }
// At 13:45:10 the day has run 49,510,000 ms, that is 825 whole minutes, and 825 % 60 is 45.
int DateTime::Minute() const { return static_cast<int>(TimeOfDayMs() / 60'000 % 60); }
int DateTime::Second() const { return static_cast<int>(TimeOfDayMs() / 1000 % 60); }
int DateTime::Millisecond() const { return static_cast<int>(TimeOfDayMs() % 1000); }

DateTime DateTime::DatePart() const { return DateTime(FloorDiv(ms_, kMillisecondsPerDay) * kMillisecondsPerDay); }

std::int64_t DateTime::TimeOfDayMs() const { return ms_ - DatePart().ms_; }

DateTime DateTime::WithTimeOf(const DateTime& other) const { return DateTime(DatePart().ms_ + other.TimeOfDayMs()); }

std::string DateTime::FormatDate() const {
    return TwoDigits(Day()) + "." + TwoDigits(Month()) + "." + std::to_string(Year());
}

std::string DateTime::FormatTime() const {
    return TwoDigits(Hour()) + ":" + TwoDigits(Minute()) + ":" + TwoDigits(Second());
}

std::string DateTime::FormatDateTime() const { return FormatDate() + " " + FormatTime(); }

std::string DateTime::FormatCompact() const {
    return TwoDigits(Day()) + TwoDigits(Month()) + std::to_string(Year()) + TwoDigits(Hour()) + TwoDigits(Minute()) +
           TwoDigits(Second());
}

} // namespace maischtakt
