#pragma once

#include <cstdint>
#include <string>

namespace maischtakt {

// A local calendar date and time with millisecond resolution. Held as
// milliseconds since 1970-01-01 00:00:00 local time, so that differences are
// plain arithmetic and no time zone enters the program's own reasoning.
class DateTime {
public:
    DateTime() = default;
    static DateTime FromMilliseconds(std::int64_t ms) { return DateTime(ms); }
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0);

    std::int64_t Milliseconds() const { return ms_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;

    // Midnight of the same day, and the time since midnight in milliseconds.
    DateTime DatePart() const;
    std::int64_t TimeOfDayMs() const;
    // This day's date with another value's time of day.
    DateTime WithTimeOf(const DateTime& other) const;

    DateTime PlusMilliseconds(std::int64_t ms) const { return DateTime(ms_ + ms); }

    // "dd.mm.yyyy hh:nn:ss"
    std::string FormatDateTime() const;
    // "ddmmyyyyhhnnss", as in brew log file names
    std::string FormatCompact() const;
    // "hh:nn:ss"
    std::string FormatTime() const;
    // "dd.mm.yyyy"
    std::string FormatDate() const;

    friend bool operator==(const DateTime&, const DateTime&) = default;
    friend auto operator<=>(const DateTime&, const DateTime&) = default;

private:
    explicit DateTime(std::int64_t ms) : ms_(ms) {}
    std::int64_t ms_ = 0;
};

constexpr std::int64_t kMillisecondsPerDay = 86'400'000;

} // namespace maischtakt
