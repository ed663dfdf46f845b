#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/KettleModel.h"

namespace maischtakt {

// What the kettle emulator is asked to do. Times are seconds of the
// emulator's own clock, which runs speed times faster than the wall clock.
struct EmulatorOptions {
    std::string host = "127.0.0.1"; // where the program runs
    std::uint16_t outPort = 5000;   // the program sends its status here; 0: any free port
    std::uint16_t inPort = 5001;    // the program listens for readings here
    double speed = 1;
    std::int64_t seconds = 0; // 0: until interrupted
    // The reading of that second carries the command; none: never.
    std::optional<std::int64_t> startAt;
    std::optional<std::int64_t> pauseAt;
    std::optional<std::int64_t> stopAt;
    // From that second on the probe reports the sensor error -0.1.
    std::optional<std::int64_t> sensorErrorFrom;
    // In that second a set of malformed datagrams follows the reading.
    std::optional<std::int64_t> malformedAt;
    // The device's own watchdog: every output off after this many seconds
    // of the wall clock without a status datagram; 0: none.
    std::int64_t watchdogSeconds = 10;
    KettleParameters kettle;
};

// The command line of kettle-emulator.
class EmulatorCommandLine {
public:
    struct Parsed {
        std::optional<EmulatorOptions> options;
        bool help = false;
        std::string error; // set when neither options nor help
    };

    static Parsed Parse(const std::vector<std::string>& arguments);
    static std::string Help();
};

} // namespace maischtakt
