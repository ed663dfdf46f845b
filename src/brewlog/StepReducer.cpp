/*
 * Turns rows into the points of a step line. Add passes on only changes of state; Change gathers
 * those of one pixel column, and FlushColumn writes them once another column begins or Finish is
 * called. Begin must come first.
 */
#include "brewlog/StepReducer.h"

#include <algorithm>

namespace maischtakt {

void StepReducer::Begin(std::int64_t x, double before, double state) {
    begun_ = true;
    Emit(x, before);
    lastX_ = x;
    state_ = before;
    Add(x, state);
}

void StepReducer::Add(std::int64_t x, double state) {
    if (state != state_) {
        Change(x, state_, state);
        state_ = state;
    }
    lastX_ = x;
}

void StepReducer::Change(std::int64_t x, double before, double after) {
    const int column = columns_.Of(x);
    if (column == column_) {
        // The state before this change needs no comparison: it is the after_ of the previous one,
        // already counted.
        highest_ = std::max(highest_, after);
        lastChangeX_ = x;
        after_ = after;
        return;
    }
    FlushColumn();
    column_ = column;
    firstX_ = lastChangeX_ = x;
    before_ = before;
    highest_ = std::max(before, after);
    after_ = after;
}

void StepReducer::FlushColumn() {
    if (column_ < 0) {
        return;
    }
    // A pulse 0, 1, 0 at x 100 and 110 gives (100,0), (100,1), (110,1), (110,0). For a single
    // change Emit drops the repeats.
    Emit(firstX_, before_);
    Emit(firstX_, highest_);
    Emit(lastChangeX_, highest_);
    Emit(lastChangeX_, after_);
    column_ = -1;
}

void StepReducer::Finish() {
    if (!begun_) {
        return;
    }
    FlushColumn();
    Emit(lastX_, state_);
    begun_ = false;
}

void StepReducer::Emit(std::int64_t x, double y) {
    const ChartPoint point{x, y};
    if (out_.empty() || out_.back() != point) {
        out_.push_back(point);
    }
}

} // namespace maischtakt
