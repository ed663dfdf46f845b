/*
 * Turns the emulator's command line into an EmulatorOptions value and builds the help text. A
 * table ties each numeric option to its limits and a setter. The parse loop looks a name up there,
 * takes the value from the same argument or the next one, and hands both to ApplyNumber, where a
 * non-empty result is an error. The host is the one text value and bypasses the table. The first
 * problem ends the parse, so a caller gets complete options, a help request or an error text.
 */
#include "kettle-emulator/EmulatorOptions.h"

#include <string_view>

#include "options/NumberOption.h"

namespace maischtakt {
namespace {

using EmulatorNumberOption = NumberOption<EmulatorOptions>;

std::int64_t Whole(double value) { return RoundToInteger(value); }
// The cast relies on the table's upper limit of 65535 for both port rows: uint16_t ends there, and
// converting a double whose whole part does not fit is undefined behaviour.
std::uint16_t Port(double value) { return static_cast<std::uint16_t>(value); }

// Ports and seconds are whole numbers.
const std::vector<EmulatorNumberOption>& NumberOptions() {
    // The limits carry rules of other code. Port 0 makes sense only for binding, so --out-port
    // starts at 0 and --in-port, a destination, at 1. Run divides by the speed, so it must stay
    // above 0: 0.1 gives ticks of 10000 ms, 10000 gives ticks of 0.1 ms. Tick counts up before it
    // compares, so the first second with a reading is 1, and --start, --pause and --stop begin
    // there. For --seconds and --watchdog, 0 means no limit and no watchdog.
    static const std::vector<EmulatorNumberOption> options = {
        {"--out-port", 0, 65535, [](EmulatorOptions& o, double v) { o.outPort = Port(v); }, true},
        {"--in-port", 1, 65535, [](EmulatorOptions& o, double v) { o.inPort = Port(v); }, true},
        {"--speed", 0.1, 10'000, [](EmulatorOptions& o, double v) { o.speed = v; }},
        {"--seconds", 0, 1e9, [](EmulatorOptions& o, double v) { o.seconds = Whole(v); }, true},
        {"--start", 1, 1e9, [](EmulatorOptions& o, double v) { o.startAt = Whole(v); }, true},
        {"--pause", 1, 1e9, [](EmulatorOptions& o, double v) { o.pauseAt = Whole(v); }, true},
        {"--stop", 1, 1e9, [](EmulatorOptions& o, double v) { o.stopAt = Whole(v); }, true},
        {"--sensor-error", 1, 1e9, [](EmulatorOptions& o, double v) { o.sensorErrorFrom = Whole(v); }, true},
        {"--malformed", 1, 1e9, [](EmulatorOptions& o, double v) { o.malformedAt = Whole(v); }, true},
        {"--watchdog", 0, 1e6, [](EmulatorOptions& o, double v) { o.watchdogSeconds = Whole(v); }, true},
        {"--volume", 0.5, 10'000, [](EmulatorOptions& o, double v) { o.kettle.volumeLitres = v; }},
        {"--power", 0, 1'000'000, [](EmulatorOptions& o, double v) { o.kettle.heaterPowerW = v; }},
        {"--start-temp", -50, 100, [](EmulatorOptions& o, double v) { o.kettle.startC = v; }},
        {"--ambient", -50, 100, [](EmulatorOptions& o, double v) { o.kettle.ambientC = v; }},
    };
    return options;
}

// Leaves options empty and help false; main tells an error from the other two results by exactly
// that.
EmulatorCommandLine::Parsed Failure(std::string message) {
    EmulatorCommandLine::Parsed parsed;
    parsed.error = std::move(message);
    return parsed;
}

} // namespace

// Arguments are read from left to right. A repeated option overwrites the earlier value, so
// "--speed 5 --speed 2" runs at 2. A help request ends the parse at once and ignores what follows,
// but an error in front of it is reported first.
EmulatorCommandLine::Parsed EmulatorCommandLine::Parse(const std::vector<std::string>& arguments) {
    EmulatorOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        auto [name, value] = SplitOption(arguments[i]);
        if (name == "--help" || name == "-h") {
            Parsed parsed;
            parsed.help = true;
            return parsed;
        }
        // A null pointer past the next check can only mean --host, and the branch that stores the
        // value relies on this.
        const EmulatorNumberOption* number = FindNumberOption(NumberOptions(), name);
        if (number == nullptr && name != "--host") {
            return Failure("unknown option " + name);
        }
        // The next argument is taken as it stands, even with a leading dash, which lets "--ambient
        // -5" give a negative temperature. Advancing i here keeps the loop from reading the value
        // as an option name.
        if (!value && i + 1 < arguments.size()) {
            value = arguments[++i];
        } else if (!value) {
            return Failure(name + " needs a value");
        }
        if (number == nullptr) {
            // The address is not checked at this point. SendTo accepts dotted IPv4 only and
            // reports anything else when a datagram is sent.
            options.host = *value;
        } else if (std::string error = ApplyNumber(*number, *value, options); !error.empty()) {
            return Failure(error);
        }
    }
    // Options are filled in only after every argument has passed, so a caller never sees half-read
    // ones.
    Parsed parsed;
    parsed.options = options;
    return parsed;
}

std::string EmulatorCommandLine::Help() {
    // The defaults printed from this object follow the initialisers in the structs. Those of
    // --speed and --seconds are written into the text and have to be changed there by hand.
    const EmulatorOptions d;
    return "Usage: kettle-emulator [--host ADDRESS] [--out-port PORT] [--in-port PORT]\n"
           "                       [--speed N] [--seconds N] [--start S] [--pause S] [--stop S]\n"
           "                       [--sensor-error S] [--malformed S] [--watchdog S]\n"
           "                       [--volume LITRES] [--power WATTS] [--start-temp C] [--ambient C]\n"
           "\n"
           "A controller device on UDP for brewing with Maischtakt without hardware. It\n"
           "listens for the program's 19-byte status datagram, heats the simulated kettle\n"
           "while the heater bit is on and cools it while the pump/cooling bit is on, and\n"
           "sends the probe's reading as \"T<temp>t\" once a second. Each second it prints\n"
           "the temperature, the outputs and the process state it last received.\n"
           "\n"
           "  --host ADDRESS     where the program runs (default " +
           d.host +
           ")\n"
           "  --out-port PORT    the program's OUT port, where its status arrives (default " +
           std::to_string(d.outPort) +
           ")\n"
           "  --in-port PORT     the program's IN port, where the readings go (default " +
           std::to_string(d.inPort) +
           ")\n"
           "  --speed N          the kettle's clock runs N times faster than the wall clock,\n"
           "                     readings included (default 1)\n"
           "  --seconds N        end after N seconds of the kettle's clock (default: run until Ctrl+C)\n"
           "  --start S          the reading of second S asks the program to start (\"s\")\n"
           "  --pause S          ... to pause (\"p\")\n"
           "  --stop S           ... to stop (\"e\")\n"
           "  --sensor-error S   from second S on the probe reports the sensor error -0.1\n"
           "  --malformed S      in second S malformed datagrams follow the reading\n"
           "  --watchdog S       the device's own watchdog: every output off after S seconds\n"
           "                     (of the wall clock) without a status datagram, as the\n"
           "                     firmware of a controller device should; 0: none (default " +
           std::to_string(d.watchdogSeconds) +
           ")\n"
           "  --volume LITRES    water in the kettle (default " +
           FormatFixed(d.kettle.volumeLitres, 0) +
           ")\n"
           "  --power WATTS      heater power (default " +
           FormatFixed(d.kettle.heaterPowerW, 0) +
           ")\n"
           "  --start-temp C     water temperature at the start (default " +
           FormatFixed(d.kettle.startC, 1) +
           ")\n"
           "  --ambient C        air around the kettle (default " +
           FormatFixed(d.kettle.ambientC, 1) + ")\n";
}

} // namespace maischtakt
