#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <vector>

#include "maischtakt-sim/TimelineEntry.h"

namespace maischtakt {

struct BrewState;

// The CSV trace of a dry run: a line whenever an output or the current rest
// changes or an event happens (one line per event), and one every simulated
// second otherwise.
class TraceWriter {
public:
    explicit TraceWriter(std::ostream& out);

    void Write(std::uint64_t ms, const BrewState& brew, const std::vector<BrewEvent>& events);

    static constexpr const char* kHeader =
        "ms;CurrentRest;SetTemperature;ActualTemperature;heater;stirrer;cooling;alarm;event";

private:
    void Line(std::uint64_t ms, const BrewState& brew, std::string_view event);

    std::ostream& out_;
    bool first_ = true;
    std::array<int, 4> lastOutputs_{};
    int lastRest_ = 0;
};

} // namespace maischtakt
