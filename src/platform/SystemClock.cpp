/*
 * Serves two independent times: milliseconds counted on the steady clock, which a change of the
 * system time does not move, and the local calendar time, which follows such a change.
 */
#include "platform/SystemClock.h"

#include <ctime>

namespace maischtakt {

SystemClock::SystemClock() : start_(std::chrono::steady_clock::now()) {}

std::uint64_t SystemClock::ElapsedMs() const {
    const auto elapsed = std::chrono::steady_clock::now() - start_;
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

DateTime SystemClock::Now() const {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // The time_t holds whole seconds, so the milliseconds come from the same reading: 12345 ms
    // since the epoch leave 345.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    return DateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                               local.tm_sec, static_cast<int>(ms));
}

} // namespace maischtakt
