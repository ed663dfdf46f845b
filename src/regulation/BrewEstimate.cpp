#include "regulation/BrewEstimate.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/BrewState.h"
#include "core/RestTable.h"

namespace maischtakt {
namespace {

constexpr double kMsPerMinute = 60'000;
constexpr double kGradientMinutes = ApproachSettings::kGradientMinutes;
// An approach of less than this says too little of the zone's rate.
constexpr double kShortestApproachK = 0.5;
// An approach seen before stands for one to the same set temperature, the
// readings' tenths apart, from about the same start or after a rise as long.
constexpr double kSameSetK = 0.5;
constexpr double kSameStartK = 2.0;
constexpr double kSteadyRiseK = 5.0;
// A reheat quicker than this is taken as this long.
constexpr double kShortestReheatMinutes = 0.01;
// The sequencer's tick: a rest ends on the first tick after its holding
// time is over.
constexpr std::int64_t kProcessTickMs = 500;
// The kettle stands in a room of about this temperature, in °C; its loss to
// the air is known far above it.
constexpr double kRoomC = 20.0;
constexpr double kLossProbeC = 60.0;

std::int64_t Ms(double minutes) { return static_cast<std::int64_t>(std::llround(minutes * kMsPerMinute)); }

// The first tick of those every kProcessTickMs from tickMs that lies past
// dueMs.
std::int64_t FirstTickAfter(std::int64_t dueMs, std::int64_t tickMs) {
    if (dueMs < tickMs) {
        return tickMs;
    }
    return tickMs + ((dueMs - tickMs) / kProcessTickMs + 1) * kProcessTickMs;
}

} // namespace

const BrewEstimate::RestTimes BrewEstimate::kNoTimes;

void BrewEstimate::Begin() {
    rates_.Reset();
    rates_.Seed(profile_);
    approach_ = Approach();
    approaches_.clear();
    for (const KettleProfile::Approach& seen : profile_.Approaches()) {
        approaches_.push_back({seen.middleC, seen.kelvin, seen.minutes, seen.coasted, seen.weight, seen.heatedFromC});
    }
    seededApproaches_ = approaches_.size();
    coastingResidual_.reset();
    stallingResidual_.reset();
    residualsFrom_.reset();
    ++modelRevision_;
    ahead_.reset();
    endMs_.reset();
    coolingUnforeseen_ = false;
    shown_.reset();
    rests_.clear();
}

void BrewEstimate::DropProfile() {
    profile_ = KettleProfile();
    rates_.DropSeed();
    approaches_.erase(approaches_.begin(), approaches_.begin() + static_cast<std::ptrdiff_t>(seededApproaches_));
    seededApproaches_ = 0;
    residualsFrom_.reset();
    ++modelRevision_;
    ahead_.reset();
}

KettleProfile BrewEstimate::Learned() const {
    KettleProfile learned = rates_.Learned();
    for (std::size_t i = seededApproaches_; i < approaches_.size(); ++i) {
        const ApproachRecord& own = approaches_[i];
        learned.AddApproach({own.middleC, own.kelvin, own.minutes, own.coasted, 1.0, own.heatedFromC});
    }
    return learned;
}

std::optional<double> BrewEstimate::MinutesToFirstRest(double waterC) {
    inputs_.Refresh();
    heater_.Refresh();
    LearnApproachResiduals();
    // A process that starts just below the set temperature wants no heat
    // yet: the switching hysteresis holds the heater off.
    const EstimateRests::Rest& first = inputs_[1];
    const std::optional<double> minutes =
        HeldOff(first, waterC) ? MinutesHeldOff(first, waterC) : MinutesToStart(first, waterC, 0, false);
    if (!minutes) {
        return std::nullopt;
    }
    // The sequencer sees the start condition on its next tick.
    return *minutes + static_cast<double>(kProcessTickMs) / kMsPerMinute;
}

double BrewEstimate::StandingAfter(double waterC, double minutes) const {
    // The loss is proportional to the kelvins above the room: the water
    // nears the room's temperature exponentially, from below as from above.
    const std::optional<double> loss = LossRate(kLossProbeC);
    if (!loss || minutes <= 0) {
        return waterC;
    }
    const double perKelvin = *loss / (kLossProbeC - kRoomC);
    return kRoomC + (waterC - kRoomC) * std::exp(-perKelvin * minutes);
}

std::vector<BrewEstimate::CoursePoint> BrewEstimate::Course() const {
    std::vector<CoursePoint> course;
    const int current = brew_.CurrentRest;
    if (current < 1 || current >= static_cast<int>(rests_.size()) || !rests_[static_cast<std::size_t>(current)].endMs) {
        return course;
    }
    course.push_back({lastTickMs_, static_cast<double>(brew_.ActualTemperature)});
    for (std::size_t row = static_cast<std::size_t>(current); row < rests_.size(); ++row) {
        const RestTimes& times = rests_[row];
        if (!times.beginMs || !times.endMs) {
            break;
        }
        if (!times.holding) {
            course.push_back({*times.beginMs, times.beginC});
        }
        course.push_back({*times.endMs, times.endC});
    }
    return course;
}

void BrewEstimate::Observe(std::int64_t tickMs, bool heatDemand) {
    heatDemand_ = heatDemand;
    inputs_.Refresh();
    heater_.Refresh();
    rates_.AddSample(tickMs, static_cast<double>(brew_.ActualTemperature),
                     brew_.Outputs[static_cast<std::size_t>(OutputChannel::Heater)] != 0,
                     brew_.Outputs[static_cast<std::size_t>(OutputChannel::Cooling)] != 0);
    LearnApproach(tickMs);
    LearnApproachResiduals();
    lastTickMs_ = tickMs;
    Project(tickMs, tickMs);
}

void BrewEstimate::Relayout(std::int64_t tickMs, bool heatDemand) {
    heatDemand_ = heatDemand;
    inputs_.Refresh();
    Project(tickMs, lastTickMs_ + kProcessTickMs);
}

void BrewEstimate::LearnApproach(std::int64_t tickMs) {
    const int row = brew_.CurrentRest;
    if (approach_.row != row) {
        approach_ = Approach{row, std::nullopt, 0};
        approach_.waitBeganC = static_cast<double>(brew_.ActualTemperature);
    }
    const EstimateRests::Rest& rest = inputs_[row];
    if (rest.kind != EstimateRests::Kind::Heizrast) {
        return;
    }
    const double actual = static_cast<double>(brew_.ActualTemperature);
    // The row's own: on the tick a rest ends, SetTemperature is still the
    // last rest's.
    const double set = rest.setC;
    if (!brew_.RestTimerRunning) {
        if (!approach_.enteredMs && !brew_.BrewerCallPending && actual >= set - heater_.Zone() && actual < set) {
            approach_.enteredMs = tickMs;
            approach_.enteredC = actual;
            approach_.heaterCut = false;
            approach_.pulsed = false;
        } else if (approach_.enteredMs) {
            const bool heaterOn = brew_.Outputs[static_cast<std::size_t>(OutputChannel::Heater)] != 0;
            approach_.pulsed = approach_.pulsed || (approach_.heaterCut && heaterOn);
            approach_.heaterCut = approach_.heaterCut || !heaterOn;
        }
        return;
    }
    if (approach_.enteredMs) {
        const double kelvin = set - approach_.enteredC;
        const double minutes = static_cast<double>(tickMs - *approach_.enteredMs) / kMsPerMinute;
        if (kelvin >= kShortestApproachK && minutes > 0) {
            approaches_.push_back({set - kelvin / 2, kelvin, minutes, !approach_.pulsed, 1.0, approach_.waitBeganC});
        }
        approach_.enteredMs.reset();
    }
}

// The rise while the heater pulses: its share of what the heater alone would
// do (the heating rate plus the loss to the air at the same temperature),
// less the loss. None where the pulses cannot make up the loss: the kettle
// then hangs at the zone's lower edge and never reaches the set temperature.
std::optional<double> BrewEstimate::FreePulsingRate(double atC) const {
    const std::optional<double> heating = rates_.HeatingRate(atC);
    if (!heating) {
        return std::nullopt;
    }
    // Between the pulses the kettle loses heat to the air: until that loss
    // is known, the pulses' rise is not.
    const std::optional<double> knownLoss = LossRate(atC);
    const double duty = heater_.PulseDuty(atC);
    if (!knownLoss && duty < 1) {
        return std::nullopt;
    }
    const double loss = knownLoss.value_or(0);
    const double rate = duty * (*heating + loss) - loss;
    if (rate <= 0) {
        return std::nullopt;
    }
    return rate;
}

double BrewEstimate::GradientLimited(double freeRate) const {
    return heater_.GradientLimitOn() ? std::min(freeRate, heater_.GradientLimit()) : freeRate;
}

// The minutes the approaches of this brew took beyond what the zone's model
// gives them (a lag other than the one learned, the phase of the pulses);
// negative where they were quicker. Worked out anew from the rates as they
// are now, since the first approaches come before any loss to the air is
// known. An approach the probe coasts through on what the water had ahead
// misses the model otherwise than one that stalls below the set temperature
// and waits for the pulses, so each kind keeps its own; until one of a kind
// has been seen, all of them tell what the model misses.
void BrewEstimate::LearnApproachResiduals() {
    const ResidualInputs inputs{approaches_.size(), rates_.Revision(), heater_.Revision()};
    if (residualsFrom_ == inputs) {
        return;
    }
    residualsFrom_ = inputs;
    ++modelRevision_;
    std::array<double, 2> residual{}; // stalled, coasted
    std::array<double, 2> counted{};  // weights
    for (const ApproachRecord& approach : approaches_) {
        const double entryC = approach.middleC - approach.kelvin / 2;
        // A stall is held against the model's stall, even where the model
        // foresees a coast: the coast's seconds would make the stall look
        // minutes longer than the model's, and those minutes then land on
        // every stall ahead.
        if (const std::optional<ModelledApproach> modelled =
                ModelledApproachMinutes(approach.kelvin, approach.middleC, entryC, 0, !approach.coasted)) {
            const std::size_t kind = approach.coasted ? 1 : 0;
            residual[kind] += approach.weight * (approach.minutes - modelled->minutes);
            counted[kind] += approach.weight;
        }
    }
    const double all = counted[0] + counted[1];
    const std::optional<double> any = all > 0 ? std::optional<double>((residual[0] + residual[1]) / all) : std::nullopt;
    const auto mean = [&](std::size_t kind) {
        return counted[kind] > 0 ? std::optional<double>(residual[kind] / counted[kind]) : any;
    };
    stallingResidual_ = mean(0);
    coastingResidual_ = mean(1);
}

// Entering the zone faster than the gradient limit allows cuts the heater
// until the gradient of the last minute has come down to it.
double BrewEstimate::GradientStopMinutes(double heatingRate) const {
    if (!heater_.GradientLimitOn()) {
        return 0;
    }
    const double limit = heater_.GradientLimit();
    return heatingRate > limit ? kGradientMinutes * (1 - limit / heatingRate) : 0;
}

// The last kelvins of a zone entered at entryC: the gradient limit's stop,
// losing heat, then pulsing at the zone's rate. The water runs ahead of the
// probe by the lag times its rise; as the rise slows in the zone the probe
// still gains what the water had ahead, and after a strong heater that may
// carry it all the way, the heater off. spentMinutes of the approach have
// passed; stalled: the probe stalled below the set temperature, whatever the
// lead.
std::optional<BrewEstimate::ModelledApproach> BrewEstimate::ModelledApproachMinutes(double kelvin, double middleC,
                                                                                    double entryC, double spentMinutes,
                                                                                    bool stalled) const {
    // The pulses' rise, free and as the gradient limit lets it be.
    const std::optional<double> free = FreePulsingRate(middleC);
    if (!free) {
        return std::nullopt;
    }
    const double rate = GradientLimited(*free);
    if (kelvin <= 0) {
        return ModelledApproach{0.0, false};
    }
    const double heating = rates_.HeatingRate(entryC).value_or(rate);
    const double lag = rates_.ProbeLagMinutes().value_or(0);
    // What is left of the water's lead after spentMinutes.
    const double leadLeft = lag > 0 ? std::exp(-spentMinutes / lag) : 1.0;
    const double ahead = std::max(0.0, heating - rate) * lag * leadLeft;
    if (ahead > kelvin && !stalled) {
        return ModelledApproach{lag * std::log(ahead / (ahead - kelvin)), true};
    }
    // While the gradient limit holds the heater off the kettle loses heat.
    // The probe's coast after the cut counts in the last minute's rise: the
    // stop lasts the lag longer than with a reading that stood still.
    const double cut = GradientStopMinutes(heating);
    const double fullStop = cut > 0 ? cut + lag : 0;
    const double stop = std::max(0.0, fullStop - spentMinutes);
    // The stop cuts the heater outright: the probe gains all the water had
    // ahead, not just what a slower rise would leave.
    const double aheadAtStop = fullStop > 0 && lag > 0 ? heating * lag * leadLeft : ahead;
    double remaining = std::max(0.0, kelvin - aheadAtStop) + LossRate(middleC).value_or(0) * stop;
    double minutes = stop;
    if (fullStop > 0) {
        // After the stop the last minute's readings stand still: the pulses
        // raise the kettle freely until the probe has risen by the limit's
        // kelvins, and the water by the lag's rise more.
        const double freeK =
            heater_.GradientLimit() * kGradientMinutes + *free * lag - std::max(0.0, spentMinutes - fullStop) * *free;
        const double freely = std::clamp(freeK, 0.0, remaining);
        minutes += freely / *free;
        remaining -= freely;
    }
    return ModelledApproach{minutes + remaining / rate, false};
}

// The minutes for the last kelvins before setC, where the heater pulses
// and the gradient limit cuts it; spentMinutes of the approach have passed.
std::optional<double> BrewEstimate::ApproachMinutes(double kelvin, int setC, double spentMinutes) const {
    const double zone = heater_.Zone();
    const std::optional<ModelledApproach> modelled =
        ModelledApproachMinutes(kelvin, setC - zone / 2, setC - zone, spentMinutes);
    if (!modelled) {
        return std::nullopt;
    }
    if (kelvin <= 0) {
        return modelled->minutes;
    }
    // What the earlier approaches of the same kind took beyond the model, in
    // the share of the zone still ahead.
    const std::optional<double>& learned = modelled->coasts ? coastingResidual_ : stallingResidual_;
    const double residual = learned.value_or(0) * std::min(1.0, kelvin / zone);
    return std::max(0.0, modelled->minutes + residual);
}

std::optional<double> BrewEstimate::SeenApproachMinutes(int setC, double fromC) const {
    const double zoneStart = setC - heater_.Zone();
    double minutes = 0;
    double weight = 0;
    for (const ApproachRecord& seen : approaches_) {
        const double seenSetC = seen.middleC + seen.kelvin / 2;
        const bool sameSet = std::fabs(seenSetC - setC) <= kSameSetK;
        // After a rise of some kelvins the water runs ahead of the probe as
        // far as it will; before that, the rise counts.
        const bool bothRose = zoneStart - fromC >= kSteadyRiseK && zoneStart - seen.heatedFromC >= kSteadyRiseK;
        if (sameSet && (bothRose || std::fabs(seen.heatedFromC - fromC) <= kSameStartK)) {
            minutes += seen.weight * seen.minutes;
            weight += seen.weight;
        }
    }
    return weight > 0 ? std::optional<double>(minutes / weight) : std::nullopt;
}

std::optional<double> BrewEstimate::LossRate(double atC) const {
    if (const std::optional<double> loss = rates_.LossRate(atC)) {
        return loss;
    }
    const double fromHeating = rates_.LossFromHeating(atC);
    return fromHeating > 0 ? std::optional<double>(fromHeating) : std::nullopt;
}

std::optional<double> BrewEstimate::FallRate(double atC) const {
    if (const std::optional<double> cooling = rates_.CoolingRate(atC)) {
        return cooling;
    }
    return LossRate(atC);
}

// How much of the zone's dead time the current approach has behind it.
double BrewEstimate::ApproachSpentMinutes(int row, std::int64_t tickMs) const {
    if (approach_.row != row || !approach_.enteredMs) {
        return 0;
    }
    return static_cast<double>(tickMs - *approach_.enteredMs) / kMsPerMinute;
}

std::optional<double> BrewEstimate::MinutesToStart(const EstimateRests::Rest& rest, double fromC, double spentMinutes,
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
        return ApproachMinutes(set - fromC, rest.setC, spentMinutes);
    }
    const std::optional<double> heating = rates_.HeatingRate((fromC + zoneStart) / 2);
    std::optional<double> approach = SeenApproachMinutes(rest.setC, fromC);
    if (!approach) {
        approach = ApproachMinutes(set - zoneStart, rest.setC, 0);
    }
    if (!heating || !approach) {
        return std::nullopt;
    }
    // A heater that comes on shows in the reading only after the probe's lag.
    const double switchOn = heaterRunning ? 0 : rates_.ProbeLagMinutes().value_or(0);
    return switchOn + (zoneStart - fromC) / *heating + *approach;
}

// The current rest from where the kettle stands. Below a Heizrast's set
// temperature with the heater off, the switching hysteresis holds it off
// until the kettle has fallen to the lower edge at the loss to the air; the
// heating starts from there. A weak heater on a big kettle spends most of
// an hour so on the last tenth of a kelvin.
std::optional<double> BrewEstimate::MinutesToStartNow(const EstimateRests::Rest& rest, double fromC,
                                                      std::int64_t tickMs) const {
    if (heatDemand_ || !HeldOff(rest, fromC)) {
        const bool heaterOn = brew_.Outputs[static_cast<std::size_t>(OutputChannel::Heater)] != 0;
        return MinutesToStart(rest, fromC, ApproachSpentMinutes(brew_.CurrentRest, tickMs), heaterOn);
    }
    return MinutesHeldOff(rest, fromC);
}

bool BrewEstimate::LayOutCurrentWaiting(const EstimateRests::Rest& rest, std::int64_t tickMs, double& kettleC,
                                        std::int64_t& atMs, RestTimes& times) {
    const StartNow from{rest, kettleC, heatDemand_, brew_.Outputs[static_cast<std::size_t>(OutputChannel::Heater)] != 0,
                        ApproachSpentMinutes(brew_.CurrentRest, tickMs)};
    if (startNowFrom_ != from) {
        startNowFrom_ = from;
        waiting_ = WaitingLayout{};
        waiting_.kettleC = kettleC;
        waiting_.foreseen = LayOutWaiting(rest, MinutesToStartNow(rest, kettleC, tickMs), waiting_.kettleC,
                                          waiting_.atMs, waiting_.coolingUnforeseen, waiting_.times);
    }
    coolingUnforeseen_ = waiting_.coolingUnforeseen;
    if (!waiting_.foreseen) {
        return false;
    }
    kettleC = waiting_.kettleC;
    atMs += waiting_.atMs;
    if (waiting_.times.beginMs) {
        times = waiting_.times;
        times.beginMs = atMs - waiting_.atMs + *waiting_.times.beginMs;
        times.endMs = atMs - waiting_.atMs + *waiting_.times.endMs;
    }
    return true;
}

bool BrewEstimate::HeldOff(const EstimateRests::Rest& rest, double fromC) const {
    return rest.kind == EstimateRests::Kind::Heizrast && fromC < rest.setC &&
           fromC >= rest.setC - heater_.Hysteresis() && heater_.Hysteresis() > 0;
}

std::optional<double> BrewEstimate::MinutesHeldOff(const EstimateRests::Rest& rest, double fromC) const {
    const double lower = rest.setC - heater_.Hysteresis();
    const std::optional<double> loss = LossRate((fromC + lower) / 2);
    const std::optional<double> heating = MinutesToStart(rest, lower, 0, false);
    if (!loss || !heating) {
        return std::nullopt;
    }
    return (fromC - lower) / *loss + *heating;
}

// A Heizrast begins at its set temperature or above, a Kühlrast at it or
// below; a Zeitrast wherever the kettle stands.
double BrewEstimate::AtBegin(const EstimateRests::Rest& rest, double fromC) {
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
std::optional<double> BrewEstimate::AfterHysteresis(const EstimateRests::Rest& rest, double fromC,
                                                    double minutes) const {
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

const BrewEstimate::HysteresisCycle& BrewEstimate::CycleAt(int setC) const {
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
        HysteresisCycle{setC, LossRate((setC + lower) / 2), MinutesToStart(rest, lower, 0, false)});
}

double BrewEstimate::AfterHolding(double fromC, int setC, double minutes) const {
    const double set = setC;
    if (fromC < set) {
        const std::optional<double> heating = rates_.HeatingRate(fromC);
        return heating ? std::min(set, fromC + *heating * minutes) : set;
    }
    const std::optional<double> fall = FallRate(fromC);
    return fall ? std::max(set, fromC - *fall * minutes) : set;
}

double BrewEstimate::AfterRest(const EstimateRests::Rest& rest, double fromC, double minutes) const {
    if (const std::optional<double> cycling = AfterHysteresis(rest, fromC, minutes)) {
        return *cycling;
    }
    return AfterHolding(fromC, rest.setC, minutes);
}

void BrewEstimate::Project(std::int64_t tickMs, std::int64_t tickGridMs) {
    ForgetWhatTheModelChanged();
    const int rows = table_.RowCount();
    const int current = brew_.CurrentRest;
    endMs_.reset();
    coolingUnforeseen_ = false;
    if (current < 1 || current >= rows) {
        ShowTimes(rows, 0, RestTimes{}, nullptr, 0);
        return;
    }
    double kettleC = static_cast<double>(brew_.ActualTemperature);
    std::int64_t at = tickMs;
    RestTimes currentTimes;
    if (!ProjectCurrent(tickMs, tickGridMs, kettleC, at, currentTimes)) {
        ShowTimes(rows, current, currentTimes, nullptr, 0);
        return;
    }
    // The rests ahead follow from the kettle to the readings' tenth: while a
    // rest holds on the hysteresis its end moves by a hair each tick.
    const LayoutAhead& ahead = Ahead(current + 1, std::nearbyint(kettleC * 10) / 10);
    ShowTimes(rows, current, currentTimes, &ahead, at);
    coolingUnforeseen_ = ahead.coolingUnforeseen;
    if (ahead.endMs) {
        endMs_ = at + *ahead.endMs;
    }
}

void BrewEstimate::ShowTimes(int rows, int current, const RestTimes& currentTimes, const LayoutAhead* ahead,
                             std::int64_t atMs) {
    const ShownTimes shown{rows, current, ahead != nullptr ? aheadLayouts_ : 0, atMs};
    if (shown_ && shown_->Moved(shown)) {
        // While the current rest waits, the rests ahead move on with the clock.
        const std::int64_t later = atMs - shown_->atMs;
        for (std::size_t row = static_cast<std::size_t>(current) + 1; row < rests_.size(); ++row) {
            RestTimes& times = rests_[row];
            if (times.beginMs) {
                *times.beginMs += later;
                *times.endMs += later;
            }
        }
        shown_ = shown;
    }
    if (shown_ != shown) {
        shown_ = shown;
        rests_.resize(static_cast<std::size_t>(std::max(rows, 1)));
        for (int row = 0; row < static_cast<int>(rests_.size()); ++row) {
            RestTimes& times = rests_[static_cast<std::size_t>(row)];
            const std::size_t i = static_cast<std::size_t>(row - current - 1);
            if (row > current && ahead != nullptr && ahead->rests[i].beginMs) {
                const RestTimes& relative = ahead->rests[i];
                times = {atMs + *relative.beginMs, atMs + *relative.endMs, false, false,
                         relative.beginC,          relative.endC};
            } else {
                times = RestTimes{};
                times.ended = row >= 1 && row < current;
            }
        }
    }
    if (current >= 1) {
        rests_[static_cast<std::size_t>(current)] = currentTimes;
    }
}

// Everything kept from earlier ticks follows from the model and from inputs
// of its own: a model that changed leaves none of it standing.
void BrewEstimate::ForgetWhatTheModelChanged() {
    if (keptFor_ == modelRevision_) {
        return;
    }
    keptFor_ = modelRevision_;
    ahead_.reset();
    cycles_.clear();
    startNowFrom_.reset();
}

bool BrewEstimate::ProjectCurrent(std::int64_t tickMs, std::int64_t tickGridMs, double& kettleC, std::int64_t& atMs,
                                  RestTimes& times) {
    const int row = brew_.CurrentRest;
    const EstimateRests::Rest& rest = inputs_[row];
    if (!brew_.RestTimerRunning) {
        return LayOutCurrentWaiting(rest, tickMs, kettleC, atMs, times);
    }
    // The sequencer's own end test: a forced end comes on the next tick.
    const std::int64_t end =
        brew_.RestEndRequested
            ? tickGridMs
            : FirstTickAfter(brew_.RestStartTick + brew_.RestDurationMs + brew_.PauseTotal, tickGridMs);
    const double nowC = kettleC;
    kettleC = AfterRest(rest, kettleC, static_cast<double>(end - tickMs) / kMsPerMinute);
    times = {brew_.RestStartTick, end, false, true, nowC, kettleC};
    atMs = end;
    return true;
}

bool BrewEstimate::LayOutWaiting(const EstimateRests::Rest& rest, std::optional<double> toStart, double& kettleC,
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

const BrewEstimate::LayoutAhead& BrewEstimate::Ahead(int firstRow, double kettleC) {
    const LayoutAhead::Inputs from{firstRow, table_.RowCount(), kettleC, coolingUnforeseen_,
                                   inputs_.RevisionFrom(firstRow)};
    if (!ahead_ || ahead_->from != from) {
        ahead_ = LayOutAhead(firstRow, kettleC);
        ahead_->from = from;
        ++aheadLayouts_;
    }
    return *ahead_;
}

// Times count from the current rest's end.
BrewEstimate::LayoutAhead BrewEstimate::LayOutAhead(int firstRow, double kettleC) const {
    LayoutAhead ahead;
    const int rows = table_.RowCount();
    ahead.rests.assign(static_cast<std::size_t>(std::max(rows - firstRow, 0)), RestTimes{});
    ahead.coolingUnforeseen = coolingUnforeseen_;
    std::int64_t at = 0;
    for (int row = firstRow; row < rows; ++row) {
        const EstimateRests::Rest& rest = inputs_[row];
        if (!LayOutWaiting(rest, MinutesToStart(rest, kettleC, 0, false), kettleC, at, ahead.coolingUnforeseen,
                           ahead.rests[static_cast<std::size_t>(row - firstRow)])) {
            return ahead;
        }
    }
    ahead.endMs = at;
    return ahead;
}

} // namespace maischtakt
