#include "regulation/RestCourse.h"

#include <algorithm>
#include <cmath>

#include "regulation/ApproachModel.h"
#include "regulation/ApproachSettings.h"
#include "regulation/KettleRateEstimator.h"
#include "regulation/LearnedApproaches.h"

namespace maischtakt {
namespace {

constexpr double kMsPerMinute = 60'000;
// A reheat quicker than this is taken as this long.
constexpr double kShortestReheatMinutes = 0.01;

std::int64_t Ms(double minutes) { return static_cast<std::int64_t>(std::llround(minutes * kMsPerMinute)); }

} // namespace

std::optional<double> RestCourse::MinutesToStart(const EstimateRests::Rest& rest, double fromC, double spentMinutes,
                                                 bool heaterRunning) const {
    const double set = rest.setC;
    if (rest.kind == EstimateRests::Kind::Zeitrast) {
        return 0.0;
    }
    if (rest.kind == EstimateRests::Kind::Kuehlrast) {
        if (fromC <= set) {
            return 0.0;
        }
        // The pump/cooling output runs until the kettle is down: its rate,
        // not the loss to the air.
        const std::optional<double> fall = rates_.CoolingRate((fromC + set) / 2);
        return fall ? std::optional<double>((fromC - set) / *fall) : std::nullopt;
    }
    if (rest.kind != EstimateRests::Kind::Heizrast) {
        return std::nullopt;
    }
    if (fromC >= set) {
        return 0.0;
    }
    // Until the heating rate is known that far, any time given would mislead.
    if (!rates_.HeatingForeseenAt(set)) {
        return std::nullopt;
    }
    const double zoneStart = set - heater_.Zone();
    if (fromC >= zoneStart) {
        return approach_.Minutes(set - fromC, rest.setC, spentMinutes);
    }
    const std::optional<double> heating = rates_.HeatingRate((fromC + zoneStart) / 2);
    std::optional<double> approach = seen_.SeenMinutes(rest.setC, fromC);
    if (!approach) {
        approach = approach_.Minutes(set - zoneStart, rest.setC, 0);
    }
    if (!heating || !approach) {
        return std::nullopt;
    }
    // A heater that comes on shows in the reading only after the probe's lag.
    const double switchOn = heaterRunning ? 0 : rates_.ProbeLagMinutes().value_or(0);
    return switchOn + (zoneStart - fromC) / *heating + *approach;
}

bool RestCourse::HeldOff(const EstimateRests::Rest& rest, double fromC) const {
    return rest.kind == EstimateRests::Kind::Heizrast && fromC < rest.setC &&
           fromC >= rest.setC - heater_.Hysteresis() && heater_.Hysteresis() > 0;
}

std::optional<double> RestCourse::MinutesHeldOff(const EstimateRests::Rest& rest, double fromC) const {
    const double lower = rest.setC - heater_.Hysteresis();
    const std::optional<double> loss = approach_.LossRate((fromC + lower) / 2);
    const std::optional<double> heating = MinutesToStart(rest, lower, 0, false);
    if (!loss || !heating) {
        return std::nullopt;
    }
    return (fromC - lower) / *loss + *heating;
}

// A Heizrast begins at its set temperature or above, a Kühlrast at it or
// below; a Zeitrast wherever the kettle stands.
double RestCourse::AtBegin(const EstimateRests::Rest& rest, double fromC) {
    if (rest.kind == EstimateRests::Kind::Heizrast) {
        return std::max(fromC, static_cast<double>(rest.setC));
    }
    if (rest.kind == EstimateRests::Kind::Kuehlrast) {
        return std::min(fromC, static_cast<double>(rest.setC));
    }
    return fromC;
}

// A Heizrast holds on the switching hysteresis: the heater off at the set
// temperature, the kettle loses heat down to the lower edge, the heater on
// again up to the set temperature. A weak heater on a big kettle ends a rest
// anywhere in between, and the next rest heats from there.
std::optional<double> RestCourse::AfterHysteresis(const EstimateRests::Rest& rest, double fromC, double minutes) const {
    const double set = rest.setC;
    if (rest.kind != EstimateRests::Kind::Heizrast || heater_.Hysteresis() <= 0 || fromC < set) {
        return std::nullopt;
    }
    const HysteresisCycle& hysteresis = CycleAt(rest.setC);
    const std::optional<double>& loss = hysteresis.loss;
    const std::optional<double>& reheat = hysteresis.reheat;
    if (!loss || !reheat) {
        return std::nullopt;
    }
    const double lower = set - heater_.Hysteresis();
    const double cycle = heater_.Hysteresis() / *loss + *reheat;
    // The first cooling starts from fromC, at or above the set temperature.
    const double firstCooling = (fromC - lower) / *loss;
    if (minutes <= firstCooling) {
        return fromC - *loss * minutes;
    }
    const double inCycle = cycle > 0 ? std::fmod(minutes - firstCooling, cycle) : 0;
    if (inCycle < *reheat) {
        return lower + (set - lower) * inCycle / std::max(*reheat, kShortestReheatMinutes);
    }
    return set - *loss * (inCycle - *reheat);
}

const RestCourse::HysteresisCycle& RestCourse::CycleAt(int setC) const {
    const auto known =
        std::find_if(cycles_.begin(), cycles_.end(), [&](const HysteresisCycle& cycle) { return cycle.setC == setC; });
    if (known != cycles_.end()) {
        return *known;
    }
    EstimateRests::Rest rest;
    rest.kind = EstimateRests::Kind::Heizrast;
    rest.setC = setC;
    const double lower = setC - heater_.Hysteresis();
    return cycles_.emplace_back(
        HysteresisCycle{setC, approach_.LossRate((setC + lower) / 2), MinutesToStart(rest, lower, 0, false)});
}

double RestCourse::AfterHolding(double fromC, int setC, double minutes) const {
    const double set = setC;
    if (fromC < set) {
        const std::optional<double> heating = rates_.HeatingRate(fromC);
        return heating ? std::min(set, fromC + *heating * minutes) : set;
    }
    const std::optional<double> fall = approach_.FallRate(fromC);
    return fall ? std::max(set, fromC - *fall * minutes) : set;
}

double RestCourse::AfterRest(const EstimateRests::Rest& rest, double fromC, double minutes) const {
    if (const std::optional<double> cycling = AfterHysteresis(rest, fromC, minutes)) {
        return *cycling;
    }
    return AfterHolding(fromC, rest.setC, minutes);
}

bool RestCourse::LayOutWaiting(const EstimateRests::Rest& rest, std::optional<double> toStart, double& kettleC,
                               std::int64_t& atMs, bool& coolingUnforeseen, RestTimes& times) const {
    if (!toStart && rest.kind == EstimateRests::Kind::Kuehlrast) {
        coolingUnforeseen = true;
        toStart = 0.0;
    }
    if (!rest.minutes || !toStart) {
        coolingUnforeseen = false;
        return false;
    }
    const std::int64_t begin = atMs + Ms(*toStart);
    // The holding time is over on a tick; the sequencer sees it on the next.
    const std::int64_t end = begin + std::int64_t{*rest.minutes} * std::int64_t{60'000} + kProcessTickMs;
    const double beginC = AtBegin(rest, kettleC);
    kettleC = AfterRest(rest, beginC, *rest.minutes);
    if (!coolingUnforeseen) {
        times = {begin, end, false, false, beginC, kettleC};
    }
    atMs = end;
    return true;
}

} // namespace maischtakt
