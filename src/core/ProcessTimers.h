#pragma once

namespace maischtakt {

class Timer;

// The timers that starting, pausing and stopping a brew switch.
struct ProcessTimers {
    Timer& OutputTick;
    Timer& LogTick;
    Timer& LogUpdateTick;
    Timer& HendiHourTimer;
    Timer& HendiBreakTimer;
    Timer& TimedStartTimer;
    // The sensor watchdog, started with every start and resume.
    Timer& SensorWatchdog;
};

} // namespace maischtakt
