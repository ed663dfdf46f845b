#include "regulation/AlarmControl.h"

#include "core/BrewState.h"

namespace maischtakt {

void AlarmControl::DecideAlarm() { demand_ = brew_.BrewerCallPending || brew_.AlarmHold; }

void AlarmControl::DriveAlarm() {
    const int on = brew_.AlarmPulseDuration;
    const int off = brew_.AlarmPauseDuration;
    int& alarm = brew_.Output(OutputChannel::Alarm);
    if (demand_) {
        if (on != previousOnTicks_ || off != previousOffTicks_) {
            pulse_.Reset();
        }
        alarm = pulse_.Step(on, off, alarm);
    } else {
        alarm = 0;
    }
    previousOnTicks_ = on;
    previousOffTicks_ = off;
}

} // namespace maischtakt
