/*
 * Turns the rows of a log table into chart series, axis ranges, gaps and on-times. Draw settles
 * the estimate's end first, because SetTimeRange reads it for every chart, then runs the gap
 * search, the temperature chart and the strips in turn, stopping at the first chart that reports
 * failure. A chart's time range must be set before its reducer is built, since the pixel columns
 * are laid over that range.
 */
#include "brewlog/LogChartModel.h"

#include <algorithm>
#include <limits>

#include "brewlog/LineReducer.h"
#include "brewlog/LogTable.h"
#include "brewlog/StepReducer.h"

namespace maischtakt {

namespace {

constexpr int kMeasuredColumn = 6;
constexpr int kSetColumn = 7;
constexpr int kFirstOutputColumn = 2;
} // namespace

// The series counts are fixed here once and the drawing code indexes them unchecked, so a further
// series constant needs a larger count.
LogChartModel::LogChartModel() {
    temperature_.series.resize(3);
    temperature_.low = kEmptyLow;
    temperature_.high = kEmptyHigh;
    for (LogChart& strip : strips_) {
        strip.series.resize(1);
        strip.low = kStripLow;
        strip.high = kStripHigh;
    }
}

const std::array<std::string, 2>& LogChartModel::TemperatureTitles() {
    static const std::array<std::string, 2> titles = {"Ist Temp", "Soll Temp"};
    return titles;
}

const std::string& LogChartModel::EstimateTitle() {
    static const std::string title = "Schätzung";
    return title;
}

const std::array<std::string, LogChartModel::kStrips>& LogChartModel::StripTitles() {
    static const std::array<std::string, kStrips> titles = {"Heizung       ", "Rührwerk    ", "Kühlung       ",
                                                            "Alarm        "};
    return titles;
}

void LogChartModel::SetPixelColumns(int columns) { pixelColumns_ = std::max(1, columns); }

bool LogChartModel::SetTimeRange(const LogTable& table, LogChart& chart, int start, int end) const {
    // The range closes at row end - 1, the last one drawn. With start = end = 1 that is row 0, so
    // both times must be readable even when no row is drawn.
    const auto from = table.Time(start);
    const auto to = table.Time(end - 1);
    if (!from || !to) {
        return false;
    }
    chart.from = *from;
    // The estimate can only lengthen the axis; one that ends before the last row leaves the range
    // to the rows.
    chart.to = estimateEnd_ ? std::max(*to, *estimateEnd_) : *to;
    return true;
}

void LogChartModel::Draw(const LogTable& table, int start, int end, const ChartSeries& estimate) {
    // Counted before anything can fail, because a drawing that stops halfway has already changed
    // some series.
    ++revision_;
    // An estimate drawn after no row of the log has no "now" to follow.
    estimateEnd_ = estimate.empty() || end <= start ? std::nullopt : std::optional(estimate.back().x);
    FindGaps(table, start, end);
    // The first strip comes before the whole time is stored: if it fails, totals_.whole and the
    // other three strips keep their earlier values.
    if (!DrawTemperature(table, start, end, estimate) || !DrawStrip(table, 0, start, end)) {
        return;
    }
    const auto from = table.Time(start);
    const auto to = table.Time(end - 1);
    if (!from || !to) {
        return;
    }
    // No drawn row, as in a log of two lines, spans no time.
    totals_.whole = end > start ? *to - *from : 0;
    for (int output = 1; output < kStrips; ++output) {
        if (!DrawStrip(table, output, start, end)) {
            return;
        }
    }
}

void LogChartModel::FindGaps(const LogTable& table, int start, int end) {
    gaps_.clear();
    // An unreadable time empties previous, which ends the loop. Rows at 0 s, 5 s and 300 s give
    // one gap from 5 s to 300 s; rows exactly 60 s apart give none.
    std::optional<std::int64_t> previous = start < end ? table.Time(start) : std::nullopt;
    for (int row = start + 1; previous && row < end; ++row) {
        const auto time = table.Time(row);
        if (time && *time - *previous > kGapMs) {
            gaps_.push_back({*previous, *time});
        }
        previous = time;
    }
}

bool LogChartModel::DrawTemperature(const LogTable& table, int start, int end, const ChartSeries& estimate) {
    // All three series are emptied up front, so no estimate from an earlier drawing stays behind
    // when this one has none.
    for (ChartSeries& series : temperature_.series) {
        series.clear();
    }
    if (!SetTimeRange(table, temperature_, start, end)) {
        return false;
    }
    // The inverted start lets the first value replace both bounds; low <= high later tells whether
    // a value was seen at all.
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    if (!DrawTemperatureSeries(table, kMeasuredColumn, start, end, temperature_.series[kMeasuredSeries], low, high) ||
        !DrawTemperatureSeries(table, kSetColumn, start, end, temperature_.series[kSetSeries], low, high)) {
        return false;
    }
    if (estimateEnd_) {
        DrawEstimate(estimate, low, high);
    }
    const bool any = low <= high;
    // Values from 20 to 65 give an axis from 18 to 67. After a failed series this is not reached
    // and the previous axis stays.
    temperature_.low = any ? low - kTemperatureMargin : kEmptyLow;
    temperature_.high = any ? high + kTemperatureMargin : kEmptyHigh;
    return true;
}

void LogChartModel::DrawEstimate(const ChartSeries& estimate, double& low, double& high) {
    LineReducer line(PixelColumns(temperature_.from, temperature_.to, pixelColumns_),
                     temperature_.series[kEstimateSeries]);
    for (const ChartPoint& point : estimate) {
        line.Add(point);
        low = std::min(low, point.y);
        high = std::max(high, point.y);
    }
    line.Finish();
}

bool LogChartModel::DrawTemperatureSeries(const LogTable& table, int column, int start, int end, ChartSeries& out,
                                          double& low, double& high) const {
    LineReducer line(PixelColumns(temperature_.from, temperature_.to, pixelColumns_), out);
    for (int row = start; row < end; ++row) {
        const auto time = table.Time(row);
        const auto value = table.Number(column, row);
        if (!time || !value) {
            // The points of the current pixel column exist only in the reducer, so it is finished
            // on failure too, or they would be lost.
            line.Finish();
            return false;
        }
        line.Add({*time, *value});
        low = std::min(low, *value);
        high = std::max(high, *value);
    }
    line.Finish();
    return true;
}

// Each state holds from its row's time to the next row's. The on-time counts
// the interval before a row whose state is on, over the rows S+1..E-1, but
// not a gap: the program was not running then, so nothing was switched on.
// Nor does a clock set back count.
bool LogChartModel::DrawStrip(const LogTable& table, int output, int start, int end) {
    LogChart& strip = strips_[static_cast<std::size_t>(output)];
    strip.series[0].clear();
    if (!SetTimeRange(table, strip, start, end)) {
        return false;
    }
    const int column = kFirstOutputColumn + output;
    // A reference into the totals, so the sum reached before an unreadable row is kept.
    std::int64_t& onTime = totals_.outputs[static_cast<std::size_t>(output)];
    onTime = 0;
    StepReducer steps(PixelColumns(strip.from, strip.to, pixelColumns_), strip.series[0]);
    std::int64_t previousTime = 0;
    for (int row = start; row < end; ++row) {
        const auto time = table.Time(row);
        // The state before a later row is the one its predecessor has read.
        const auto before = row == start ? table.Number(column, row - 1) : std::optional<double>(0);
        const auto state = before ? table.Number(column, row) : std::nullopt;
        if (!time || !state) {
            steps.Finish();
            return false;
        }
        const std::int64_t interval = *time - previousTime;
        previousTime = *time;
        // The first row only opens the steps: its interval was measured from 0 and must not reach
        // the on-time.
        if (row == start) {
            steps.Begin(*time, *before, *state);
            continue;
        }
        steps.Add(*time, *state);
        // Rows at 0 s, 5 s and 10 s with states 1, 1, 0 add 5 s, from the second row alone.
        // Exactly kGapMs still counts, matching FindGaps, which needs more than that for a gap.
        if (*state > 0 && interval > 0 && interval <= kGapMs) {
            onTime += interval;
        }
    }
    steps.Finish();
    return true;
}

} // namespace maischtakt
