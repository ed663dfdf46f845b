// Speed of the output regulation: one 100 ms regulation tick, and a whole
// brew of three hours' holding time in the dry run on the kettle model.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <iterator>
#include <string>

#include "core/RecipeFile.h"
#include "core/RestTable.h"
#include "maischtakt-sim/DryRun.h"
#include "maischtakt-sim/TempInstallDir.h"
#include "session/HeadlessSession.h"
#include "support/FakePorts.h"
#include "window/MessageLines.h"

namespace maischtakt {
namespace {

// A tick in pulse band 2 just below the set temperature: every setting of
// the heater, the stirrer and the supervision is read.
void BM_RegulationTick(benchmark::State& state, const char* regulator) {
    TempInstallDir dir;
    FakePorts ports;
    MessageLines messages;
    HeadlessSession headless(ports.clock, ports.scheduler, ports.dialogs, ports.credentials, ports.udp, ports.sound,
                             ports.http, messages, dir.Path(), ports.clock);
    BrewSession& session = headless.Session();
    session.Settings().SetChecked(Setting::WriteBrewLog, false);
    session.Settings().SetValue(Setting::Regulator, regulator);
    session.Table().InitRestDefaults(1, false);
    BrewState& brew = session.Brew();
    session.KettleThermometer().TakeReading(62);
    session.Run().StartProcess();
    session.FollowBrew();
    brew.SetTemperature = 63;
    OutputRegulation& regulation = session.Regulation();
    for (auto _ : state) {
        regulation.OnOutputTick();
        benchmark::DoNotOptimize(brew.Outputs);
    }
}
BENCHMARK_CAPTURE(BM_RegulationTick, manual, "Manuell Parametrierung");
BENCHMARK_CAPTURE(BM_RegulationTick, pid, "PID-Kontroller");

struct PlannedRest {
    const char* name;
    int temperature;
    int minutes;
};

// Eight rests, three hours of holding time in all, the last one boiling.
constexpr PlannedRest kSchedule[] = {
    {"Einmaischen", 45, 5}, {"Weizenrast", 45, 15},   {"Eiweißrast", 57, 10}, {"Maltoserast", 63, 40},
    {"Kombirast", 67, 30},  {"Verzuckerung", 72, 30}, {"Abmaischen", 78, 10}, {"Kochen", 99, 40},
};

std::filesystem::path WriteSchedule(const std::filesystem::path& dir) {
    RestTable table;
    const int rests = static_cast<int>(std::size(kSchedule));
    table.SetRowCount(rests + 1);
    for (int r = 1; r <= rests; ++r) {
        const PlannedRest& rest = kSchedule[r - 1];
        table.InitRestDefaults(r, false);
        table.SetCell(r, RestTable::Number, std::to_string(r));
        table.SetCell(r, RestTable::Name, rest.name);
        table.SetCell(r, RestTable::Temperature, std::to_string(rest.temperature));
        table.SetCell(r, RestTable::Duration, std::to_string(rest.minutes));
    }
    const std::filesystem::path recipe = dir / "Rezepte" / "bench.rzt";
    // A recipe that cannot be written ends the dry run as a damaged one.
    static_cast<void>(RecipeFile::WriteRecipeFile(recipe, table));
    return recipe;
}

void BM_SimulatedBrew(benchmark::State& state) {
    TempInstallDir dir;
    SimOptions options;
    options.recipe = WriteSchedule(dir.Path());
    double simulatedHours = 0;
    std::chrono::duration<double, std::milli> wall{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const DryRunResult result = DryRun(options).Run(nullptr);
        wall += std::chrono::steady_clock::now() - start;
        if (result.outcome != DryRunOutcome::Finished) {
            state.SkipWithError(result.message.c_str());
            return;
        }
        simulatedHours += static_cast<double>(result.endMs) / 3'600'000.0;
    }
    state.counters["sim_hours"] = simulatedHours / static_cast<double>(state.iterations());
    state.counters["wall_ms_per_sim_hour"] = wall.count() / simulatedHours;
}
BENCHMARK(BM_SimulatedBrew)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace maischtakt

BENCHMARK_MAIN();
