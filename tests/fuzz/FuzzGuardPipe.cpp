// What the guard reads on its pipe, through the whole guard: messages cut,
// broken or out of order, then the pipe's end and the 30 s of switching off.
// Whatever it read, it sends nothing that switches on.
#include "FuzzInput.h"
#include "devices/ProgramGuard.h"
#include "devices/StatusDatagram.h"
#include "platform/FakeHttpPort.h"
#include "platform/FakeUdpPort.h"
#include "platform/Scheduler.h"
#include "platform/VirtualClock.h"

namespace maischtakt {
namespace {

bool SwitchesOn(const HttpRequest& request) {
    return request.url.find("%20On") != std::string::npos || request.body.find(">ON<") != std::string::npos;
}

} // namespace
} // namespace maischtakt

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace maischtakt;
    VirtualClock clock;
    Scheduler scheduler(clock);
    FakeUdpPort udp;
    FakeHttpPort http;
    bool finished = false;
    // The report goes nowhere: the plan names the report's file, and a
    // mutated plan would write into any file.
    ProgramGuard guard({scheduler, clock, udp, http, [](const std::string&) {},
                        [](const std::string&, const std::string&) {}, [&finished] { finished = true; }});
    const std::string_view bytes = fuzz::Bytes(data, size);
    guard.Receive(bytes.substr(0, size / 2));
    scheduler.RunFor(clock, 1000);
    guard.Receive(bytes.substr(size / 2));
    guard.EndOfInput();
    for (int second = 0; second <= 31 && !finished; ++second) {
        while (!http.open.empty()) {
            http.Answer(0, Failed{"keine Antwort"});
        }
        scheduler.RunFor(clock, 1000);
    }
    for (const FakeUdpPort::Sent& sent : udp.sent) {
        const auto status = ParseStatusDatagram(sent.bytes);
        if (!status || !(*status == StatusDatagram{})) {
            fuzz::RoundTripBroken();
        }
    }
    for (const HttpRequest& request : http.sent) {
        if (SwitchesOn(request)) {
            fuzz::RoundTripBroken();
        }
    }
    if (!finished) {
        fuzz::RoundTripBroken();
    }
    return 0;
}
