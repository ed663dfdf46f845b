#pragma once

#include "core/BrewState.h"

namespace maischtakt {

class RegulationSettings;

// The pump/cooling output: a two-point cooling regulator that starts above
// the target plus the cooling hysteresis and stops at the target.
class CoolingControl {
public:
    CoolingControl(BrewState& brew, const RegulationSettings& settings) : brew_(brew), settings_(settings) {}

    void DecideCooling();
    void DriveCooling() { brew_.Output(OutputChannel::Cooling) = demand_ ? 1 : 0; }

    bool CoolingDemand() const { return demand_; }

private:
    BrewState& brew_;
    const RegulationSettings& settings_;
    bool demand_ = false;
};

} // namespace maischtakt
