#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace maischtakt {

enum class ProcessState { Stopped, Running, Paused };

// The four outputs, in the order the status datagram and the pictures use.
enum class OutputChannel { Heater = 0, Stirrer = 1, Cooling = 2, Alarm = 3 };

constexpr std::size_t kHistorySamples = 120;
constexpr int kExtraFunctions = 10;
// Rest durations are whole minutes, the tick values milliseconds.
constexpr std::int64_t kMinuteMs = 60'000;
// How the brew state file and the debug page show a skip forward that waits
// for its tick: added to the pause total, it puts the rest's end far behind.
constexpr std::int64_t kRestEndRequestInPauseMs = -99'999'999;

// The shared state of a brew, owned by the main form for the whole run and
// touched on the window's thread only. Tick values are milliseconds of the
// program's clock in 64 bits: a 32-bit tick turns negative after 24.8 days
// of uptime and wraps after 49.7.
struct BrewState {
    ProcessState processState = ProcessState::Stopped;

    // Sequencer
    std::int32_t CurrentRest = 1; // row of the active rest
    // The schedule has run out, or a rest's time could not be read: the brew
    // stands past its last row until the stop that follows at once.
    bool ScheduleEnded = false;
    std::int32_t SetTemperature = 0; // whole °C
    bool RestTimerRunning = false;
    std::int64_t RestStartTick = 0;
    // Holding time that the waiting current rest has done beyond its
    // "Dauer" minus "Restzeit", ms: a resumed rest that waits again for its
    // temperature holds exactly what was left, not the whole minutes shown.
    std::int64_t CarriedHoldingMs = 0;
    std::int64_t PauseTotal = 0; // ms
    // Skip forward asked the holding rest to end on the next tick.
    bool RestEndRequested = false;
    std::int64_t PauseStartTick = 0;
    std::int64_t RestDurationMs = 0;
    std::int32_t RemainingMinutes = 0;
    bool BrewerCallPending = false;
    // °C every 500 ms, a ring: the next sample goes over the oldest, at
    // TemperatureHistoryNext, so a tick moves no samples.
    std::array<long double, kHistorySamples> TemperatureHistory{};
    std::size_t TemperatureHistoryNext = 0;
    long double TemperatureGradient = 0;                         // K over the history
    std::array<bool, kExtraFunctions + 1> ExtraFunctionActive{}; // index 1..10

    // Run control
    bool StopAcknowledged = false;
    bool TimedStartArmed = false;
    std::string BrewLogFileName;
    // Name of the current recipe: the file name without folder and
    // extension, "noname" for the standard recipe.
    std::string RecipeName = "noname";

    // Set by the device link and the supervision
    bool SensorErrorSeen = false;
    bool AlarmHold = false;
    long double HeatOffMinimum = 111; // °C
    long double HeatOnMaximum = 0;    // °C

    // Stirrer delays after heat demand begins and ends, in 100 ms ticks,
    // from the lists StirrerOnDelay and StirrerOffDelay
    int StirrerOnDelay = 0;
    int StirrerOffDelay = 0;

    // Alarm pulse parameters, copied from their sliders on every running tick
    int AlarmPulseDuration = 0;
    int AlarmPauseDuration = 0;

    // Temperatures in °C
    long double RawTemperature = 0;
    long double ActualTemperature = 0;
    bool SimulationMode = false;
    // Correction of the device reading: actual = raw × factor + offset
    long double TemperatureFactor = 1;
    long double TemperatureOffset = 0; // K

    // Output states, 0 or 1, indexed by OutputChannel
    std::array<int, 4> Outputs{};

    // The pause total as the brew state file and the debug page write it.
    std::int64_t PauseTotalAsWritten() const {
        return RestEndRequested ? PauseTotal + kRestEndRequestInPauseMs : PauseTotal;
    }
    int& Output(OutputChannel channel) { return Outputs[static_cast<std::size_t>(channel)]; }
    void SetAllOutputsOff() { Outputs.fill(0); }
};

} // namespace maischtakt
