#include "regulation/ApproachModel.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "regulation/ApproachSettings.h"
#include "regulation/KettleRateEstimator.h"
#include "regulation/LearnedApproaches.h"

namespace maischtakt {
namespace {

constexpr double kGradientMinutes = ApproachSettings::kGradientMinutes;

} // namespace

void ApproachModel::Reset() {
    coastingResidual_.reset();
    stallingResidual_.reset();
    residualsFrom_.reset();
}

// The minutes the approaches of this brew took beyond what the zone's model
// gives them (a lag other than the one learned, the phase of the pulses);
// negative where they were quicker. Worked out anew from the rates as they
// are now, since the first approaches come before any loss to the air is
// known. An approach the probe coasts through on what the water had ahead
// misses the model otherwise than one that stalls below the set temperature
// and waits for the pulses, so each kind keeps its own; until one of a kind
// has been seen, all of them tell what the model misses.
bool ApproachModel::LearnResiduals() {
    const ResidualInputs inputs{seen_.Seen().size(), rates_.Revision(), heater_.Revision()};
    if (residualsFrom_ == inputs) {
        return false;
    }
    residualsFrom_ = inputs;
    std::array<double, 2> residual{}; // stalled, coasted
    std::array<double, 2> counted{};  // weights
    for (const LearnedApproaches::Record& approach : seen_.Seen()) {
        const double entryC = approach.middleC - approach.kelvin / 2;
        // A stall is held against the model's stall, even where the model
        // foresees a coast: the coast's seconds would make the stall look
        // minutes longer than the model's, and those minutes then land on
        // every stall ahead.
        if (const std::optional<Modelled> modelled =
                ModelledMinutes(approach.kelvin, approach.middleC, entryC, 0, !approach.coasted)) {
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
    return true;
}

std::optional<double> ApproachModel::Minutes(double kelvin, int setC, double spentMinutes) const {
    const double zone = heater_.Zone();
    const std::optional<Modelled> modelled = ModelledMinutes(kelvin, setC - zone / 2, setC - zone, spentMinutes);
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

std::optional<double> ApproachModel::LossRate(double atC) const {
    if (const std::optional<double> loss = rates_.LossRate(atC)) {
        return loss;
    }
    const double fromHeating = rates_.LossFromHeating(atC);
    return fromHeating > 0 ? std::optional<double>(fromHeating) : std::nullopt;
}

std::optional<double> ApproachModel::FallRate(double atC) const {
    if (const std::optional<double> cooling = rates_.CoolingRate(atC)) {
        return cooling;
    }
    return LossRate(atC);
}

// The rise while the heater pulses: its share of what the heater alone would
// do (the heating rate plus the loss to the air at the same temperature),
// less the loss. None where the pulses cannot make up the loss: the kettle
// then hangs at the zone's lower edge and never reaches the set temperature.
std::optional<double> ApproachModel::FreePulsingRate(double atC) const {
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

double ApproachModel::GradientLimited(double freeRate) const {
    return heater_.GradientLimitOn() ? std::min(freeRate, heater_.GradientLimit()) : freeRate;
}

// Entering the zone faster than the gradient limit allows cuts the heater
// until the gradient of the last minute has come down to it.
double ApproachModel::GradientStopMinutes(double heatingRate) const {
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
std::optional<ApproachModel::Modelled> ApproachModel::ModelledMinutes(double kelvin, double middleC, double entryC,
                                                                      double spentMinutes, bool stalled) const {
    // The pulses' rise, free and as the gradient limit lets it be.
    const std::optional<double> free = FreePulsingRate(middleC);
    if (!free) {
        return std::nullopt;
    }
    const double rate = GradientLimited(*free);
    if (kelvin <= 0) {
        return Modelled{0.0, false};
    }
    const double heating = rates_.HeatingRate(entryC).value_or(rate);
    const double lag = rates_.ProbeLagMinutes().value_or(0);
    // What is left of the water's lead after spentMinutes.
    const double leadLeft = lag > 0 ? std::exp(-spentMinutes / lag) : 1.0;
    const double ahead = std::max(0.0, heating - rate) * lag * leadLeft;
    if (ahead > kelvin && !stalled) {
        return Modelled{lag * std::log(ahead / (ahead - kelvin)), true};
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
    return Modelled{minutes + remaining / rate, false};
}

} // namespace maischtakt
