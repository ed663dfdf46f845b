// The controller device's datagrams, through the whole inbound handler of a
// running program: sender check, the three reading passes, the message log
// and the watchdog.
#include "FuzzInput.h"
#include "support/WindowlessProgram.h"

namespace maischtakt {
namespace {

struct RunningProgram : WindowlessProgram {
    RunningProgram() {
        session.Link().ConfigureUdp();
        PressStart();
    }
};

} // namespace
} // namespace maischtakt

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace maischtakt;
    static RunningProgram program;
    // A sender inside the device's network (the standard address is its
    // broadcast address).
    program.udp.Deliver(fuzz::Bytes(data, size), "192.168.178.40");
    // Half a second of the program's timers after each datagram.
    program.scheduler.RunFor(program.clock, 500);
    program.dialogs.notices.clear();
    program.dialogs.questions.clear();
    program.udp.sent.clear();
    return 0;
}
