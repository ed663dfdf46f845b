#pragma once

#include <cstdint>
#include <vector>

namespace maischtakt {

// A point of a chart series: x is a moment in milliseconds on the count of
// ParseLogTime, y the value drawn.
struct ChartPoint {
    std::int64_t x = 0;
    double y = 0;
    friend bool operator==(const ChartPoint&, const ChartPoint&) = default;
};

using ChartSeries = std::vector<ChartPoint>;

} // namespace maischtakt
