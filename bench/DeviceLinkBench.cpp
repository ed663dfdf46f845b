// The controller device's traffic: one inbound datagram through the whole
// handler (sender check, three passes, log line, watchdog), and the build of
// the 19-byte status datagram that goes out once a second.
#include <benchmark/benchmark.h>

#include "devices/StatusDatagram.h"
#include "support/WindowlessProgram.h"

namespace maischtakt {
namespace {

// The brew session without a window, its device link configured.
struct LinkedForm : WindowlessProgram {
    LinkedForm() { session.Link().ConfigureUdp(); }
};

// A running brew that takes plausible readings, as a device sends them
// once a second; the message log is full, so every line also drops one.
void BM_InboundDatagram(benchmark::State& state) {
    LinkedForm linked;
    FakeUdpPort& udp = linked.udp;
    linked.PressStart();
    for (std::size_t i = 0; i < MessageLines::kMaxLines; ++i) {
        udp.Deliver("T65.3t", "192.168.178.40");
    }
    bool odd = false;
    for (auto _ : state) {
        udp.Deliver(odd ? "T65.4t" : "T65.3t", "192.168.178.40");
        odd = !odd;
    }
    benchmark::DoNotOptimize(linked.session.Brew().RawTemperature);
}
BENCHMARK(BM_InboundDatagram)->Unit(benchmark::kMicrosecond);

// A datagram of anyone else on the network, dropped at the door.
void BM_ForeignDatagram(benchmark::State& state) {
    LinkedForm linked;
    for (auto _ : state) {
        linked.udp.Deliver("T65.3s", "10.0.0.66");
    }
    benchmark::DoNotOptimize(linked.session.Brew().processState);
}
BENCHMARK(BM_ForeignDatagram)->Unit(benchmark::kMicrosecond);

void BM_StatusDatagramBuild(benchmark::State& state) {
    StatusDatagram status;
    status.outputs = {true, false, false, true};
    status.processState = ProcessState::Paused;
    status.setTemperature = 72;
    status.rawTemperature = 65.3L;
    status.extraFunctions[0] = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize(BuildStatusDatagram(status));
    }
}
BENCHMARK(BM_StatusDatagramBuild)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace maischtakt

BENCHMARK_MAIN();
