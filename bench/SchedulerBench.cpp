// The scheduler alone under the timers of a brew: a 100 ms step of virtual
// time fires the output tick, every fifth the process tick, every tenth the
// send tick, which re-arms itself and the sensor watchdog as a reading does.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "platform/Scheduler.h"
#include "platform/VirtualClock.h"

namespace maischtakt {
namespace {

constexpr std::uint64_t kStepMs = 100;
constexpr std::uint64_t kThreeHoursMs = 3 * 3'600'000;

void BM_ThreeHoursOfBrewTimers(benchmark::State& state) {
    for (auto _ : state) {
        VirtualClock clock;
        Scheduler scheduler(clock);
        std::uint64_t fired = 0;
        const auto count = [&fired] { ++fired; };
        scheduler.AddTimer("ProcessTick", 500, true, count);
        scheduler.AddTimer("OutputTick", 100, true, count);
        Timer& watchdog = scheduler.AddTimer("SensorWatchdog", 60'000, false, count);
        Timer* send = nullptr;
        send = &scheduler.AddTimer("SendTick", 1000, true, [&] {
            ++fired;
            send->SetEnabled(false);
            send->SetEnabled(true);
            watchdog.SetEnabled(false);
            watchdog.SetEnabled(true);
        });
        scheduler.AddTimer("LogTick", 5000, true, count);
        scheduler.AddTimer("LogUpdateTick", 30'000, true, count);
        scheduler.AddTimer("HendiHourTimer", 3'600'000, true, count);
        scheduler.AddTimer("ReadTasmota", 5000, true, count);
        for (const char* idle : {"HendiBreakTimer", "TimedStartTimer", "ExtendRepeat", "ShortenRepeat", "PidTick"}) {
            scheduler.AddTimer(idle, 200, false, count);
        }
        for (std::uint64_t ms = 0; ms < kThreeHoursMs; ms += kStepMs) {
            scheduler.RunFor(clock, kStepMs);
        }
        benchmark::DoNotOptimize(fired);
    }
}
BENCHMARK(BM_ThreeHoursOfBrewTimers)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace maischtakt

BENCHMARK_MAIN();
