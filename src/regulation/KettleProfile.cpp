/*
 * Keeps what brews have taught about a kettle as weighted means: rates per temperature bin, a lag,
 * and a list of weighted approaches to a set temperature. Readings come in through AddRate, AddLag
 * and AddApproach, while CountBrew books the brew itself. WithBrew and WithResumedBrew return a
 * merged copy and leave this profile unchanged; only WithBrew fades the older readings first.
 * Plausible checks a whole profile against fixed limits.
 */
#include "regulation/KettleProfile.h"

#include <algorithm>
#include <cmath>

namespace maischtakt {
namespace {

// The fastest rise or fall a kettle shows, in K/min: a small kettle on a
// strong heater rises by some 10 K/min.
constexpr double kFastestRate = 60.0;
constexpr double kLongestLagMinutes = 2.0;
// An approach to a set temperature takes longer than this on no kettle.
constexpr double kLongestApproachMinutes = 600.0;

bool Finite(double value) { return std::isfinite(value); }

bool BinPlausible(const KettleProfile::Bin& bin, std::size_t index) {
    // Finiteness is tested explicitly because NaN < 0 is false and would let a NaN through to the
    // checks below.
    if (!Finite(bin.minutes) || !Finite(bin.meanC) || !Finite(bin.ratePerMinute) || bin.minutes < 0) {
        return false;
    }
    // An empty bin has no mean to hold against its range.
    if (bin.minutes == 0) {
        return true;
    }
    const double lowC = KettleProfile::kLowestC + KettleProfile::kBinK * static_cast<double>(index);
    // A piece that stood still may have moved a tenth against its regime.
    return bin.meanC >= lowC && bin.meanC <= lowC + KettleProfile::kBinK &&
           std::fabs(bin.ratePerMinute) <= kFastestRate;
}

bool ApproachPlausible(const KettleProfile::Approach& approach) {
    return Finite(approach.middleC) && Finite(approach.kelvin) && Finite(approach.minutes) && Finite(approach.weight) &&
           approach.middleC >= KettleProfile::kLowestC && approach.middleC <= 110 && approach.kelvin > 0 &&
           approach.kelvin <= 20 && approach.minutes > 0 && approach.minutes <= kLongestApproachMinutes &&
           approach.weight > 0 && approach.weight <= 1;
}

} // namespace

std::size_t KettleProfile::BinOf(double atC) {
    const double index = std::floor((atC - kLowestC) / kBinK);
    // Temperatures outside the range fall into the first or last bin. The clamp works on the
    // double, as converting a negative one to size_t is undefined.
    return static_cast<std::size_t>(std::clamp(index, 0.0, static_cast<double>(kBins - 1)));
}

void KettleProfile::AddRate(Rate rate, double meanC, double ratePerMinute, double minutes) {
    if (minutes <= 0) {
        return;
    }
    Bin& bin = rates_[static_cast<std::size_t>(rate)][BinOf(meanC)];
    // Means are weighted by minutes: 3 minutes at 1.0 K/min joined by 1 minute at 2.0 give 5 / 4 =
    // 1.25 over 4 minutes. The early return keeps this total above zero for the divisions.
    const double total = bin.minutes + minutes;
    bin.meanC = (bin.meanC * bin.minutes + meanC * minutes) / total;
    bin.ratePerMinute = (bin.ratePerMinute * bin.minutes + ratePerMinute * minutes) / total;
    bin.minutes = total;
}

void KettleProfile::AddLag(double lagMinutes, double weight) {
    if (weight <= 0) {
        return;
    }
    const double total = lagWeight_ + weight;
    lagMinutes_ = (lagMinutes_ * lagWeight_ + lagMinutes * weight) / total;
    lagWeight_ = total;
}

void KettleProfile::AddApproach(const Approach& approach) { approaches_.push_back(approach); }

void KettleProfile::CountBrew(double minutes) {
    ++brews_;
    minutes_ += minutes;
}

// Shrinks only the weights: means and rates stand, but new readings shift them more easily. The
// counts of brews and minutes do not fade.
void KettleProfile::Fade(double factor) {
    for (Bins& bins : rates_) {
        for (Bin& bin : bins) {
            bin.minutes *= factor;
            if (bin.minutes < kLeastBinMinutes) {
                bin = Bin{};
            }
        }
    }
    lagWeight_ *= factor;
    for (Approach& approach : approaches_) {
        approach.weight *= factor;
    }
    std::erase_if(approaches_, [](const Approach& approach) { return approach.weight < kLeastApproachWeight; });
}

void KettleProfile::Add(const KettleProfile& brew) {
    for (std::size_t r = 0; r < kRates; ++r) {
        for (const Bin& bin : brew.rates_[r]) {
            // Empty bins are dropped by AddRate, so they leave the mean here untouched.
            AddRate(static_cast<Rate>(r), bin.meanC, bin.ratePerMinute, bin.minutes);
        }
    }
    AddLag(brew.lagMinutes_, brew.lagWeight_);
    approaches_.insert(approaches_.end(), brew.approaches_.begin(), brew.approaches_.end());
    brews_ += brew.brews_;
    minutes_ += brew.minutes_;
}

KettleProfile KettleProfile::WithBrew(const KettleProfile& brew) const {
    KettleProfile merged = *this;
    // The factor halves a weight after kHalfLifeBrews brews: with a value of 4 it would be about
    // 0.84, and 0.84 to the fourth is about 0.5. Fading comes before Add so that the new brew
    // enters at full weight.
    merged.Fade(std::exp2(-1.0 / kHalfLifeBrews));
    merged.Add(brew);
    return merged;
}

// The share the brew wrote before it was interrupted took its fade of the
// brews before it then; what it learned since joins that share unfaded.
KettleProfile KettleProfile::WithResumedBrew(const KettleProfile& resumed) const {
    KettleProfile merged = *this;
    KettleProfile readings = resumed;
    // Zero brews, since the interrupted share was already counted as one; the minutes still add
    // up.
    readings.SetCounts(0, resumed.Minutes());
    merged.Add(readings);
    return merged;
}

bool KettleProfile::Plausible() const {
    for (const Bins& bins : rates_) {
        for (std::size_t i = 0; i < kBins; ++i) {
            if (!BinPlausible(bins[i], i)) {
                return false;
            }
        }
    }
    const bool lagPlausible = Finite(lagMinutes_) && Finite(lagWeight_) && lagWeight_ >= 0 && lagMinutes_ >= 0 &&
                              lagMinutes_ <= kLongestLagMinutes;
    // A profile that counts no brew fails, while one without approaches can pass. A single bad bin
    // or approach rejects the whole profile.
    return lagPlausible && brews_ > 0 && Finite(minutes_) && minutes_ >= 0 &&
           std::all_of(approaches_.begin(), approaches_.end(), ApproachPlausible);
}

} // namespace maischtakt
