/*
 * Stores whether the alarm is wanted, then pulses its output accordingly; DriveAlarm uses the
 * demand that the last DecideAlarm left.
 */
#include "regulation/AlarmControl.h"

#include "core/BrewState.h"

namespace maischtakt {

void AlarmControl::DecideAlarm() { demand_ = brew_.BrewerCallPending || brew_.AlarmHold; }

void AlarmControl::DriveAlarm() {
    const int on = brew_.AlarmPulseDuration;
    const int off = brew_.AlarmPauseDuration;
    int& alarm = brew_.Output(OutputChannel::Alarm);
    alarm = pulse_.Drive(demand_, on, off, alarm);
}

} // namespace maischtakt
