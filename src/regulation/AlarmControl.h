#pragma once

#include "core/BrewState.h"
#include "regulation/PulseTrain.h"

namespace maischtakt {

// The alarm output pulses while a brewer call waits for its OK or a
// supervision alarm holds the process, with the pulse and pause lengths the
// sequencer copies from their sliders (in 100 ms ticks). Inline: it steps on
// every 100 ms tick.
class AlarmControl {
public:
    explicit AlarmControl(BrewState& brew) : brew_(brew) {}

    void DecideAlarm() { demand_ = brew_.BrewerCallPending || brew_.AlarmHold; }
    void DriveAlarm() {
        int& alarm = brew_.Output(OutputChannel::Alarm);
        alarm = pulse_.Drive(demand_, brew_.AlarmPulseDuration, brew_.AlarmPauseDuration, alarm);
    }

    bool AlarmDemand() const { return demand_; }

private:
    BrewState& brew_;
    bool demand_ = false;
    PulseTrain pulse_;
};

} // namespace maischtakt
