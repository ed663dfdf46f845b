#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "regulation/EstimateRests.h"
#include "regulation/RestTimes.h"

namespace maischtakt {

class ApproachModel;
class ApproachSettings;
class KettleRateEstimator;
class LearnedApproaches;

// How one rest runs in the kettle as far as it can be foreseen: the minutes
// until its start condition holds from where the kettle stands, and where
// holding it leaves the kettle.
class RestCourse {
public:
    // The sequencer's tick: a rest ends on the first tick after its holding
    // time is over.
    static constexpr std::int64_t kProcessTickMs = 500;

    RestCourse(const KettleRateEstimator& rates, const ApproachSettings& heater, const ApproachModel& approach,
               const LearnedApproaches& seen)
        : rates_(rates), heater_(heater), approach_(approach), seen_(seen) {}

    // heaterRunning: the heater is on already, the reading follows it.
    std::optional<double> MinutesToStart(const EstimateRests::Rest& rest, double fromC, double spentMinutes,
                                         bool heaterRunning) const;
    // Just below a Heizrast's set temperature the switching hysteresis holds
    // a heater that was off off until the kettle has cooled to its lower edge.
    bool HeldOff(const EstimateRests::Rest& rest, double fromC) const;
    std::optional<double> MinutesHeldOff(const EstimateRests::Rest& rest, double fromC) const;
    // Where the rest leaves the kettle after holding for minutes from fromC.
    double AfterRest(const EstimateRests::Rest& rest, double fromC, double minutes) const;
    // A rest that waits toStart minutes for its start condition from atMs;
    // false where the schedule cannot be foreseen from it on.
    bool LayOutWaiting(const EstimateRests::Rest& rest, std::optional<double> toStart, double& kettleC,
                       std::int64_t& atMs, bool& coolingUnforeseen, RestTimes& times) const;
    // Drops the cycles kept since the model last changed.
    void ForgetCycles() { cycles_.clear(); }

private:
    // A Heizrast's cycle on the switching hysteresis at a set temperature:
    // the loss to the air within the hysteresis and the minutes to heat up
    // again from its lower edge. A rest that holds asks for it every tick.
    struct HysteresisCycle {
        int setC = 0;
        std::optional<double> loss;
        std::optional<double> reheat;
    };

    static double AtBegin(const EstimateRests::Rest& rest, double fromC);
    // Where the kettle stands after holding from fromC for minutes.
    double AfterHolding(double fromC, int setC, double minutes) const;
    // Where a Heizrast that holds on the switching hysteresis leaves the
    // kettle after minutes from fromC; none without a hysteresis or the
    // rates for it.
    std::optional<double> AfterHysteresis(const EstimateRests::Rest& rest, double fromC, double minutes) const;
    const HysteresisCycle& CycleAt(int setC) const;

    const KettleRateEstimator& rates_;
    const ApproachSettings& heater_;
    const ApproachModel& approach_;
    const LearnedApproaches& seen_;
    // The cycles asked for since the model last changed, by set temperature.
    // Kept from const lookups: laying a rest out asks for its cycle.
    mutable std::vector<HysteresisCycle> cycles_;
};

} // namespace maischtakt
