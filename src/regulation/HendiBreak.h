#pragma once

#include "platform/Timer.h"

namespace maischtakt {

// The hourly heating break for induction cookers that switch themselves off
// after long continuous operation: after each hour of uninterrupted heat
// demand the heater is held off for the 5 s of HendiBreakTimer.
//
// Inline: the heater arms, disarms and asks it on every 100 ms tick.
class HendiBreak {
public:
    HendiBreak(Timer& hendiHourTimer, Timer& hendiBreakTimer)
        : hendiHourTimer_(hendiHourTimer), hendiBreakTimer_(hendiBreakTimer) {}

    // Starts the hour unless it already runs: arming a running interval
    // does not move the next break. Both look at the timer first, as a timer
    // set to what it is changes nothing, and the heater arms or disarms on
    // every tick.
    void Arm() {
        if (!hendiHourTimer_.Enabled()) {
            hendiHourTimer_.SetEnabled(true);
        }
    }
    void Disarm() {
        if (hendiHourTimer_.Enabled()) {
            hendiHourTimer_.SetEnabled(false);
        }
    }
    bool HendiBreakActive() const { return hendiBreakTimer_.Enabled(); }

    // The hour is over: the break begins.
    void OnHendiHour() {
        hendiBreakTimer_.SetEnabled(true);
        hendiHourTimer_.SetEnabled(false);
    }
    // The break is over: the next hour begins.
    void OnHendiBreakOver() {
        hendiBreakTimer_.SetEnabled(false);
        hendiHourTimer_.SetEnabled(true);
    }

private:
    Timer& hendiHourTimer_;
    Timer& hendiBreakTimer_;
};

} // namespace maischtakt
