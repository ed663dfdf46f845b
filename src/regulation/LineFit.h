#pragma once

#include <optional>

namespace maischtakt {

// The weighted least-squares line through points added one at a time, kept
// as sums so that adding costs the same however many points there are. x is
// taken relative to the first point, which keeps the sums small and exact
// enough for hours of readings. Fade scales every weight down alike, so the
// older points count less than the ones added after.
class LineFit {
public:
    void Add(double x, double y, double weight = 1);
    void Fade(double factor);
    void Clear() { *this = LineFit(); }

    double Weight() const { return weight_; }
    // From the first point to the last.
    double Span() const { return weight_ > 0 ? last_ : 0.0; }
    double MeanX() const { return origin_ + sumX_ / weight_; }
    double MeanY() const { return sumY_ / weight_; }
    // The weighted variance of x.
    double SpreadX() const;
    // None while the points do not yet spread along x.
    std::optional<double> Slope() const;

private:
    double weight_ = 0;
    double origin_ = 0;
    double last_ = 0;
    double sumX_ = 0;
    double sumY_ = 0;
    double sumXX_ = 0;
    double sumXY_ = 0;
};

} // namespace maischtakt
