#pragma once

#include <cstdint>

namespace maischtakt {

// The wait before the next attempt to reach the broker: 1 s after the first
// failure, twice as long after each further one, never longer than 60 s.
class ReconnectDelay {
public:
    static constexpr std::uint32_t kFirstMs = 1000;
    static constexpr std::uint32_t kLongestMs = 60'000;

    // The wait after one more failure, in ms.
    std::uint32_t Next();
    // A connection held: the next failure waits the first delay again.
    void Reset() { nextMs_ = kFirstMs; }

private:
    std::uint32_t nextMs_ = kFirstMs;
};

} // namespace maischtakt
