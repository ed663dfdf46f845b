/*
 * Counts milliseconds since construction as the difference of two coarse monotonic readings, so
 * setting the wall clock does not move the count.
 */
#include "platform/CoarseSystemClock.h"

#include <ctime>

namespace maischtakt {
namespace {

std::int64_t CoarseMonotonicMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return std::int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1'000'000;
}

} // namespace

CoarseSystemClock::CoarseSystemClock() : startMs_(CoarseMonotonicMs()) {}

std::uint64_t CoarseSystemClock::ElapsedMs() const {
    return static_cast<std::uint64_t>(CoarseMonotonicMs() - startMs_);
}

} // namespace maischtakt
