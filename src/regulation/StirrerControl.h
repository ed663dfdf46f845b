#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/BrewState.h"
#include "regulation/PulseTrain.h"

namespace maischtakt {

class RestTable;
class RegulationSettings;

// The stirrer pulses with the seconds of the current rest ("RW Ein", "RW Aus")
// and can be coupled to the heater's demand: pulsed only around heating,
// running through heating and pulsing otherwise, or running while a rest is
// heated up to and pulsing once its holding time has begun.
class StirrerControl {
public:
    // On-ticks that stand for continuous running (about 28 hours on).
    static constexpr std::int64_t kContinuousTicks = 999'999;

    StirrerControl(BrewState& brew, const RestTable& table, const RegulationSettings& settings)
        : brew_(brew), table_(table), settings_(settings) {}

    void DecideStirrer(bool heatDemand);
    void DriveStirrer() {
        int& stirrer = brew_.Output(OutputChannel::Stirrer);
        stirrer = pulse_.Drive(demand_, onTicks_, offTicks_, stirrer);
    }

    bool StirrerDemand() const { return demand_; }
    std::int64_t StirrerOnTicks() const { return onTicks_; }
    std::int64_t StirrerOffTicks() const { return offTicks_; }
    int OnDelayCounter() const { return onDelayCounter_; }
    int OffDelayCounter() const { return offDelayCounter_; }

private:
    // A cell of the current rest; a row beyond the table (after the last
    // rest) has only empty cells, as has a run-time column while stopped.
    const std::string& RestCell(int column) const;
    // The current rest's stirring cells as last read, with the row and
    // table revision they were read at: a 100 ms tick reads them again only
    // when they may have changed. A pulse time that is not a whole number
    // leaves its time unchanged.
    struct RestStirring {
        int row = 0;
        std::uint64_t revision = 0;
        bool stirrerEmpty = true;
        bool stirrerOn = false; // "Ja"
        bool offTimeEmpty = true;
        bool startTimeEmpty = true;
        std::optional<std::int32_t> onSeconds;
        std::optional<std::int32_t> offSeconds;
    };
    const RestStirring& CurrentRestStirring();
    void ReadRestStirring();
    void ReadRestPulseTimes(const RestStirring& rest);
    void RunContinuously();
    // Where the heater coupling stands: counting the on-delay, heating,
    // counting the off-delay, idle, or none of these (a counter beyond a
    // delay that was shortened while it counted).
    enum class CouplingPhase { OnDelay, Heating, OffDelay, Idle, Beyond };
    CouplingPhase StepDelays(bool heatDemand);
    void PulseWithHeater(const RestStirring& rest, bool heatDemand);
    void RunWithHeaterElsePulse(const RestStirring& rest, bool heatDemand);
    void FollowRest(const RestStirring& rest, bool continuous);

    BrewState& brew_;
    const RestTable& table_;
    const RegulationSettings& settings_;

    bool demand_ = false;
    std::int64_t onTicks_ = 0;
    std::int64_t offTicks_ = 0;
    int onDelayCounter_ = 0;
    int offDelayCounter_ = 0;
    std::optional<RestStirring> restStirring_;
    PulseTrain pulse_;
};

} // namespace maischtakt
