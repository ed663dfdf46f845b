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
    approaches_.clear();
    approachDead_.reset();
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
    approachDead_ = ApproachDeadMinutes();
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
        if (kelvin >= kShortestApproachK && minutes > 0) {
            approaches_.push_back({set - kelvin / 2, kelvin, minutes});
        }
        approach_.enteredMs.reset();
    }
}

// What the heater alone would do, without the loss to the air: the heating
// rate plus the loss rate at the same temperature.
std::optional<double> BrewEstimate::GrossRate(double atC) const {
    const std::optional<double> heating = rates_.HeatingRate(atC);
    if (!heating) {
        return std::nullopt;
    }
    return *heating + rates_.LossRate(atC).value_or(0);
}

// The heater's share of the time in the pulse band of a temperature.
double BrewEstimate::PulseDuty(double atC) const {
    if (!settings_.PulsedHeating()) {
        return 1;
    }
    int band = 5;
    for (int b = 4; b >= 1; --b) {
        if (atC < settings_.BandBound(b)) {
            band = b;
        }
    }
    const int on = settings_.BandOnSeconds(band) * kTicksPerSecond;
    const int off = settings_.BandOffSeconds(band) * kTicksPerSecond;
    // A pulse period of on + off ticks keeps the heater on for on - 1.
    return on + off > 0 ? std::max(0, on - 1) / static_cast<double>(on + off) : 1.0;
}

// The rise while the heater pulses: its share of the heater's whole rate,
// less the loss to the air, and no faster than the gradient limit allows.
std::optional<double> BrewEstimate::PulsingRate(double atC) const {
    const std::optional<double> gross = GrossRate(atC);
    if (!gross) {
        return std::nullopt;
    }
    double rate = PulseDuty(atC) * *gross - rates_.LossRate(atC).value_or(0);
    if (settings_.GradientLimitOn()) {
        const double limit = static_cast<double>(settings_.MaxGradient()) / kGradientMinutes;
        rate = rate > 0 ? std::min(rate, limit) : limit;
    }
    if (rate <= 0) {
        return std::nullopt;
    }
    return rate;
}

// The minutes the approaches of this brew took beyond their pulsing: the
// gradient limit's stops as the kettle enters the zone, the probe's lag.
// Worked out anew from the rates as they are now, since the first
// approaches come before any loss to the air is known.
std::optional<double> BrewEstimate::ApproachDeadMinutes() const {
    double dead = 0;
    int counted = 0;
    for (const ApproachRecord& approach : approaches_) {
        if (const std::optional<double> rate = PulsingRate(approach.middleC)) {
            dead += approach.minutes - approach.kelvin / *rate;
            ++counted;
        }
    }
    if (counted == 0) {
        return std::nullopt;
    }
    return std::max(0.0, dead / counted);
}

// Before the first approach of this brew, the gradient limit's stop: entering
// the zone faster than it allows cuts the heater until the gradient of the
// last minute has come down to it.
double BrewEstimate::UnlearnedDeadMinutes(double atC) const {
    if (!settings_.GradientLimitOn()) {
        return 0;
    }
    const std::optional<double> heating = rates_.HeatingRate(atC);
    const double limit = static_cast<double>(settings_.MaxGradient()) / kGradientMinutes;
    return heating && *heating > limit ? kGradientMinutes * (1 - limit / *heating) : 0;
}

// The minutes for the last kelvins before setC, where the heater pulses
// and the gradient limit cuts it; deadSpentMinutes of its dead time have
// passed already.
std::optional<double> BrewEstimate::ApproachMinutes(double kelvin, int setC, double deadSpentMinutes) const {
    const double middle = setC - ApproachZone() / 2;
    const std::optional<double> rate = PulsingRate(middle);
    if (!rate) {
        return std::nullopt;
    }
    if (kelvin <= 0) {
        return 0.0;
    }
    const double dead = approachDead_ ? *approachDead_ : UnlearnedDeadMinutes(middle);
    return std::max(0.0, dead - deadSpentMinutes) + kelvin / *rate;
}

std::optional<double> BrewEstimate::FallRate(double atC) const {
    if (const std::optional<double> cooling = rates_.CoolingRate(atC)) {
        return cooling;
    }
    return rates_.LossRate(atC);
}

// How much of the zone's dead time the current approach has behind it.
double BrewEstimate::DeadSpentMinutes(int row, std::int64_t tickMs) const {
    if (approach_.row != row || !approach_.enteredMs) {
        return 0;
    }
    return static_cast<double>(tickMs - *approach_.enteredMs) / kMsPerMinute;
}

std::optional<double> BrewEstimate::MinutesToStart(int row, double fromC, int setC, double deadSpentMinutes) const {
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
        return ApproachMinutes(set - fromC, setC, deadSpentMinutes);
    }
    const std::optional<double> heating = rates_.HeatingRate((fromC + zoneStart) / 2);
    const std::optional<double> approach = ApproachMinutes(set - zoneStart, setC, 0);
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
        const std::optional<double> toStart =
            MinutesToStart(row, kettleC, set, row == current ? DeadSpentMinutes(row, tickMs) : 0);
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
