/*
 * Moves the window of drawn rows over a log and updates the button states along with it. Moves
 * that can run past the log take its row count on each call and pull the range back to 1 and
 * rowCount - 1.
 */
#include "brewlog/LogRange.h"

#include "text/NumberText.h"

namespace maischtakt {

namespace {

// R(w / d): a half goes to the even neighbour, R(2.5) = 2, R(3.5) = 4.
int RoundedPart(int width, int divisor) {
    return static_cast<int>(RoundToInteger(static_cast<double>(width) / divisor));
}

// The steps as the page has always done them, the widening by the excess
// when the range hits the start included: S = 3, E = 23 of 100 rows gives
// S = -7, E = 33, then E = 40, S = 1.
void ZoomOutSteps(int& start, int& end, int last) {
    const int h = RoundedPart(end - start, 2);
    start -= h;
    end += h;
    if (start < 1) {
        end -= start;
        start = 1;
    }
    if (end > last) {
        start -= end - last;
        end = last;
    }
    // Taking the end's excess off start can push it below 1 again: S = 5, E = 25 with last = 30
    // passes through S = -9 and ends as the whole log, 1 to 30.
    if (start < 1) {
        start = 1;
    }
}

} // namespace

void LogRange::ShowAll(int rowCount) {
    start_ = 1;
    end_ = rowCount - 1;
}

void LogRange::Show(int start, int end) {
    start_ = start;
    end_ = end;
}

void LogRange::DisableScrolling() {
    buttons_.scrollLeft = false;
    buttons_.scrollRight = false;
}

bool LogRange::ZoomIn() {
    if (Width() <= kNarrowest) {
        return false;
    }
    buttons_.scrollLeft = true;
    buttons_.scrollRight = true;
    // A quarter goes from each side, so the width roughly halves: 1 to 101 becomes 26 to 76.
    const int q = RoundedPart(Width(), 4);
    start_ += q;
    end_ -= q;
    buttons_.zoomOut = true;
    if (Width() < kNarrowest) {
        buttons_.zoomIn = false;
    }
    return true;
}

bool LogRange::ZoomOut(int rowCount) {
    const int last = rowCount - 1;
    if (start_ <= 1 && end_ >= last) {
        return false;
    }
    ZoomOutSteps(start_, end_, last);
    if (Width() > kNarrowest) {
        buttons_.zoomIn = true;
    }
    if (start_ == 1 && end_ == last) {
        buttons_.zoomOut = false;
    }
    buttons_.scrollRight = end_ < last;
    buttons_.scrollLeft = start_ > 1;
    return true;
}

bool LogRange::ScrollRight(int rowCount) {
    const int last = rowCount - 1;
    const int width = Width();
    const int h = RoundedPart(width, 2);
    start_ += h;
    end_ += h;
    // Past the end the range is set back whole, which keeps its width: 60 to 90 with last = 99
    // would become 75 to 105 and ends as 69 to 99.
    if (end_ > last) {
        start_ = last - width;
        end_ = last;
    }
    if (end_ == last) {
        buttons_.scrollRight = false;
    }
    buttons_.scrollLeft = start_ > 1;
    return true;
}

bool LogRange::ScrollLeft(int rowCount) {
    const int width = Width();
    const int h = RoundedPart(width, 2);
    start_ -= h;
    end_ -= h;
    // The width was taken before the shift, so it survives the stop at row 1: 11 to 41 moves to -4
    // to 26 and ends as 1 to 31.
    if (start_ <= 1) {
        end_ = width + 1;
        start_ = 1;
        buttons_.scrollLeft = false;
    }
    buttons_.scrollRight = end_ < rowCount - 1;
    return true;
}

} // namespace maischtakt
