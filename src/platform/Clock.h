#pragma once

#include <cstdint>

#include "platform/DateTime.h"

namespace maischtakt {

// The program's sense of time: a monotonic millisecond count from program
// start and the local wall-clock date and time.
class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since program start; never goes backwards.
    virtual std::uint64_t ElapsedMs() const = 0;
    virtual DateTime Now() const = 0;

    // The tick value of the sequencer's time arithmetic: milliseconds since
    // program start, signed 64 bit, so that differences of tick values stay
    // right at any uptime and may go below zero.
    std::int64_t TickMs() const { return static_cast<std::int64_t>(ElapsedMs()); }
};

} // namespace maischtakt
