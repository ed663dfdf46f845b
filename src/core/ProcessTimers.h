#pragma once

namespace maischtakt {

class Timer;

// The timers that starting, pausing and stopping a brew switch.
struct ProcessTimers {
    Timer& AusgabeTimer;
    Timer& LogTimer;
    Timer& LogUpdateTimer;
    Timer& HendiTimer;
    Timer& HendiBreakTimer;
    Timer& TimerTimer;
    // The sensor watchdog, started with every start and resume.
    Timer& SensorUeberwachungTimer;
};

} // namespace maischtakt
