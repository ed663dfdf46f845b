#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "brewlog/ChartPoint.h"
#include "brewlog/OnTimeTotals.h"

namespace maischtakt {

class LogTable;

// A stretch of time with no line in the log: the program was not running
// (a crash or power cut, resumed later), in the count of ParseLogTime.
struct LogGap {
    std::int64_t from = 0;
    std::int64_t to = 0;
    friend bool operator==(const LogGap&, const LogGap&) = default;
};

// One of the five charts: its time range, its vertical range and its series.
// The temperature chart holds "Ist Temp", "Soll Temp" and the estimated
// course, in that order.
struct LogChart {
    std::int64_t from = 0;
    std::int64_t to = 0;
    double low = 0;
    double high = 0;
    std::vector<ChartSeries> series;
};

// What the charts of a log show, decided here so that the window and the
// command line paint the same: the temperature chart ("Ist Temp", "Soll
// Temp") and the four on/off strips, each series reduced to a few points per
// pixel column, and the on-times summed exactly over every drawn row.
//
// Drawing follows the rows S..E-1 chart by chart. A cell whose date, time or
// number cannot be read ends the drawing there: what was drawn and summed
// until then stays, charts not yet reached keep what they showed before.
//
// While a brew runs, the temperature chart may also show the course the
// rest of the schedule is estimated to take from now on; every chart's time
// axis then reaches to its end, so the five still line up.
class LogChartModel {
public:
    static constexpr int kStrips = 4;
    // The strips' vertical axis, fixed.
    static constexpr double kStripLow = -0.05;
    static constexpr double kStripHigh = 1.05;
    // Lines come every 5 s while a brew is logged, pauses included; a minute
    // without one means the program was not running.
    static constexpr std::int64_t kGapMs = 60'000;
    // Kelvin above and below the drawn temperatures.
    static constexpr double kTemperatureMargin = 2;
    // The temperature axis while no temperature is drawn.
    static constexpr double kEmptyLow = 0;
    static constexpr double kEmptyHigh = 100;
    // The temperature chart's series.
    static constexpr std::size_t kMeasuredSeries = 0;
    static constexpr std::size_t kSetSeries = 1;
    static constexpr std::size_t kEstimateSeries = 2;

    LogChartModel();

    // The plot's width in pixels, to which every series is reduced.
    void SetPixelColumns(int columns);
    int PixelColumnCount() const { return pixelColumns_; }

    // DrawLogCharts for the rows start..end-1, and after them the estimated
    // course, points ordered by x on the count of ParseLogTime; none without
    // an estimate.
    void Draw(const LogTable& table, int start, int end, const ChartSeries& estimate = {});

    const LogChart& Temperature() const { return temperature_; }
    const LogChart& Strip(int output) const { return strips_[static_cast<std::size_t>(output)]; }
    const OnTimeTotals& Totals() const { return totals_; }
    // The gaps between the drawn rows, in time order, up to the first row
    // whose time cannot be read.
    const std::vector<LogGap>& Gaps() const { return gaps_; }
    // Counts every drawing, so a painter repaints only what changed.
    unsigned Revision() const { return revision_; }

    // The series titles, with their trailing blanks: "Ist Temp", "Soll Temp".
    static const std::array<std::string, 2>& TemperatureTitles();
    static const std::string& EstimateTitle();
    static const std::array<std::string, kStrips>& StripTitles();

private:
    bool DrawTemperature(const LogTable& table, int start, int end, const ChartSeries& estimate);
    void DrawEstimate(const ChartSeries& estimate, double& low, double& high);
    bool DrawTemperatureSeries(const LogTable& table, int column, int start, int end, ChartSeries& out, double& low,
                               double& high) const;
    bool DrawStrip(const LogTable& table, int output, int start, int end);
    // The rows' range, reaching on to the estimated course's end.
    bool SetTimeRange(const LogTable& table, LogChart& chart, int start, int end) const;
    void FindGaps(const LogTable& table, int start, int end);

    int pixelColumns_ = 1000;
    // The last moment of the estimated course being drawn.
    std::optional<std::int64_t> estimateEnd_;
    unsigned revision_ = 0;
    LogChart temperature_;
    std::array<LogChart, kStrips> strips_;
    OnTimeTotals totals_;
    std::vector<LogGap> gaps_;
};

} // namespace maischtakt
