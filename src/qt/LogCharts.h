#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include <QImage>
#include <QWidget>

class QChart;
class QLabel;
class QChartView;
class QDateTimeAxis;
class QLineSeries;
class QToolButton;
class QValueAxis;

namespace maischtakt {

class LogChartModel;
class StripSteps;
class GapBands;
struct LogChart;

// The five charts of a brew log, one above the other: temperatures over the
// time of day, then the heater, stirrer, pump/cooling and alarm strips. They
// paint what a LogChartModel decided, each series fed in one call, and share
// one plot column so their time axes line up. The on-times button
// ("OnTimesButton") sits in the top-left corner of the temperature chart.
// The estimated course of a running brew is a dashed line after the
// measured one ("EstimateSeries"), named in the legend only while there is
// one.
class LogCharts : public QWidget {
    Q_OBJECT
public:
    explicit LogCharts(QWidget* parent = nullptr);

    // Paints the model; nothing happens while its drawing is the one shown.
    void Show(const LogChartModel& model);
    // The plot's width in pixels, to which the model reduces its series.
    int PlotWidth() const;
    // The charts as they are shown, as a picture, without the on-times button.
    QImage Picture();

    static constexpr int kStrips = 4;

protected:
    // Each view's new size places its plot in the shared column.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TimeChart {
        QChart* chart = nullptr;
        QDateTimeAxis* time = nullptr;
        QValueAxis* values = nullptr;
    };

    TimeChart MakeChart(int index, bool timeLabels);
    void ShowTemperature(const LogChart& chart);
    void ShowStrip(int output, const LogChart& chart);
    // Marks where the log has no lines, on every chart.
    void ShowGaps(const LogChartModel& model);
    // The time axis's ends for a chart, as the axis counts them.
    static std::pair<qint64, qint64> AxisEnds(const LogChart& chart);
    // Sets the time axis; its ends as the axis counts them.
    static std::pair<qint64, qint64> ShowRange(TimeChart& target, const LogChart& chart);
    void PlaceCharts();
    // Grid lines on whole temperatures of the range low..high, as many as the
    // plot's height in pixels has room for.
    void ShowTemperatureGrid(double low, double high, double plotHeight);

    std::array<QChartView*, kStrips + 1> views_{};
    std::array<TimeChart, kStrips + 1> charts_{};
    std::array<QLineSeries*, 2> temperatures_{};
    QLineSeries* estimate_ = nullptr;
    QLabel* estimateLegend_ = nullptr;
    std::array<StripSteps*, kStrips> stripSteps_{};
    std::array<GapBands*, kStrips + 1> gapBands_{};
    QToolButton* onTimesButton_ = nullptr;
    unsigned shownRevision_ = 0;
    bool shownOnce_ = false;
};

} // namespace maischtakt
