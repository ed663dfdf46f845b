#pragma once

namespace maischtakt {

class Timer;

// The hourly heating break for induction cookers that switch themselves off
// after long continuous operation: after each hour of uninterrupted heat
// demand the heater is held off for the 5 s of HendiBreakTimer.
class HendiBreak {
public:
    HendiBreak(Timer& hendiHourTimer, Timer& hendiBreakTimer)
        : hendiHourTimer_(hendiHourTimer), hendiBreakTimer_(hendiBreakTimer) {}

    // Starts the hour unless it already runs: arming a running interval
    // does not move the next break.
    void Arm();
    void Disarm();
    bool HendiBreakActive() const;

    // The hour is over: the break begins.
    void OnHendiHour();
    // The break is over: the next hour begins.
    void OnHendiBreakOver();

private:
    Timer& hendiHourTimer_;
    Timer& hendiBreakTimer_;
};

} // namespace maischtakt
