#pragma once

#include "regulation/PulseTrain.h"

namespace maischtakt {

struct BrewState;

// The alarm output pulses while a brewer call waits for its OK or a
// supervision alarm holds the process, with the pulse and pause lengths the
// sequencer copies from their sliders (in 100 ms ticks).
class AlarmControl {
public:
    explicit AlarmControl(BrewState& brew) : brew_(brew) {}

    void DecideAlarm();
    void DriveAlarm();

    bool AlarmDemand() const { return demand_; }

private:
    BrewState& brew_;
    bool demand_ = false;
    PulseTrain pulse_;
};

} // namespace maischtakt
