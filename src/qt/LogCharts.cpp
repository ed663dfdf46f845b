#include "qt/LogCharts.h"

#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QLegend>
#include <QLineSeries>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QList>
#include <QPointF>
#include <QEvent>
#include <QValueAxis>
#include <QVBoxLayout>

#include "brewlog/LogChartModel.h"
#include "brewlog/TemperatureGrid.h"
#include "qt/Conversions.h"
#include "qt/GapBands.h"
#include "qt/StripSteps.h"

namespace maischtakt {

namespace {

// The plot column shared by all five charts: room for the temperature
// labels on its left, for the legends on its right, in pixels.
constexpr int kPlotLeft = 48;
constexpr int kLegendWidth = 120;
constexpr int kPlotRight = 8;
constexpr int kStripMargin = 4;
// Below the temperature plot, room for the turned time labels.
constexpr int kTimeLabelRoom = 72;
constexpr int kTemperatureTop = 8;
constexpr int kTemperatureStretch = 3;
// The temperature chart, then the strips of the four outputs.
constexpr const char* kChartNames[] = {"TemperatureChart", "HeaterChart", "StirrerChart", "PumpChart", "AlarmChart"};
constexpr int kTimeTicks = 11;
constexpr std::int64_t kShortestRangeMs = 1000;
// The least distance between two temperature grid lines, in pixels: room
// for a label each.
constexpr int kGridLineRoom = 25;
// The on-times button's distance from the corner of the temperature chart.
constexpr int kCornerInset = 2;
// A chart stacks its plot (0), grid (2), axes (3) and series (4); a strip's
// steps go where its series would.
constexpr qreal kStepsZ = 4;
// The gaps lie over everything drawn.
constexpr qreal kGapsZ = 5;

const QColor kRed(255, 0, 0);
const QColor kGreen(0, 128, 0);
// The estimate continues the measured temperature: the same red, dashed.
constexpr Qt::PenStyle kEstimateStyle = Qt::DashLine;
constexpr int kEstimateWidth = 2;

// The model counts civil time as if it had no zone; the time axis counts
// milliseconds since the epoch and shows them in local time. One offset per
// chart, taken at its start, keeps the labels the log's own clock times.
qint64 LocalOffsetMs(std::int64_t civilMs) {
    return static_cast<qint64>(ToQDateTime(DateTime::FromMilliseconds(civilMs)).offsetFromUtc()) * 1000;
}

QList<QPointF> Points(const ChartSeries& series, qint64 offsetMs) {
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(series.size()));
    for (const ChartPoint& point : series) {
        points.append(QPointF(static_cast<double>(point.x - offsetMs), point.y));
    }
    return points;
}

QLineSeries* Line(const std::string& title, const QColor& colour, QObject* parent) {
    auto* series = new QLineSeries(parent);
    series->setName(ToQString(title));
    series->setColor(colour);
    return series;
}

struct LegendEntry {
    std::string title;
    QColor colour;
    // A square of the colour for a solid line, a dash for a dashed one.
    bool dashed = false;
};

QString LegendHtml(const LegendEntry& entry) {
    return QStringLiteral("<div style=\"white-space:pre\"><span style=\"color:%1\">%2</span> %3</div>")
        .arg(entry.colour.name(), entry.dashed ? QStringLiteral("- -") : QStringLiteral("&#9632;"),
             ToQString(entry.title).toHtmlEscaped());
}

QLabel* LegendLabel(const QString& html, QWidget* parent) {
    auto* label = new QLabel(html, parent);
    label->setTextFormat(Qt::RichText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFixedWidth(kLegendWidth);
    label->setContentsMargins(4, 4, 0, 0);
    return label;
}

// The series titles beside a chart, each after a mark of its colour. The
// titles keep their trailing blanks.
QLabel* Legend(std::initializer_list<LegendEntry> entries, QWidget* parent) {
    QString html;
    for (const LegendEntry& entry : entries) {
        html += LegendHtml(entry);
    }
    return LegendLabel(html, parent);
}

// The temperature chart's legend: its two series, and below them the
// estimate's, shown only while there is one.
QWidget* TemperatureLegend(QLabel*& estimateLegend, QWidget* parent) {
    const auto& titles = LogChartModel::TemperatureTitles();
    auto* legend = new QWidget(parent);
    legend->setFixedWidth(kLegendWidth);
    auto* column = new QVBoxLayout(legend);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(Legend({{titles[0], kRed}, {titles[1], kGreen}}, legend));
    estimateLegend = LegendLabel(LegendHtml({LogChartModel::EstimateTitle(), kRed, true}), legend);
    estimateLegend->setObjectName(QStringLiteral("EstimateLegend"));
    estimateLegend->hide();
    column->addWidget(estimateLegend);
    column->addStretch(1);
    return legend;
}

} // namespace

LogCharts::LogCharts(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LogCharts"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const auto& titles = LogChartModel::TemperatureTitles();
    const auto& stripTitles = LogChartModel::StripTitles();
    for (int index = 0; index <= kStrips; ++index) {
        charts_[static_cast<std::size_t>(index)] = MakeChart(index, index == 0);
        auto* row = new QHBoxLayout;
        row->setSpacing(0);
        row->addWidget(views_[static_cast<std::size_t>(index)], 1);
        const auto strip = static_cast<std::size_t>(index - 1);
        row->addWidget(index == 0 ? TemperatureLegend(estimateLegend_, this)
                                  : Legend({{stripTitles[strip], strip + 1 == kStrips ? kRed : kGreen}}, this));
        layout->addLayout(row, index == 0 ? kTemperatureStretch : 1);
    }
    for (std::size_t i = 0; i < temperatures_.size(); ++i) {
        temperatures_[i] = Line(titles[i], i == 0 ? kRed : kGreen, charts_[0].chart);
        charts_[0].chart->addSeries(temperatures_[i]);
        temperatures_[i]->attachAxis(charts_[0].time);
        temperatures_[i]->attachAxis(charts_[0].values);
    }
    estimate_ = Line(LogChartModel::EstimateTitle(), kRed, charts_[0].chart);
    estimate_->setObjectName(QStringLiteral("EstimateSeries"));
    QPen dashed(kRed, kEstimateWidth, kEstimateStyle);
    estimate_->setPen(dashed);
    charts_[0].chart->addSeries(estimate_);
    estimate_->attachAxis(charts_[0].time);
    estimate_->attachAxis(charts_[0].values);
    for (std::size_t i = 0; i < kStrips; ++i) {
        TimeChart& strip = charts_[i + 1];
        const QColor colour = i + 1 == kStrips ? kRed : kGreen;
        strip.values->setRange(LogChartModel::kStripLow, LogChartModel::kStripHigh);
        stripSteps_[i] = new StripSteps(colour, strip.chart);
        stripSteps_[i]->setZValue(kStepsZ);
    }
    for (std::size_t i = 0; i < gapBands_.size(); ++i) {
        gapBands_[i] = new GapBands(i == 0, charts_[i].chart);
        gapBands_[i]->setZValue(kGapsZ);
    }
    charts_[0].values->setTickType(QValueAxis::TicksDynamic);
    onTimesButton_ = new QToolButton(views_[0]);
    onTimesButton_->setObjectName(ObjectName(ControlId::OnTimesButton));
    onTimesButton_->move(kCornerInset, kCornerInset);
}

LogCharts::TimeChart LogCharts::MakeChart(int index, bool timeLabels) {
    TimeChart made;
    made.chart = new QChart;
    made.chart->setBackgroundRoundness(0);
    made.chart->setMargins(QMargins(0, 0, 0, 0));
    // The legend is a label beside the view: the chart's own would take
    // room from the plot column that all five charts share.
    made.chart->legend()->hide();
    made.chart->setAnimationOptions(QChart::NoAnimation);
    made.time = new QDateTimeAxis(made.chart);
    // The strips show no labels; an empty format spares laying out the
    // texts that the axis measures even when it hides them.
    made.time->setFormat(timeLabels ? QStringLiteral("hh:mm:ss") : QString());
    made.time->setTickCount(kTimeTicks);
    made.time->setLabelsAngle(-90);
    made.time->setLabelsVisible(timeLabels);
    made.values = new QValueAxis(made.chart);
    made.values->setLabelsVisible(timeLabels);
    made.values->setLabelFormat(timeLabels ? QStringLiteral("%.0f") : QString());
    made.chart->addAxis(made.time, Qt::AlignBottom);
    made.chart->addAxis(made.values, Qt::AlignLeft);
    auto* view = new QChartView(made.chart, this);
    view->setObjectName(QString::fromLatin1(kChartNames[index]));
    view->setRenderHint(QPainter::Antialiasing, false);
    view->installEventFilter(this);
    views_[static_cast<std::size_t>(index)] = view;
    return made;
}

void LogCharts::Show(const LogChartModel& model) {
    if (shownOnce_ && model.Revision() == shownRevision_) {
        return;
    }
    shownOnce_ = true;
    shownRevision_ = model.Revision();
    ShowTemperature(model.Temperature());
    for (int output = 0; output < kStrips; ++output) {
        ShowStrip(output, model.Strip(output));
    }
    ShowGaps(model);
    // New axis ranges are laid out with the plot.
    PlaceCharts();
}

std::pair<qint64, qint64> LogCharts::AxisEnds(const LogChart& chart) {
    const qint64 offset = LocalOffsetMs(chart.from);
    const std::int64_t first = std::min(chart.from, chart.to);
    // A time axis once given an empty range lays out neither labels nor grid
    // lines again, whatever range follows: before the first log is drawn,
    // and for a single drawn row, it spans one second.
    const std::int64_t last = std::max(std::max(chart.from, chart.to), first + kShortestRangeMs);
    return {first - offset, last - offset};
}

std::pair<qint64, qint64> LogCharts::ShowRange(TimeChart& target, const LogChart& chart) {
    const auto ends = AxisEnds(chart);
    target.time->setRange(QDateTime::fromMSecsSinceEpoch(ends.first), QDateTime::fromMSecsSinceEpoch(ends.second));
    return ends;
}

void LogCharts::ShowTemperature(const LogChart& chart) {
    // Each new axis range lays the lines out again: emptied first, only the
    // last call lays out the new points.
    for (QLineSeries* series : temperatures_) {
        series->clear();
    }
    estimate_->clear();
    ShowRange(charts_[0], chart);
    // The ticks first: a range laid out with the ticks of the one before
    // may be what a picture taken at once shows.
    ShowTemperatureGrid(chart.low, chart.high, charts_[0].chart->plotArea().height());
    charts_[0].values->setRange(chart.low, chart.high);
    const qint64 offset = LocalOffsetMs(chart.from);
    for (std::size_t i = 0; i < temperatures_.size(); ++i) {
        temperatures_[i]->replace(Points(chart.series[i], offset));
    }
    const ChartSeries& estimate = chart.series[LogChartModel::kEstimateSeries];
    estimate_->replace(Points(estimate, offset));
    estimateLegend_->setVisible(!estimate.empty());
}

void LogCharts::ShowStrip(int output, const LogChart& chart) {
    TimeChart& strip = charts_[static_cast<std::size_t>(output) + 1];
    const auto [first, last] = ShowRange(strip, chart);
    const QList<QPointF> steps = Points(chart.series[0], LocalOffsetMs(chart.from));
    stripSteps_[static_cast<std::size_t>(output)]->SetSteps(steps, static_cast<double>(first),
                                                            static_cast<double>(last), chart.low, chart.high);
}

void LogCharts::ShowGaps(const LogChartModel& model) {
    for (std::size_t i = 0; i < gapBands_.size(); ++i) {
        const LogChart& chart = i == 0 ? model.Temperature() : model.Strip(static_cast<int>(i) - 1);
        const qint64 offset = LocalOffsetMs(chart.from);
        QList<QPair<double, double>> gaps;
        for (const LogGap& gap : model.Gaps()) {
            gaps.append({static_cast<double>(gap.from - offset), static_cast<double>(gap.to - offset)});
        }
        const auto [first, last] = AxisEnds(chart);
        gapBands_[i]->SetGaps(gaps, static_cast<double>(first), static_cast<double>(last));
    }
}

// Qt's own ticks divide the range evenly and round the labels; these lie on
// whole temperatures, so each label is what its line marks.
void LogCharts::ShowTemperatureGrid(double low, double high, double plotHeight) {
    QValueAxis* axis = charts_[0].values;
    const int room = std::max(2, static_cast<int>(plotHeight) / kGridLineRoom);
    const TemperatureGrid grid = TemperatureGrid::For(low, high, room);
    axis->setTickAnchor(grid.first);
    axis->setTickInterval(grid.step);
}

int LogCharts::PlotWidth() const { return std::max(1, width() - kLegendWidth - kPlotLeft - kPlotRight); }

void LogCharts::PlaceCharts() {
    for (std::size_t i = 0; i < views_.size(); ++i) {
        const int height = views_[i]->height();
        const int top = i == 0 ? kTemperatureTop : kStripMargin;
        const int bottom = i == 0 ? kTimeLabelRoom : kStripMargin;
        const QRectF plot(kPlotLeft, top, PlotWidth(), std::max(1, height - top - bottom));
        charts_[i].chart->setPlotArea(plot);
        if (i == 0) {
            ShowTemperatureGrid(charts_[0].values->min(), charts_[0].values->max(), plot.height());
        }
        gapBands_[i]->SetPlot(plot);
        if (i > 0) {
            stripSteps_[i - 1]->SetPlot(plot);
        }
    }
}

bool LogCharts::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) {
        PlaceCharts();
    }
    return QWidget::eventFilter(watched, event);
}

// The picture shows the charts only: the on-times button is for the window.
QImage LogCharts::Picture() {
    PlaceCharts();
    const bool buttonHidden = onTimesButton_->isHidden();
    onTimesButton_->hide();
    QImage picture = grab().toImage();
    onTimesButton_->setHidden(buttonHidden);
    return picture;
}

} // namespace maischtakt
