/*
 * Counts ticks through an on phase and an off phase, and starts the count over when the lengths
 * change under demand.
 */
#include "regulation/PulseTrain.h"

namespace maischtakt {

int PulseTrain::Step(std::int64_t onTicks, std::int64_t offTicks, int current) {
    ++counter_;
    if (counter_ < onTicks) {
        return 1;
    }
    if (counter_ < onTicks + offTicks) {
        return 0;
    }
    // With 3 on-ticks and 2 off-ticks the calls give 1, 1, 0, 0 and then current.
    counter_ = 0;
    return current;
}

int PulseTrain::Drive(bool demand, std::int64_t onTicks, std::int64_t offTicks, int current) {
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

} // namespace maischtakt
