#include "core/BrewEstimate.h"

#include <algorithm>
#include <cmath>

#include "core/BrewState.h"
#include "core/RestTable.h"
#include "regulation/RegulationSettings.h"
#include "text/NumberText.h"

namespace maischtakt {
namespace {

constexpr double kMsPerMinute = 60'000;
// TemperatureGradient spans 119 samples of 500 ms.
constexpr double kGradientMinutes = 59.5 / 60.0;
// An approach of less than this says too little of the zone's rate.
constexpr double kShortestApproachK = 0.5;
constexpr int kTicksPerSecond = 10;

const BrewEstimate::RestTimes kNoTimes;

std::int64_t Ms(double minutes) { return static_cast<std::int64_t>(std::llround(minutes * kMsPerMinute)); }

} // namespace

void BrewEstimate::Begin() {
    rates_.Reset();
    approach_ = Approach();
    approachShare_ = 0;
    approachMinutes_ = 0;
    endMs_.reset();
    rests_.clear();
}

const BrewEstimate::RestTimes& BrewEstimate::Rest(int row) const {
    if (row < 1 || row >= static_cast<int>(rests_.size())) {
        return kNoTimes;
    }
    return rests_[static_cast<std::size_t>(row)];
}

void BrewEstimate::Observe(std::int64_t tickMs) {
    rates_.AddSample(tickMs, static_cast<double>(brew_.ActualTemperature),
                     brew_.Outputs[static_cast<std::size_t>(OutputChannel::Heater)] != 0,
                     brew_.Outputs[static_cast<std::size_t>(OutputChannel::Cooling)] != 0);
    LearnApproach(tickMs);
    Project(tickMs);
}

// The zone in which heating toward a set temperature slows down: the
// pulsing band, where the gradient limit acts too.
double BrewEstimate::ApproachZone() const {
    if (settings_.PidRegulator() || (!settings_.PulsedHeating() && !settings_.GradientLimitOn())) {
        return 0;
    }
    return static_cast<double>(settings_.PulseZone());
}

void BrewEstimate::LearnApproach(std::int64_t tickMs) {
    const int row = brew_.CurrentRest;
    if (approach_.row != row) {
        approach_ = Approach{row, std::nullopt, 0};
    }
    if (row >= table_.RowCount() || table_.Cell(row, RestTable::Type) != "Heizrast") {
        return;
    }
    const double actual = static_cast<double>(brew_.ActualTemperature);
    // The row's own: on the tick a rest ends, SetTemperature is still the
    // last rest's.
    const double set = ParseInteger(table_.Cell(row, RestTable::Temperature)).value_or(0);
    if (!brew_.RestTimerRunning) {
        if (!approach_.enteredMs && !brew_.BrewerCallPending && actual >= set - ApproachZone() && actual < set) {
            approach_.enteredMs = tickMs;
            approach_.enteredC = actual;
        }
        return;
    }
    if (approach_.enteredMs) {
        const double kelvin = set - approach_.enteredC;
        const double minutes = static_cast<double>(tickMs - *approach_.enteredMs) / kMsPerMinute;
        const std::optional<double> heating = rates_.HeatingRate(set - ApproachZone() / 2);
        if (kelvin >= kShortestApproachK && minutes > 0 && heating) {
            approachShare_ += kelvin / *heating;
            approachMinutes_ += minutes;
        }
        approach_.enteredMs.reset();
    }
}

// The minutes for the last kelvins before setC. Learned from the
// approaches of this brew, as the share of the heating rate that they
// reached, since the kettle heats slower the hotter it is; before the first, from what pulsing in the
// zone's band leaves of the heating rate, and the gradient limit: entering
// the zone faster than it allows cuts the heater until the gradient of the
// last minute has come down to it.
std::optional<double> BrewEstimate::ApproachMinutes(double kelvin, int setC) const {
    const double zone = ApproachZone();
    const std::optional<double> heating = rates_.HeatingRate(setC - zone / 2);
    if (!heating) {
        return std::nullopt;
    }
    if (approachMinutes_ > 0) {
        return kelvin / (approachShare_ / approachMinutes_ * *heating);
    }
    double rate = *heating;
    if (settings_.PulsedHeating()) {
        const double middle = setC - zone / 2;
        int band = 5;
        for (int b = 4; b >= 1; --b) {
            if (middle < settings_.BandBound(b)) {
                band = b;
            }
        }
        const int on = settings_.BandOnSeconds(band) * kTicksPerSecond;
        const int off = settings_.BandOffSeconds(band) * kTicksPerSecond;
        // A pulse period of on + off ticks keeps the heater on for on - 1.
        const double duty = on + off > 0 ? std::max(0, on - 1) / static_cast<double>(on + off) : 1.0;
        rate = duty * *heating - (1 - duty) * rates_.LossRate(setC).value_or(0);
    }
    double deadMinutes = 0;
    if (settings_.GradientLimitOn()) {
        const double limit = static_cast<double>(settings_.MaxGradient()) / kGradientMinutes;
        rate = rate > 0 ? std::min(rate, limit) : limit;
        if (*heating > limit) {
            deadMinutes = kGradientMinutes * (1 - limit / *heating);
        }
    }
    if (rate <= 0) {
        return std::nullopt;
    }
    return kelvin / rate + (kelvin > 0 ? deadMinutes : 0);
}

std::optional<double> BrewEstimate::FallRate(double atC) const {
    if (const std::optional<double> cooling = rates_.CoolingRate(atC)) {
        return cooling;
    }
    return rates_.LossRate(atC);
}

std::optional<double> BrewEstimate::MinutesToStart(int row, double fromC, int setC) const {
    const std::string& type = table_.Cell(row, RestTable::Type);
    const double set = setC;
    if (type == "Zeitrast") {
        return 0.0;
    }
    if (type == "Kühlrast") {
        if (fromC <= set) {
            return 0.0;
        }
        const std::optional<double> fall = FallRate((fromC + set) / 2);
        return fall ? std::optional<double>((fromC - set) / *fall) : std::nullopt;
    }
    if (type != "Heizrast") {
        return std::nullopt;
    }
    if (fromC >= set) {
        return 0.0;
    }
    const double zoneStart = set - ApproachZone();
    if (fromC >= zoneStart) {
        return ApproachMinutes(set - fromC, setC);
    }
    const std::optional<double> heating = rates_.HeatingRate((fromC + zoneStart) / 2);
    const std::optional<double> approach = ApproachMinutes(set - zoneStart, setC);
    if (!heating || !approach) {
        return std::nullopt;
    }
    return (zoneStart - fromC) / *heating + *approach;
}

// A Heizrast begins at its set temperature or above, a Kühlrast at it or
// below; a Zeitrast wherever the kettle stands.
double BrewEstimate::AtBegin(int row, double fromC, int setC) const {
    const std::string& type = table_.Cell(row, RestTable::Type);
    if (type == "Heizrast") {
        return std::max(fromC, static_cast<double>(setC));
    }
    if (type == "Kühlrast") {
        return std::min(fromC, static_cast<double>(setC));
    }
    return fromC;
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

void BrewEstimate::Project(std::int64_t tickMs) {
    const int rows = table_.RowCount();
    rests_.assign(static_cast<std::size_t>(std::max(rows, 1)), RestTimes{});
    endMs_.reset();
    const int current = brew_.CurrentRest;
    if (current < 1 || current >= rows) {
        return;
    }
    for (int row = 1; row < current; ++row) {
        rests_[static_cast<std::size_t>(row)].ended = true;
    }
    double kettleC = static_cast<double>(brew_.ActualTemperature);
    std::int64_t at = tickMs;
    for (int row = current; row < rows; ++row) {
        RestTimes& times = rests_[static_cast<std::size_t>(row)];
        const int set = ParseInteger(table_.Cell(row, RestTable::Temperature)).value_or(0);
        if (row == current && brew_.RestTimerRunning) {
            // The sequencer's own end test: a forced end comes on the next tick.
            const std::int64_t end =
                std::max(tickMs, brew_.RestStartTick + brew_.RestDurationMs + brew_.PauseTotal);
            times = {brew_.RestStartTick, end, false, true};
            kettleC = AfterHolding(kettleC, set, static_cast<double>(end - tickMs) / kMsPerMinute);
            at = end;
            continue;
        }
        // "Restzeit" holds what the skip and extend buttons made of "Dauer".
        std::optional<std::int32_t> minutes;
        if (table_.ColumnCount() > RestTable::Remaining) {
            minutes = ParseInteger(table_.Cell(row, RestTable::Remaining));
        }
        if (!minutes) {
            minutes = ParseInteger(table_.Cell(row, RestTable::Duration));
        }
        const std::optional<double> toStart = MinutesToStart(row, kettleC, set);
        if (!minutes || !toStart) {
            return;
        }
        const std::int64_t begin = at + Ms(*toStart);
        const std::int64_t end = begin + std::int64_t{*minutes} * std::int64_t{60'000};
        times = {begin, end, false, false};
        kettleC = AfterHolding(AtBegin(row, kettleC, set), set, *minutes);
        at = end;
    }
    endMs_ = at;
}

} // namespace maischtakt
