#include "brewlog/TemperatureGrid.h"

#include <cmath>

namespace maischtakt {

TemperatureGrid TemperatureGrid::For(double low, double high, int mostLines) {
    if (!std::isfinite(low) || !std::isfinite(high) || high < low) {
        return {};
    }
    constexpr double kFactors[] = {1, 2, 5};
    for (double decade = 1;; decade *= 10) {
        for (double factor : kFactors) {
            const double step = factor * decade;
            const double first = std::ceil(low / step) * step;
            const double count = std::floor(high / step) - std::ceil(low / step) + 1;
            // A step lost in the digits of a far-off number would never
            // reach the next line.
            if (count <= mostLines && first + step > first) {
                return {first, step, static_cast<int>(count)};
            }
        }
    }
}

} // namespace maischtakt
