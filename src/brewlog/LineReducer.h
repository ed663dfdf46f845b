#pragma once

#include "brewlog/ChartPoint.h"
#include "brewlog/PixelColumns.h"

namespace maischtakt {

// Reduces a line series to what one pixel column can show: its first, lowest,
// highest and last point, in the order they came. Points arrive ordered by x.
class LineReducer {
public:
    LineReducer(PixelColumns columns, ChartSeries& out) : columns_(columns), out_(out) {}

    void Add(ChartPoint point);
    // Puts the last column's points into the series.
    void Finish();

private:
    struct Seen {
        ChartPoint point;
        long index = 0;
    };

    PixelColumns columns_;
    ChartSeries& out_;
    int column_ = -1;
    long count_ = 0;
    Seen first_, low_, high_, last_;
};

} // namespace maischtakt
