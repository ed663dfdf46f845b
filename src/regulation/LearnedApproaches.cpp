#include "regulation/LearnedApproaches.h"

#include <cmath>

#include "core/BrewState.h"
#include "regulation/ApproachSettings.h"
#include "regulation/EstimateRests.h"
#include "regulation/KettleProfile.h"

namespace maischtakt {
namespace {

// An approach of less than this says too little of the zone's rate.
constexpr double kShortestApproachK = 0.5;
// An approach seen before stands for one to the same set temperature, the
// readings' tenths apart, from about the same start or after a rise as long.
constexpr double kSameSetK = 0.5;
constexpr double kSameStartK = 2.0;
constexpr double kSteadyRiseK = 5.0;

} // namespace

void LearnedApproaches::Seed(const KettleProfile& profile) {
    approach_ = Approach();
    seen_.clear();
    for (const KettleProfile::Approach& seen : profile.Approaches()) {
        seen_.push_back({seen.middleC, seen.kelvin, seen.minutes, seen.coasted, seen.weight, seen.heatedFromC});
    }
    seeded_ = seen_.size();
}

void LearnedApproaches::DropSeed() {
    seen_.erase(seen_.begin(), seen_.begin() + static_cast<std::ptrdiff_t>(seeded_));
    seeded_ = 0;
}

void LearnedApproaches::AddOwnTo(KettleProfile& learned) const {
    for (std::size_t i = seeded_; i < seen_.size(); ++i) {
        const Record& own = seen_[i];
        learned.AddApproach({own.middleC, own.kelvin, own.minutes, own.coasted, 1.0, own.heatedFromC});
    }
}

void LearnedApproaches::Learn(std::int64_t tickMs) {
    const int row = brew_.CurrentRest;
    if (approach_.row != row) {
        approach_ = Approach{row, std::nullopt, 0};
        approach_.waitBeganC = static_cast<double>(brew_.ActualTemperature);
    }
    const EstimateRests::Rest& rest = rests_[row];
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
            seen_.push_back({set - kelvin / 2, kelvin, minutes, !approach_.pulsed, 1.0, approach_.waitBeganC});
        }
        approach_.enteredMs.reset();
    }
}

std::optional<double> LearnedApproaches::SeenMinutes(int setC, double fromC) const {
    const double zoneStart = setC - heater_.Zone();
    double minutes = 0;
    double weight = 0;
    for (const Record& seen : seen_) {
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

} // namespace maischtakt
