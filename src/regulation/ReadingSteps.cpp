/*
 * Keeps the first and the last change among the readings and takes the slope between these two
 * points. The first reading only sets the value to compare with.
 */
#include "regulation/ReadingSteps.h"

namespace maischtakt {

void ReadingSteps::Add(double minute, double celsius) {
    if (sampled_ && celsius != previousC_) {
        const bool up = celsius > previousC_;
        if (steps_ == 0) {
            firstMinute_ = minute;
            firstC_ = celsius;
            rising_ = up;
        }
        turnedBack_ = turnedBack_ || up != rising_;
        lastMinute_ = minute;
        lastC_ = celsius;
        ++steps_;
    }
    previousC_ = celsius;
    sampled_ = true;
}

std::optional<double> ReadingSteps::Slope() const {
    // Steps to 65.9 at minute 2 and 65.7 at minute 6 give -0.05 K/min.
    if (steps_ < 2 || turnedBack_ || lastMinute_ <= firstMinute_) {
        return std::nullopt;
    }
    return (lastC_ - firstC_) / (lastMinute_ - firstMinute_);
}

} // namespace maischtakt
