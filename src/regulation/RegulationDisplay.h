#pragma once

#include <cstdint>
#include <string>

namespace maischtakt {

// How the regulation shows itself to the brewer: the supervision alarm, and
// the PID regulator's state for whoever tunes it.
class RegulationDisplay {
public:
    virtual ~RegulationDisplay() = default;
    virtual void ShowAlarm(const std::string& message) = 0;
    // Both in percent: where the loop stands in its period, and the output.
    virtual void ShowPidState(int loopPosition, std::int64_t output) = 0;
};

} // namespace maischtakt
