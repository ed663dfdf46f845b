/*
 * Thins a series while it streams in: Add keeps four candidates for the current pixel column, and
 * a column change or the caller's closing Finish writes them out.
 */
#include "brewlog/LineReducer.h"

#include <algorithm>
#include <array>

namespace maischtakt {

void LineReducer::Add(ChartPoint point) {
    const int column = columns_.Of(point.x);
    const Seen seen{point, count_++};
    if (column != column_) {
        Finish();
        column_ = column;
        first_ = low_ = high_ = last_ = seen;
        return;
    }
    if (point.y < low_.point.y) {
        low_ = seen;
    }
    if (point.y > high_.point.y) {
        high_ = seen;
    }
    last_ = seen;
}

void LineReducer::Finish() {
    if (column_ < 0) {
        return;
    }
    std::array<Seen, 4> kept = {first_, low_, high_, last_};
    std::sort(kept.begin(), kept.end(), [](const Seen& a, const Seen& b) { return a.index < b.index; });
    // One point can fill several of the four roles; sorted by arrival, its copies are neighbours
    // and it is written once.
    long previous = -1;
    for (const Seen& seen : kept) {
        if (seen.index != previous) {
            out_.push_back(seen.point);
            previous = seen.index;
        }
    }
    column_ = -1;
}

} // namespace maischtakt
