#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace maischtakt {

// What the end-of-brew estimate learned of this kettle over the brews of an
// installation: the heating rate while the heater is on, the loss to the air
// while both outputs are off and the cooling rate while the pump/cooling
// output is on, each as K/min over the kettle's temperature in bins of a few
// kelvins; the probe's lag behind the water; and the pulsed last kelvins
// before set temperatures. Each brew adds what it saw to what the brews
// before it left, which weigh half as much five brews later.
class KettleProfile {
public:
    enum class Rate { Heating, Cooling, Losing };
    static constexpr std::size_t kRates = 3;
    // Bins of 5 K from -10 °C to 110 °C.
    static constexpr double kBinK = 5.0;
    static constexpr double kLowestC = -10.0;
    static constexpr std::size_t kBins = 24;
    // A brew's weight halves over this many brews after it.
    static constexpr double kHalfLifeBrews = 5.0;
    // Bins weighing less than this many minutes are forgotten.
    static constexpr double kLeastBinMinutes = 0.01;
    // Approaches weighing less than this are forgotten.
    static constexpr double kLeastApproachWeight = 0.05;

    // Minutes of readings at about meanC that rose or fell at ratePerMinute
    // (K/min, positive in the regime's direction; a little below 0 where the
    // pieces stood still).
    struct Bin {
        double minutes = 0;
        double meanC = 0;
        double ratePerMinute = 0;
        bool operator==(const Bin&) const = default;
    };
    // The last kelvins before a set temperature, as the estimate records them.
    struct Approach {
        double middleC = 0;
        double kelvin = 0;
        double minutes = 0;
        bool coasted = false;
        double weight = 1;
        // Where the kettle stood when the rest took up its set temperature.
        double heatedFromC = 0;
        bool operator==(const Approach&) const = default;
    };
    using Bins = std::array<Bin, kBins>;

    bool Empty() const { return brews_ == 0; }
    int Brews() const { return brews_; }
    // Minutes of readings it rests on, over all its brews.
    double Minutes() const { return minutes_; }
    const Bins& RateBins(Rate rate) const { return rates_[static_cast<std::size_t>(rate)]; }
    // The probe's lag behind the water in minutes and how much it weighs;
    // a weight of 0 where no lag was seen.
    double LagMinutes() const { return lagMinutes_; }
    double LagWeight() const { return lagWeight_; }
    const std::vector<Approach>& Approaches() const { return approaches_; }

    // A piece of readings: it goes into the bin of its mean temperature.
    void AddRate(Rate rate, double meanC, double ratePerMinute, double minutes);
    void AddLag(double lagMinutes, double weight);
    void AddApproach(const Approach& approach);
    // Counts one more brew of minutes of readings.
    void CountBrew(double minutes);

    // This profile with one more brew, brew, added: everything before it
    // weighs 2^(-1/5) as much as it did.
    KettleProfile WithBrew(const KettleProfile& brew) const;
    // This profile, written while its last brew ran, with what that brew
    // learned after it was resumed: at full weight and as no further brew,
    // its minutes added.
    KettleProfile WithResumedBrew(const KettleProfile& resumed) const;
    // Every number a kettle can have: temperatures between the bins' ends,
    // positive rates a kettle can reach, a lag a probe can have.
    bool Plausible() const;

    // The brew whose learning this profile already holds while that brew
    // still runs (its brew log's name); empty once the brew has ended.
    const std::string& UnderwayBrew() const { return underwayBrew_; }
    void SetUnderwayBrew(std::string brew) { underwayBrew_ = std::move(brew); }

    bool operator==(const KettleProfile&) const = default;

    // For reading the profile back: a bin as it was written.
    void SetBin(Rate rate, std::size_t bin, const Bin& value) { rates_[static_cast<std::size_t>(rate)][bin] = value; }
    void SetCounts(int brews, double minutes) {
        brews_ = brews;
        minutes_ = minutes;
    }
    static std::size_t BinOf(double atC);

private:
    void Fade(double factor);
    void Add(const KettleProfile& brew);

    std::array<Bins, kRates> rates_{};
    double lagMinutes_ = 0;
    double lagWeight_ = 0;
    std::vector<Approach> approaches_;
    int brews_ = 0;
    double minutes_ = 0;
    std::string underwayBrew_;
};

} // namespace maischtakt
