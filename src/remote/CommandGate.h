#pragma once

#include <cstdint>

namespace maischtakt {

// How many messages on the command topic are looked at: five at once, then
// one a second, so that a flood of commands can neither run the brew
// around nor fill the message log. The first message turned away in a
// flood says so; the next flood may say it again once the gate has filled
// up.
class CommandGate {
public:
    static constexpr double kBurst = 5;
    static constexpr double kPerSecond = 1;

    enum class Verdict {
        Pass,
        // The first turned away: report the flood once.
        FloodBegins,
        TurnedAway,
    };

    Verdict Admit(std::uint64_t nowMs);

private:
    double tokens_ = kBurst;
    std::uint64_t lastMs_ = 0;
    bool flooding_ = false;
};

} // namespace maischtakt
