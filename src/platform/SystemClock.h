#pragma once

#include <chrono>

#include "platform/Clock.h"

namespace maischtakt {

// The real clock: a steady counter from construction (program start) and the
// operating system's local time.
class SystemClock : public Clock {
public:
    SystemClock();
    std::uint64_t ElapsedMs() const override;
    DateTime Now() const override;

private:
    std::chrono::steady_clock::time_point start_;
};

} // namespace maischtakt
