#include "regulation/BrewEstimate.h"

#include <cmath>

#include "core/BrewState.h"

namespace maischtakt {
namespace {

constexpr double kMsPerMinute = 60'000;
// The kettle stands in a room of about this temperature, in °C; its loss to
// the air is known far above it.
constexpr double kRoomC = 20.0;
constexpr double kLossProbeC = 60.0;

} // namespace

void BrewEstimate::Begin() {
    rates_.Reset();
    rates_.Seed(profile_);
    seen_.Seed(profile_);
    approach_.Reset();
    ++modelRevision_;
    projection_.Clear();
}

void BrewEstimate::DropProfile() {
    profile_ = KettleProfile();
    rates_.DropSeed();
    seen_.DropSeed();
    approach_.Relearn();
    ++modelRevision_;
}

KettleProfile BrewEstimate::Learned() const {
    KettleProfile learned = rates_.Learned();
    seen_.AddOwnTo(learned);
    return learned;
}

std::optional<double> BrewEstimate::MinutesToFirstRest(double waterC) {
    inputs_.Refresh();
    heater_.Refresh();
    LearnApproachResiduals();
    // A process that starts just below the set temperature wants no heat
    // yet: the switching hysteresis holds the heater off.
    const EstimateRests::Rest& first = inputs_[1];
    const std::optional<double> minutes = course_.HeldOff(first, waterC)
                                              ? course_.MinutesHeldOff(first, waterC)
                                              : course_.MinutesToStart(first, waterC, 0, false);
    if (!minutes) {
        return std::nullopt;
    }
    // The sequencer sees the start condition on its next tick.
    return *minutes + static_cast<double>(RestCourse::kProcessTickMs) / kMsPerMinute;
}

double BrewEstimate::StandingAfter(double waterC, double minutes) const {
    // The loss is proportional to the kelvins above the room: the water
    // nears the room's temperature exponentially, from below as from above.
    const std::optional<double> loss = approach_.LossRate(kLossProbeC);
    if (!loss || minutes <= 0) {
        return waterC;
    }
    const double perKelvin = *loss / (kLossProbeC - kRoomC);
    return kRoomC + (waterC - kRoomC) * std::exp(-perKelvin * minutes);
}

std::vector<BrewEstimate::CoursePoint> BrewEstimate::Course() const {
    std::vector<CoursePoint> course;
    const int current = brew_.CurrentRest;
    if (current < 1 || current > Rows() || !Rest(current).endMs) {
        return course;
    }
    course.push_back({lastTickMs_, static_cast<double>(brew_.ActualTemperature)});
    for (int row = current; row <= Rows(); ++row) {
        const RestTimes& times = Rest(row);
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
    inputs_.Refresh();
    heater_.Refresh();
    rates_.AddSample(tickMs, static_cast<double>(brew_.ActualTemperature),
                     brew_.Outputs[static_cast<std::size_t>(OutputChannel::Heater)] != 0,
                     brew_.Outputs[static_cast<std::size_t>(OutputChannel::Cooling)] != 0);
    seen_.Learn(tickMs);
    LearnApproachResiduals();
    lastTickMs_ = tickMs;
    ForgetWhatTheModelChanged();
    projection_.Project(tickMs, tickMs, heatDemand);
}

void BrewEstimate::Relayout(std::int64_t tickMs, bool heatDemand) {
    inputs_.Refresh();
    ForgetWhatTheModelChanged();
    projection_.Project(tickMs, lastTickMs_ + RestCourse::kProcessTickMs, heatDemand);
}

void BrewEstimate::LearnApproachResiduals() {
    if (approach_.LearnResiduals()) {
        ++modelRevision_;
    }
}

// Everything kept from earlier ticks follows from the model and from inputs
// of its own: a model that changed leaves none of it standing.
void BrewEstimate::ForgetWhatTheModelChanged() {
    if (keptFor_ == modelRevision_) {
        return;
    }
    keptFor_ = modelRevision_;
    projection_.Forget();
    course_.ForgetCycles();
}

} // namespace maischtakt
