#pragma once

#include "platform/Clock.h"

namespace maischtakt {

// A clock set and advanced by hand: tests and the dry-run tool run whole brews
// on it in milliseconds. Wall-clock time moves together with the tick value.
class VirtualClock final : public Clock {
public:
    // The clock reads elapsedMs at the wall-clock time start.
    explicit VirtualClock(DateTime start = DateTime::FromCivil(2026, 1, 10, 8, 0, 0), std::uint64_t elapsedMs = 0)
        : start_(start.PlusMilliseconds(-static_cast<std::int64_t>(elapsedMs))), elapsed_(elapsedMs) {}

    std::uint64_t ElapsedMs() const override { return elapsed_; }
    DateTime Now() const override { return start_.PlusMilliseconds(static_cast<std::int64_t>(elapsed_)); }

    void Advance(std::uint64_t ms) { elapsed_ += ms; }
    void SetElapsed(std::uint64_t ms) { elapsed_ = ms; }

private:
    DateTime start_;
    std::uint64_t elapsed_;
};

} // namespace maischtakt
