#pragma once

#include <cstdint>

namespace maischtakt {

// The on/off counting rule of the heater bands, the stirrer and the alarm, in
// 100 ms ticks. With on-ticks N and off-ticks F a period lasts N + F ticks:
// the output is on for N - 1 of them and off for F + 1. With F = 0 an output
// once on stays on; with N = 0 it is never switched on.
//
// Inline: three outputs step one every 100 ms.
class PulseTrain {
public:
    // One tick: returns the output for this tick. On the last tick of a
    // period the counter starts over and the output keeps its current value.
    int Step(std::int64_t onTicks, std::int64_t offTicks, int current) {
        ++counter_;
        if (counter_ < onTicks) {
            return 1;
        }
        if (counter_ < onTicks + offTicks) {
            return 0;
        }
        counter_ = 0;
        return current;
    }
    // A pulsed output for one tick: off without demand; with demand the
    // pulse train, started afresh whenever its on or off length changes.
    int Drive(bool demand, std::int64_t onTicks, std::int64_t offTicks, int current) {
        int output = 0;
        if (demand) {
            if (onTicks != lastOnTicks_ || offTicks != lastOffTicks_) {
                Reset();
            }
            output = Step(onTicks, offTicks, current);
        }
        lastOnTicks_ = onTicks;
        lastOffTicks_ = offTicks;
        return output;
    }
    // Starts a fresh period.
    void Reset() { counter_ = 0; }
    std::int64_t Counter() const { return counter_; }

private:
    std::int64_t counter_ = 0;
    std::int64_t lastOnTicks_ = 0;
    std::int64_t lastOffTicks_ = 0;
};

} // namespace maischtakt
