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

    // The tick value as the sequencer and the debug page see it: unsigned
    // 32 bit. Counting from program start keeps it far from wrapping for
    // weeks of uptime.
    std::uint32_t TickMs() const { return static_cast<std::uint32_t>(ElapsedMs()); }
};

} // namespace maischtakt
