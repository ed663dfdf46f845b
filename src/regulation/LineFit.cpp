/*
 * Weighted sums stand in for the points: Add and Fade change them, SpreadX and Slope only read
 * them.
 */
#include "regulation/LineFit.h"

namespace maischtakt {

void LineFit::Add(double x, double y, double weight) {
    // An empty fit takes this x as its origin, so the first dx is 0.
    if (weight_ <= 0) {
        *this = LineFit();
        origin_ = x;
    }
    const double dx = x - origin_;
    weight_ += weight;
    last_ = dx;
    sumX_ += weight * dx;
    sumY_ += weight * y;
    sumXX_ += weight * dx * dx;
    sumXY_ += weight * dx * y;
}

void LineFit::Fade(double factor) {
    // Origin and last point stay. A positive factor cancels in the means and the slope, so both
    // hold.
    weight_ *= factor;
    sumX_ *= factor;
    sumY_ *= factor;
    sumXX_ *= factor;
    sumXY_ *= factor;
}

double LineFit::SpreadX() const {
    if (weight_ <= 0) {
        return 0;
    }
    const double mean = sumX_ / weight_;
    // Rounding can push this just below 0, hence the clamp.
    const double spread = sumXX_ / weight_ - mean * mean;
    return spread > 0 ? spread : 0;
}

std::optional<double> LineFit::Slope() const {
    const double spread = weight_ * sumXX_ - sumX_ * sumX_;
    // Relative to the sums, so that rounding of a single x gives no slope.
    if (weight_ <= 0 || spread <= 1e-12 * weight_ * sumXX_ || spread <= 0) {
        return std::nullopt;
    }
    return (weight_ * sumXY_ - sumX_ * sumY_) / spread;
}

} // namespace maischtakt
