#pragma once

#include <cstdint>

#include "brewlog/ChartPoint.h"
#include "brewlog/PixelColumns.h"

namespace maischtakt {

// Reduces an on/off step line to its changes: a state holds from its row's
// time to the next row's, drawn as two points at the same x where it changes.
// Several changes within one pixel column merge into one bar at the highest
// state of the column, so a short pulse stays visible however many rows the
// column covers.
class StepReducer {
public:
    StepReducer(PixelColumns columns, ChartSeries& out) : columns_(columns), out_(out) {}

    // The first drawn row: its time, the state of the row before it and its own.
    void Begin(std::int64_t x, double before, double state);
    // A further row.
    void Add(std::int64_t x, double state);
    // Ends the line at the last row added.
    void Finish();

private:
    void Change(std::int64_t x, double before, double after);
    void FlushColumn();
    void Emit(std::int64_t x, double y);

    PixelColumns columns_;
    ChartSeries& out_;
    bool begun_ = false;
    std::int64_t lastX_ = 0;
    double state_ = 0;
    // The changes gathered in the current column.
    int column_ = -1;
    std::int64_t firstX_ = 0;
    std::int64_t lastChangeX_ = 0;
    double before_ = 0;
    double highest_ = 0;
    double after_ = 0;
};

} // namespace maischtakt
