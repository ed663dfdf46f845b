// The end-of-brew estimate's cost per sequencer tick: learning from the
// reading and laying out the schedule of eight rests from it.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>
#include <string>

#include "core/BrewEstimate.h"
#include "core/BrewState.h"
#include "core/RestTable.h"
#include "regulation/RegulationSettings.h"
#include "settings/SettingsModel.h"

namespace maischtakt {
namespace {

struct RestSpec {
    int temperature;
    int minutes;
    const char* type;
};

constexpr RestSpec kSchedule[] = {
    {45, 5, "Heizrast"},  {45, 15, "Heizrast"}, {57, 10, "Heizrast"}, {63, 40, "Heizrast"},
    {67, 30, "Heizrast"}, {72, 30, "Heizrast"}, {78, 10, "Heizrast"}, {99, 40, "Zeitrast"},
};
constexpr std::int64_t kTickMs = 500;

void FillTable(RestTable& table) {
    const int rests = static_cast<int>(std::size(kSchedule));
    table.SetRowCount(rests + 1);
    for (int r = 1; r <= rests; ++r) {
        table.InitRestDefaults(r, false);
        const RestSpec& spec = kSchedule[r - 1];
        table.SetCell(r, RestTable::Number, std::to_string(r));
        table.SetCell(r, RestTable::Temperature, std::to_string(spec.temperature));
        table.SetCell(r, RestTable::Duration, std::to_string(spec.minutes));
        table.SetCell(r, RestTable::Type, spec.type);
    }
}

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
    FillTable(table);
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
        estimate.Observe(tick);
    }
    for (auto _ : state) {
        Step(brew, tick);
        estimate.Observe(tick);
        benchmark::DoNotOptimize(estimate.EndMs());
        tick += kTickMs;
    }
}
BENCHMARK(BM_EstimatePerTick)->Unit(benchmark::kNanosecond);

} // namespace
} // namespace maischtakt

BENCHMARK_MAIN();
