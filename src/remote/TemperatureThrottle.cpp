#include "remote/TemperatureThrottle.h"

#include <cmath>

namespace maischtakt {

namespace {

// Readings come in hundredths; a move of exactly 0.1 K must count even
// where the subtraction of two doubles lands a hair below it.
constexpr double kRoundingSlack = 1e-9;

} // namespace

bool TemperatureThrottle::Changed() const {
    if (!anyPublished_ || newest_.has_value() != published_.has_value()) {
        return true;
    }
    return newest_ && std::fabs(*newest_ - *published_) >= kStepK - kRoundingSlack;
}

bool TemperatureThrottle::Due(std::uint64_t nowMs) const {
    if (!Changed()) {
        return false;
    }
    return !publishedAtMs_ || nowMs >= *publishedAtMs_ + kGapMs;
}

std::optional<double> TemperatureThrottle::Take(std::uint64_t nowMs) {
    published_ = newest_;
    publishedAtMs_ = nowMs;
    anyPublished_ = true;
    return newest_;
}

void TemperatureThrottle::Forget() {
    anyPublished_ = false;
    publishedAtMs_.reset();
}

} // namespace maischtakt
