// Wall time of whole brews on the virtual clock: the sequencer's 500 ms tick,
// the 100 ms regulation timer and the 1 s send tick run as in the program.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <algorithm>
#include <chrono>

#include "EightRests.h"
#include "core/RestTable.h"
#include "platform/SystemClock.h"
#include "session/HeadlessSession.h"
#include "support/FakePorts.h"
#include "window/MessageLines.h"

namespace maischtakt {
namespace {

void BM_ThreeHourSchedule(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "maischtakt-bench";
    std::filesystem::create_directories(dir / "log");
    std::filesystem::create_directories(dir / "Setup");
    double simulatedHours = 0;
    const auto wallStart = std::chrono::steady_clock::now();
    for (auto _ : state) {
        FakePorts ports;
        // The settings file is looked at once a second of the wall clock, as
        // in the dry run.
        const SystemClock diskClock;
        MessageLines messages;
        HeadlessSession headless(ports.clock, ports.scheduler, ports.dialogs, ports.credentials, ports.udp, ports.sound,
                                 ports.http, messages, dir, diskClock);
        BrewSession& session = headless.Session();
        session.Settings().SetChecked(Setting::WriteBrewLog, false);
        // The sequencing and regulation, not the disk: at the kettle the
        // brew state file is written every 10 s of real time.
        session.StateKeeper().SetKeeping(false);
        session.Link().ConfigureUdp();
        // Its readings come straight from the kettle below, without a device
        // to feed the sensor watchdog.
        session.Settings().SetChecked(Setting::SuperviseSensor, false);
        FillEightRests(session.Table());
        session.Run().StartProcess();
        session.FollowBrew();
        // The kettle follows the set temperature closely, a degree per minute.
        const std::uint64_t start = ports.clock.ElapsedMs();
        while (session.Brew().processState == ProcessState::Running) {
            BrewState& brew = session.Brew();
            const long double target = brew.SetTemperature;
            const long double kettle = brew.RawTemperature;
            session.KettleThermometer().TakeReading(kettle + std::clamp(target - kettle, -1.0L / 6, 1.0L / 6));
            ports.scheduler.RunFor(ports.clock, 10'000);
        }
        simulatedHours += static_cast<double>(ports.clock.ElapsedMs() - start) / 3'600'000.0;
        benchmark::DoNotOptimize(session.Table().RowCount());
    }
    const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - wallStart;
    state.counters["sim_hours"] = simulatedHours / static_cast<double>(state.iterations());
    state.counters["wall_ms_per_sim_hour"] = wall.count() / simulatedHours;
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ThreeHourSchedule)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace maischtakt

BENCHMARK_MAIN();
