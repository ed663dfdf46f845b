#pragma once

namespace maischtakt {

class Timer;

// The hourly heating break for induction cookers that switch themselves off
// after long continuous operation: after each hour of uninterrupted heat
// demand the heater is held off for the 5 s of HendiBreakTimer.
class HendiBreak {
public:
    HendiBreak(Timer& hendiTimer, Timer& hendiBreakTimer)
        : hendiTimer_(hendiTimer), hendiBreakTimer_(hendiBreakTimer) {}

    // Starts the hour unless it already runs: arming a running interval
    // does not move the next break.
    void Arm();
    void Disarm();
    bool HendiBreakActive() const;

    // The hour is over: the break begins.
    void HendiTimerTimer();
    // The break is over: the next hour begins.
    void HendiBreakTimerTimer();

private:
    Timer& hendiTimer_;
    Timer& hendiBreakTimer_;
};

} // namespace maischtakt
