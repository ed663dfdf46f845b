#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <cstddef>

#include "regulation/KettleProfile.h"
#include "regulation/LineFit.h"
#include "regulation/ReadingSteps.h"

namespace maischtakt {

// How fast this kettle heats and cools, learned from the run itself. The
// readings fall into stretches in which the heater and the pump/cooling
// output kept their states; a stretch counts once the probe has followed
// the last switch (its first half minute is left out), and is cut into
// pieces of a few minutes, each fitted with a straight line, or timed by
// its steps where the readings stepped one way only. The kettle
// loses more heat the hotter it is, so a rate is a line too: the slopes of
// the pieces against their mean temperatures, weighted by their length,
// with older pieces fading out. Until the pieces spread over some kelvins
// that line is flat, their weighted mean. Rates are in K/min and positive;
// pulsed heating, with its stretches of a few seconds, teaches nothing here.
class KettleRateEstimator {
public:
    // One reading of the running process, in °C, with the outputs as they
    // were decided for it.
    void AddSample(std::int64_t tickMs, double temperatureC, bool heaterOn, bool coolingOn);
    // Forgets the kettle: a new brew may be on another one. The revision
    // counts on, so nothing kept from the last kettle passes for this one's.
    void Reset() {
        const std::uint64_t next = revision_ + 1;
        *this = KettleRateEstimator();
        revision_ = next;
    }

    // Starts from what earlier brews on this kettle taught: their pieces
    // count as some minutes of readings each regime, which fade as this
    // brew's own pieces come in.
    void Seed(const KettleProfile& profile);
    // What this brew's own readings taught since the last Reset, for the
    // kettle profile: the finished pieces and the lags, not the seed.
    const KettleProfile& Learned() const { return learned_; }
    // Leaves out the seed again: the rates rest on this brew's own readings.
    void DropSeed();

    // Rise with the heater on and the cooling off, at a temperature in °C.
    // Learned over a few kelvins only, it slows as the loss to the air grows,
    // once that loss is known.
    std::optional<double> HeatingRate(double atC) const;
    // Fall with the cooling on and the heater off; while learned over a few
    // kelvins only, it follows the loss to the air that the heating tells.
    std::optional<double> CoolingRate(double atC) const;
    // Fall with both off: the loss to the air while a rest holds. Learned
    // over a few kelvins only, it grows with the kelvins above the room.
    std::optional<double> LossRate(double atC) const;
    // The loss to the air at atC as the heating tells it, while none was
    // learned: the heater gives the same power at every temperature, so the
    // rise slows by as much as the loss grows, and the loss is nil at the
    // room's temperature. 0 until the heating rate follows the temperature.
    double LossFromHeating(double atC) const;
    // How far the probe lags behind the water, in minutes, as the first
    // minutes of heating from a standing kettle showed it: the water is that
    // much of its rise ahead of the reading. None before such a start.
    std::optional<double> ProbeLagMinutes() const { return probeLag_; }
    // Whether the heating rate is known as far as atC: everywhere once it
    // or the loss to the air follows the temperature, else only a little
    // above where it was learned.
    bool HeatingForeseenAt(double atC) const;
    // Counts up whenever a reading changed any of the answers above, so
    // that what is worked out from them can be kept while it does not.
    std::uint64_t Revision() const { return revision_; }

private:
    enum class Regime { Heating, Cooling, Losing, Mixed };
    static constexpr std::size_t kRegimes = 3;

    // The finished pieces: K/min against °C, weighted by minutes, faded.
    struct RateMemory {
        LineFit byTemperature;
        std::int64_t fadedAtMs = 0;
    };

    // A regime's rate against °C as of the last reading; a slope of 0 while
    // the pieces spread over too few kelvins.
    struct RateLine {
        bool known = false;
        double meanRate = 0;
        double meanC = 0;
        double slope = 0;
        bool followsTemperature = false;
        bool operator==(const RateLine&) const = default;
    };
    // Everything the rates above are answered from.
    struct Answers {
        std::array<RateLine, kRegimes> lines;
        double lossPerKelvin = 0;
        std::optional<double> probeLag;
        double heatedToC = 0;
        bool operator==(const Answers&) const = default;
    };

    // Far from where it was learned the line may not go below this share of
    // the mean rate.
    static constexpr double kLeastShareOfMean = 0.25;
    // A flat rate holds this many kelvins above the warmest reading it was
    // learned from: as far as the pieces must spread before the line follows
    // the temperature (a spread of 4 K, a standard deviation).
    static constexpr double kFlatReachK = 8.0;
    // A kettle stands in a room of about this temperature, in °C; a start
    // from colder or warmer water says nothing of the air around it.
    static constexpr double kRoomC = 20.0;
    // Nearer the room than this, a loss is too small to scale by.
    static constexpr double kLeastAboveRoomK = 10.0;
    // A profile's pieces weigh as many minutes of readings as this at most,
    // each regime: the brew's own readings take over within half an hour.
    static constexpr double kSeedMinutes = 30.0;

    static Regime RegimeOf(bool heaterOn, bool coolingOn);
    static KettleProfile::Rate ProfileRate(Regime regime);
    // The loss to the air was learned far enough above the room to be
    // scaled to any temperature.
    bool LossScales() const { return lossPerKelvin_ > 0; }
    void RefreshLines();
    // Inline: the schedule asks for rates dozens of times a tick.
    std::optional<double> Rate(Regime regime, double atC) const;
    // This piece's slope, positive for the regime's direction.
    std::optional<double> PieceRate() const;
    void BeginStretch(std::int64_t tickMs, Regime regime, double temperatureC);
    // From the first piece of a heating stretch, rising at rate: when its
    // line crosses the reading at the switch-on, against when the heater
    // came on.
    std::optional<double> LagOfPiece(double rate) const;
    // The stretch's first piece has risen far enough to show the lag.
    bool LagShown() const;
    // Counts the lag the current piece shows, if any: a stretch shows it once.
    void TakeLag();
    std::optional<double> LearnedLag() const;
    // Puts the current piece into its regime's memory and starts a new one.
    void ClosePiece(std::int64_t tickMs);
    Answers CurrentAnswers() const { return {lines_, lossPerKelvin_, probeLag_, heatedToC_}; }

    std::array<RateMemory, kRegimes> memory_{};
    std::array<RateLine, kRegimes> lines_{};
    Regime regime_ = Regime::Mixed;
    std::int64_t stretchBeganMs_ = 0;
    double stretchBeganC_ = 0;
    bool lagPending_ = false; // the stretch's first piece will show the lag
    double lagSumMinutes_ = 0;
    int lags_ = 0;
    std::optional<double> probeLag_; // as of the last reading
    // The loss to the air in K/min per kelvin above the room, where it scales;
    // 0 otherwise.
    double lossPerKelvin_ = 0;
    std::int64_t lastSampleMs_ = 0;
    double lastC_ = 0;
    bool sampled_ = false;
    LineFit piece_; // minutes against °C
    ReadingSteps pieceSteps_;
    // The warmest reading of a heating piece.
    double heatedToC_ = 0;
    KettleProfile learned_;
    std::uint64_t revision_ = 0;
};

inline std::optional<double> KettleRateEstimator::Rate(Regime regime, double atC) const {
    const RateLine& line = lines_[static_cast<std::size_t>(regime)];
    if (!line.known) {
        return std::nullopt;
    }
    double rate = line.meanRate;
    if (line.followsTemperature) {
        rate = std::max(rate + line.slope * (atC - line.meanC), rate * kLeastShareOfMean);
    }
    // A fall that is no fall (the reading stood still) gives no time to wait for.
    if (rate <= 0) {
        return std::nullopt;
    }
    return rate;
}

// The rates are inline: the schedule asks for them dozens of times a tick.
inline std::optional<double> KettleRateEstimator::LossRate(double atC) const {
    if (!LossScales()) {
        return Rate(Regime::Losing, atC);
    }
    const double rate = lossPerKelvin_ * (atC - kRoomC);
    if (rate <= 0) {
        return std::nullopt;
    }
    return rate;
}

inline std::optional<double> KettleRateEstimator::HeatingRate(double atC) const {
    const std::optional<double> rate = Rate(Regime::Heating, atC);
    const RateLine& heating = lines_[static_cast<std::size_t>(Regime::Heating)];
    if (!rate || heating.followsTemperature || !LossScales()) {
        return rate;
    }
    // The heater's power is the same at every temperature: the rise slows
    // by as much as the loss grows.
    const double grows = lossPerKelvin_ * (std::max(atC, kRoomC) - std::max(heating.meanC, kRoomC));
    return std::max(*rate - grows, *rate * kLeastShareOfMean);
}

inline std::optional<double> KettleRateEstimator::CoolingRate(double atC) const {
    const std::optional<double> rate = Rate(Regime::Cooling, atC);
    const RateLine& cooling = lines_[static_cast<std::size_t>(Regime::Cooling)];
    const RateLine& heating = lines_[static_cast<std::size_t>(Regime::Heating)];
    if (!rate || cooling.followsTemperature || !heating.followsTemperature) {
        return rate;
    }
    // The cooling learned over a few kelvins only: the loss to the air adds
    // to it, less where the kettle is cooler.
    return std::max(*rate - heating.slope * (atC - cooling.meanC), *rate * kLeastShareOfMean);
}

inline bool KettleRateEstimator::HeatingForeseenAt(double atC) const {
    const RateLine& line = lines_[static_cast<std::size_t>(Regime::Heating)];
    return line.known && (line.followsTemperature || LossScales() || atC - heatedToC_ <= kFlatReachK);
}

} // namespace maischtakt
