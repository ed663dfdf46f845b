#include "regulation/KettleRateEstimator.h"

#include <algorithm>
#include <cmath>

namespace maischtakt {
namespace {

constexpr double kMinuteMs = 60'000;
// The probe follows a switch of the heater with a lag of some seconds; the
// first half minute of a stretch shows that lag, not the kettle.
constexpr std::int64_t kSettleMs = 30'000;
// Readings further apart than this belong to different stretches: the
// process was paused in between, with every output off.
constexpr std::int64_t kLargestGapMs = 2'000;
// A piece shorter than this is left out: the readings' tenths of a degree
// would swamp its slope. A strong heater's piece says enough sooner, once it
// has risen by kTrustedChangeK; its stretches are over in a minute or two.
constexpr double kShortestPieceMinutes = 1.0;
constexpr double kTrustedChangeK = 3.0;
constexpr double kShortestTrustedMinutes = 0.25;
constexpr double kLongestPieceMinutes = 5.0;
// Until a piece has changed by a few of the device's tenths of a degree its
// slope is mostly their rounding: a slow fall would read as none or as twice
// what it is. A piece of the longest length counts whatever its change.
constexpr double kLeastChangeK = 0.3;
// Older pieces weigh e^-1 as much after this time.
constexpr double kFadeMinutes = 60.0;
// Near the boil the water rises ever slower and then not at all, whatever
// the heater's power; heating there teaches nothing.
constexpr double kNearBoilC = 95.0;
// The rate follows the temperature once the pieces' temperatures spread by
// this much (a standard deviation); a line through a narrower spread would
// mostly follow the readings' tenths.
constexpr double kTemperatureSpreadK = 4.0;
// A probe slower than this would not follow a brew at all.
constexpr double kLongestLagMinutes = 2.0;

} // namespace

KettleRateEstimator::Regime KettleRateEstimator::RegimeOf(bool heaterOn, bool coolingOn) {
    if (heaterOn) {
        return coolingOn ? Regime::Mixed : Regime::Heating;
    }
    return coolingOn ? Regime::Cooling : Regime::Losing;
}

void KettleRateEstimator::AddSample(std::int64_t tickMs, double temperatureC, bool heaterOn, bool coolingOn) {
    // Of the answers, only the warmest heating reading moves before the
    // refit below: the others are copied only for a refit.
    const double heatedBefore = heatedToC_;
    Regime regime = RegimeOf(heaterOn, coolingOn);
    if (regime == Regime::Heating && temperatureC >= kNearBoilC) {
        regime = Regime::Mixed;
    }
    if (!sampled_) {
        // A seed fades from this brew's first reading on.
        for (RateMemory& memory : memory_) {
            memory.fadedAtMs = tickMs;
        }
    }
    // The answers are worked out again only where this reading may change
    // them: a new stretch, a step of the reading, a piece or lag taken.
    // Between the device's steps of a tenth the readings repeat, and the
    // rates stand as the last step left them.
    bool refit = !sampled_ || temperatureC != lastC_;
    if (!sampled_ || regime != regime_ || tickMs - lastSampleMs_ > kLargestGapMs) {
        ClosePiece(lastSampleMs_);
        BeginStretch(tickMs, regime, temperatureC);
        refit = true;
    }
    sampled_ = true;
    lastSampleMs_ = tickMs;
    lastC_ = temperatureC;
    if (regime_ != Regime::Mixed && tickMs - stretchBeganMs_ >= kSettleMs) {
        const double minute = static_cast<double>(tickMs) / kMinuteMs;
        piece_.Add(minute, temperatureC);
        pieceSteps_.Add(minute, temperatureC);
        if (regime_ == Regime::Heating) {
            heatedToC_ = std::max(heatedToC_, temperatureC);
            if (LagShown()) {
                TakeLag();
                refit = true;
            }
        }
        if (piece_.Span() >= kLongestPieceMinutes) {
            ClosePiece(tickMs);
            refit = true;
        }
    }
    if (!refit) {
        // The warmest heating reading is an answer too: it tells how far
        // the heating rate is foreseen.
        if (heatedToC_ != heatedBefore) {
            ++revision_;
        }
        return;
    }
    Answers before = CurrentAnswers();
    before.heatedToC = heatedBefore;
    RefreshLines();
    probeLag_ = LearnedLag();
    if (CurrentAnswers() != before) {
        ++revision_;
    }
}

void KettleRateEstimator::BeginStretch(std::int64_t tickMs, Regime regime, double temperatureC) {
    regime_ = regime;
    stretchBeganMs_ = tickMs;
    stretchBeganC_ = temperatureC;
    lagPending_ = regime == Regime::Heating;
    piece_.Clear();
    pieceSteps_.Clear();
}

std::optional<double> KettleRateEstimator::PieceRate() const {
    std::optional<double> slope = piece_.Slope();
    // Readings in whole tenths lean a line through them; their steps do not.
    if (const std::optional<double> stepped = pieceSteps_.Slope(); slope && stepped) {
        slope = stepped;
    }
    const double span = piece_.Span();
    if (!slope || span < kShortestTrustedMinutes) {
        return std::nullopt;
    }
    const double change = std::fabs(*slope) * span;
    if (span < kShortestPieceMinutes && change < kTrustedChangeK) {
        return std::nullopt;
    }
    if (change < kLeastChangeK && span < kLongestPieceMinutes) {
        return std::nullopt;
    }
    return regime_ == Regime::Heating ? *slope : -*slope;
}

void KettleRateEstimator::ClosePiece(std::int64_t tickMs) {
    const std::optional<double> rate = PieceRate();
    const double minutes = piece_.Span();
    const double meanC = piece_.Weight() > 0 ? piece_.MeanY() : 0;
    if (regime_ == Regime::Heating && lagPending_ && rate) {
        TakeLag();
    }
    piece_.Clear();
    pieceSteps_.Clear();
    if (regime_ == Regime::Mixed || !rate) {
        return;
    }
    RateMemory& memory = memory_[static_cast<std::size_t>(regime_)];
    memory.byTemperature.Fade(std::exp(-static_cast<double>(tickMs - memory.fadedAtMs) / kMinuteMs / kFadeMinutes));
    memory.byTemperature.Add(meanC, *rate, minutes);
    memory.fadedAtMs = tickMs;
    learned_.AddRate(ProfileRate(regime_), meanC, *rate, minutes);
}

KettleProfile::Rate KettleRateEstimator::ProfileRate(Regime regime) {
    switch (regime) {
    case Regime::Cooling: return KettleProfile::Rate::Cooling;
    case Regime::Losing: return KettleProfile::Rate::Losing;
    default: return KettleProfile::Rate::Heating;
    }
}

void KettleRateEstimator::DropSeed() {
    for (std::size_t r = 0; r < kRegimes; ++r) {
        memory_[r].byTemperature.Clear();
        for (const KettleProfile::Bin& bin : learned_.RateBins(ProfileRate(static_cast<Regime>(r)))) {
            if (bin.minutes > 0) {
                memory_[r].byTemperature.Add(bin.meanC, bin.ratePerMinute, bin.minutes);
            }
        }
    }
    lags_ = learned_.LagWeight() > 0 ? static_cast<int>(std::lround(learned_.LagWeight())) : 0;
    lagSumMinutes_ = learned_.LagMinutes() * lags_;
    heatedToC_ = 0;
    RefreshLines();
    probeLag_ = LearnedLag();
    ++revision_;
}

void KettleRateEstimator::Seed(const KettleProfile& profile) {
    for (std::size_t r = 0; r < kRegimes; ++r) {
        const KettleProfile::Bins& bins = profile.RateBins(ProfileRate(static_cast<Regime>(r)));
        double minutes = 0;
        for (const KettleProfile::Bin& bin : bins) {
            minutes += bin.minutes;
        }
        const double scale = minutes > kSeedMinutes ? kSeedMinutes / minutes : 1.0;
        for (const KettleProfile::Bin& bin : bins) {
            if (bin.minutes > 0) {
                memory_[r].byTemperature.Add(bin.meanC, bin.ratePerMinute, bin.minutes * scale);
                if (static_cast<Regime>(r) == Regime::Heating) {
                    heatedToC_ = std::max(heatedToC_, bin.meanC);
                }
            }
        }
    }
    if (profile.LagWeight() > 0) {
        // The profile's lag counts as one start of heating seen.
        lagSumMinutes_ += profile.LagMinutes();
        ++lags_;
    }
    RefreshLines();
    probeLag_ = LearnedLag();
    ++revision_;
}

// The rise slows as the loss to the air grows: a line through a strong
// heater's whole first piece crosses the reading at the switch-on early, and
// the lag it shows is a fifth short. The first kelvins are almost straight
// and show the lag clearly already.
bool KettleRateEstimator::LagShown() const {
    const std::optional<double> rate = PieceRate();
    return lagPending_ && rate && *rate * piece_.Span() >= kTrustedChangeK;
}

void KettleRateEstimator::TakeLag() {
    if (const std::optional<double> rate = PieceRate()) {
        if (const std::optional<double> lag = LagOfPiece(*rate)) {
            lagSumMinutes_ += *lag;
            ++lags_;
            learned_.AddLag(*lag, 1);
        }
    }
    lagPending_ = false;
}

std::optional<double> KettleRateEstimator::LagOfPiece(double rate) const {
    const double crossesMinutes = piece_.MeanX() + (stretchBeganC_ - piece_.MeanY()) / rate;
    const double lag = crossesMinutes - static_cast<double>(stretchBeganMs_) / kMinuteMs;
    // A stretch that began while the kettle still rose or fell says nothing.
    if (lag < 0 || lag > kLongestLagMinutes) {
        return std::nullopt;
    }
    return lag;
}

std::optional<double> KettleRateEstimator::LearnedLag() const {
    double sum = lagSumMinutes_;
    int count = lags_;
    // The first heating of a brew may be over before its first piece is.
    if (lagPending_ && regime_ == Regime::Heating) {
        if (const std::optional<double> rate = PieceRate()) {
            if (const std::optional<double> lag = LagOfPiece(*rate)) {
                sum += *lag;
                ++count;
            }
        }
    }
    if (count == 0) {
        return std::nullopt;
    }
    return sum / count;
}

double KettleRateEstimator::LossFromHeating(double atC) const {
    const RateLine& line = lines_[static_cast<std::size_t>(Regime::Heating)];
    if (!line.followsTemperature) {
        return 0;
    }
    return std::max(0.0, -line.slope * (atC - kRoomC));
}

// Worked out once per reading: the schedule asks for rates dozens of times
// a tick.
void KettleRateEstimator::RefreshLines() {
    for (std::size_t r = 0; r < kRegimes; ++r) {
        LineFit fit = memory_[r].byTemperature;
        // The piece still growing counts with what it has so far, beside
        // finished pieces once it is as long as a piece must be: before, the
        // readings' tenths tilt its rate by a percent or two, and a line
        // through it and a piece some kelvins away would lean by half.
        if (static_cast<std::size_t>(regime_) == r && (fit.Weight() <= 0 || piece_.Span() >= kShortestPieceMinutes)) {
            if (const std::optional<double> rate = PieceRate()) {
                fit.Add(piece_.MeanY(), *rate, piece_.Span());
            }
        }
        RateLine& line = lines_[r];
        line = RateLine{};
        if (fit.Weight() <= 0) {
            continue;
        }
        line.known = true;
        line.meanRate = fit.MeanY();
        line.meanC = fit.MeanX();
        const std::optional<double> slope = fit.Slope();
        if (slope && fit.SpreadX() >= kTemperatureSpreadK * kTemperatureSpreadK) {
            line.slope = *slope;
            line.followsTemperature = true;
        }
    }
    const RateLine& losing = lines_[static_cast<std::size_t>(Regime::Losing)];
    const bool scales = losing.known && !losing.followsTemperature && losing.meanC - kRoomC >= kLeastAboveRoomK;
    lossPerKelvin_ = scales ? losing.meanRate / (losing.meanC - kRoomC) : 0;
}

} // namespace maischtakt
