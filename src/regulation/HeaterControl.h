#pragma once

#include <cstdint>

#include "regulation/HeaterMode.h"
#include "regulation/PulseTrain.h"
#include "regulation/RegulationSettings.h"

namespace maischtakt {

struct BrewState;
class Supervision;
class PidController;
class HendiBreak;
class Thermometer;

// The two-point heater regulator with switching hysteresis, continuous boil,
// five pulse bands below the target and a gradient limit, handing over to
// the PID regulator when that is chosen. The decision sets the demand and
// the mode, the drive turns them into the heater output of this tick.
class HeaterControl {
public:
    static constexpr int kTooHotToBoil = 110; // set temperatures from here on never count as boiling

    HeaterControl(BrewState& brew, const RegulationSettings& settings, const Thermometer& thermometer,
                  Supervision& supervision, PidController& pid, HendiBreak& hendi)
        : brew_(brew), settings_(settings), thermometer_(thermometer), supervision_(supervision), pid_(pid),
          hendi_(hendi) {}

    // No heat is demanded before the first reading: the heater would run
    // blind, whatever the set temperature.
    void DecideHeater();
    void DriveHeater();

    bool HeatDemand() const { return heatDemand_; }
    HeaterMode Mode() const { return heaterMode_; }
    std::int64_t HeaterPulseCounter() const { return pulse_.Counter(); }

private:
    bool BoilingRest(const RegulationSettings::Values& settings) const;
    // Heat below the switch-on threshold; nearTarget: within the pulse zone
    // below it.
    void HeatBelow(const RegulationSettings::Values& settings, bool nearTarget);
    HeaterMode PulseBand(const RegulationSettings::Values& settings, long double actual) const;
    void EndHeatDemand();
    void ArmHendiInterval(const RegulationSettings::Values& settings);
    // Band 1..5.
    int PulseBandOutput(int band);

    BrewState& brew_;
    const RegulationSettings& settings_;
    const Thermometer& thermometer_;
    Supervision& supervision_;
    PidController& pid_;
    HendiBreak& hendi_;

    bool heatDemand_ = false;
    HeaterMode heaterMode_ = HeaterMode::Off;
    HeaterMode previousHeaterMode_ = HeaterMode::Off;
    PulseTrain pulse_;
};

} // namespace maischtakt
