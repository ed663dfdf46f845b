// Any bytes as the reply of a Tasmota device or an Edimax plug, to the
// temperature poll and to every switch command: the first byte picks the
// HTTP status (200, 401, or no reply at all), the rest is the body.
#include <array>

#include "FuzzInput.h"
#include "support/WindowlessProgram.h"

namespace maischtakt {
namespace {

// Heater on a Tasmota relay and an Edimax plug; the temperature from the
// Tasmota device.
struct ProgramWithDevices : WindowlessProgram {
    ProgramWithDevices() {
        SettingsModel& settings = session.Settings();
        settings.SetValue(Setting::TemperatureSource, "Tasmota Device - Heizung");
        settings.SetChecked(Setting::UseTasmotaHeater, true);
        settings.SetValue(Setting::TasmotaHeaterAddress, "127.0.0.1:8");
        settings.SetChecked(Setting::UseEdimaxHeater, true);
        settings.SetValue(Setting::EdimaxHeaterAddress, "127.0.0.1:9");
        session.Link().ConfigureUdp();
    }
};

Result<HttpReply> ReplyOf(const std::uint8_t* data, std::size_t size) {
    constexpr std::array<int, 3> kStatuses{200, 401, 0};
    if (size == 0) {
        return Failed{""};
    }
    const int status = kStatuses[data[0] % kStatuses.size()];
    if (status == 0) {
        return Failed{"keine Antwort"};
    }
    return HttpReply{status, std::string(fuzz::Bytes(data + 1, size - 1))};
}

} // namespace
} // namespace maischtakt

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace maischtakt;
    static ProgramWithDevices program;
    const Result<HttpReply> reply = ReplyOf(data, size);
    // One temperature poll and some switch commands with their repeats.
    program.scheduler.RunFor(program.clock, 5000);
    // An answer may start the next request of a command (Digest after Basic).
    for (int round = 0; round < 8 && !program.http.open.empty(); ++round) {
        while (!program.http.open.empty()) {
            program.http.Answer(0, reply);
        }
    }
    program.http.sent.clear();
    program.udp.sent.clear();
    program.dialogs.notices.clear();
    program.dialogs.questions.clear();
    return 0;
}
