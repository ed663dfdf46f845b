#pragma once

#include "core/BrewState.h"
#include "regulation/BrewEstimate.h"

namespace maischtakt {

class RestTable;
class RegulationSettings;
class HeaterControl;
class Clock;

// The end-of-brew estimate as it follows the brew: each new brew starts
// learning anew, every sequencer tick of a running process is observed, and
// a click that moved the brew on lays the schedule out again from that
// moment. While no process runs nothing is estimated.
class EndOfBrewEstimate {
public:
    EndOfBrewEstimate(const RestTable& table, const BrewState& brew, const RegulationSettings& settings,
                      const HeaterControl& heater, const Clock& clock)
        : brew_(brew), heater_(heater), clock_(clock), estimate_(table, brew, settings) {}

    // After each sequencer tick.
    void ProcessTick();
    // After a click that may have moved the brew on (the OK of a brewer
    // call, a skip, +1/-1): nothing estimated before it stands.
    void BrewMovedOn();
    // Whether the estimate has followed the running process since its start.
    bool Following() const {
        return brew_.processState == ProcessState::Running && previousState_ == ProcessState::Running;
    }

    const BrewEstimate& Estimate() const { return estimate_; }

private:
    const BrewState& brew_;
    const HeaterControl& heater_;
    const Clock& clock_;
    BrewEstimate estimate_;
    ProcessState previousState_ = ProcessState::Stopped;
};

} // namespace maischtakt
