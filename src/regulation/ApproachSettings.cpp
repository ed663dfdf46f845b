/*
 * Keeps the heater settings in derived form, so that queries between changes cost little. Refresh
 * must run before the getters are meaningful; it compares revisions and calls Read only on a
 * difference.
 */
#include "regulation/ApproachSettings.h"

#include <algorithm>

#include "regulation/RegulationSettings.h"

namespace maischtakt {
namespace {

constexpr int kTicksPerSecond = 10;

} // namespace

void ApproachSettings::Refresh() {
    // readRevision_ starts empty and equals no revision, so the first call always reads.
    if (readRevision_ == settings_.Revision()) {
        return;
    }
    readRevision_ = settings_.Revision();
    ++revision_;
    Read();
}

void ApproachSettings::Read() {
    const bool pid = settings_.PidRegulator();
    pulsed_ = settings_.PulsedHeating();
    gradientLimitOn_ = settings_.GradientLimitOn();
    zoneK_ = pid || (!pulsed_ && !gradientLimitOn_) ? 0 : static_cast<double>(settings_.PulseZone());
    hysteresisK_ = pid || !settings_.HysteresisOn() ? 0 : static_cast<double>(settings_.HeaterHysteresis());
    gradientLimit_ = static_cast<double>(settings_.MaxGradient()) / kGradientMinutes;
    for (std::size_t b = 0; b + 1 < kBands; ++b) {
        bandBounds_[b] = settings_.BandBound(static_cast<int>(b) + 1);
    }
    for (std::size_t b = 0; b < kBands; ++b) {
        // Seconds become 100 ms ticks: 3 s on and 7 s off give 30 and 70, a duty of 29/100.
        const int on = settings_.BandOnSeconds(static_cast<int>(b) + 1) * kTicksPerSecond;
        const int off = settings_.BandOffSeconds(static_cast<int>(b) + 1) * kTicksPerSecond;
        // A pulse period of on + off ticks keeps the heater on for on - 1.
        duties_[b] = on + off > 0 ? std::max(0, on - 1) / static_cast<double>(on + off) : 1.0;
    }
}

double ApproachSettings::PulseDuty(double atC) const {
    if (!pulsed_) {
        return 1;
    }
    // Going down, the lowest bound above atC wins; a temperature equal to a bound belongs to the
    // next band up.
    std::size_t band = kBands - 1;
    for (std::size_t b = kBands - 1; b-- > 0;) {
        if (atC < bandBounds_[b]) {
            band = b;
        }
    }
    return duties_[band];
}

} // namespace maischtakt
