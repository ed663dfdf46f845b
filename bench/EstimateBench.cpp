// The end-of-brew estimate's cost per sequencer tick: learning from the
// reading and laying out the schedule of eight rests from it.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "EightRests.h"
#include "core/BrewState.h"
#include "core/RestTable.h"
#include "regulation/BrewEstimate.h"
#include "regulation/RegulationSettings.h"
#include "settings/SettingsModel.h"

namespace maischtakt {
namespace {

constexpr std::int64_t kTickMs = 500;

// One reading: heating at 1.5 K/min toward 45 °C, then holding it, the heater
// pulsing 5 s on and 5 s off with a loss of 0.3 K/min between.
void Step(BrewState& brew, std::int64_t tickMs) {
    const bool heating = brew.ActualTemperature < 45;
    const bool on = heating || (tickMs / 5000) % 2 == 0;
    brew.Output(OutputChannel::Heater) = on ? 1 : 0;
    brew.ActualTemperature += (heating ? 1.5L : (on ? 0.3L : -0.3L)) * kTickMs / 60'000;
}

void BM_EstimatePerTick(benchmark::State& state) {
    RestTable table;
    FillEightRests(table);
    SettingsModel model;
    const RegulationSettings settings(model);
    BrewState brew;
    brew.processState = ProcessState::Running;
    brew.CurrentRest = 2;
    brew.ActualTemperature = 20;
    BrewEstimate estimate(table, brew, settings);
    estimate.Begin();
    std::int64_t tick = 0;
    // Half an hour of readings first, so that the rates are learned and
    // every rest ahead is laid out.
    for (; tick < 30 * 60'000; tick += kTickMs) {
        Step(brew, tick);
        estimate.Observe(tick, brew.ActualTemperature < 45);
    }
    for (auto _ : state) {
        Step(brew, tick);
        estimate.Observe(tick, brew.ActualTemperature < 45);
        benchmark::DoNotOptimize(estimate.EndMs());
        tick += kTickMs;
    }
}
BENCHMARK(BM_EstimatePerTick)->Unit(benchmark::kNanosecond);

} // namespace
} // namespace maischtakt

BENCHMARK_MAIN();
