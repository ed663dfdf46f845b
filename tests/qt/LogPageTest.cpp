// The page "Log Auswertung" in the window: the sample log on the first visit,
// zoom and scroll by mouse, the on-times button and "Grafik speichern".

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <QAbstractButton>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QLineSeries>
#include <QTabWidget>
#include <QTest>

#include "VirtualTimeWindow.h"
#include "brewlog/LogChartModel.h"
#include "brewlog/LogTable.h"
#include "qt/LogChartLibrary.h"
#include "qt/LogCharts.h"

using namespace maischtakt;

namespace {

QAbstractButton* Button(VirtualTimeWindow& rig, const char* name) {
    return rig.AllPages().findChild<QAbstractButton*>(QString::fromLatin1(name));
}

void Click(VirtualTimeWindow& rig, const char* name) {
    QAbstractButton* button = Button(rig, name);
    QVERIFY(button != nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    VirtualTimeWindow::Settle();
}

// The points TemperatureChart holds in its series "Ist Temp".
qsizetype MeasuredPoints(VirtualTimeWindow& rig) {
    auto* view = rig.window->findChild<QChartView*>(QStringLiteral("TemperatureChart"));
    return qobject_cast<QLineSeries*>(view->chart()->series().at(0))->count();
}

QChartView* View(VirtualTimeWindow& rig, int chart) {
    const char* const names[] = {"TemperatureChart", "HeaterChart", "StirrerChart", "PumpChart", "AlarmChart"};
    return rig.window->findChild<QChartView*>(QString::fromLatin1(names[chart - 1]));
}

// The time labels shown below the plot of a chart, left to right.
QStringList TimeLabels(QChartView* view) {
    static const QRegularExpression time(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$"));
    const QRectF plot = view->chart()->plotArea();
    QMap<qreal, QString> labels;
    for (QGraphicsItem* item : view->scene()->items()) {
        auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item);
        if (text != nullptr && text->isVisible() && time.match(text->toPlainText()).hasMatch() &&
            text->sceneBoundingRect().top() >= plot.bottom()) {
            labels.insert(text->sceneBoundingRect().center().x(), text->toPlainText());
        }
    }
    return labels.values();
}

// The vertical grid lines shown across the plot of a chart.
int VerticalGridLines(QChartView* view) {
    const QRectF plot = view->chart()->plotArea();
    int lines = 0;
    for (QGraphicsItem* item : view->scene()->items()) {
        auto* line = qgraphicsitem_cast<QGraphicsLineItem*>(item);
        if (line != nullptr && line->isVisible() && line->line().dx() == 0 &&
            line->sceneBoundingRect().height() >= plot.height() - 1) {
            ++lines;
        }
    }
    return lines;
}

// The share of a chart's plot painted in a colour.
double ShareOfPlotIn(QChartView* view, const QColor& colour) {
    const QImage image = view->grab().toImage();
    const QRect plot = view->chart()->plotArea().toRect();
    int painted = 0;
    for (int y = plot.top(); y <= plot.bottom(); ++y) {
        for (int x = plot.left(); x <= plot.right(); ++x) {
            painted += image.pixelColor(x, y) == colour ? 1 : 0;
        }
    }
    return static_cast<double>(painted) / (plot.width() * plot.height());
}

// The most common colour of a pixel column of a chart's plot, and the share
// of the column in that colour.
std::pair<QColor, double> CommonColourOfColumn(const QImage& image, const QRect& plot, double share) {
    const int x = plot.left() + static_cast<int>(plot.width() * share);
    QMap<QRgb, int> counts;
    for (int y = plot.top(); y <= plot.bottom(); ++y) {
        ++counts[image.pixel(x, y)];
    }
    const auto most = std::max_element(counts.begin(), counts.end());
    return {QColor(most.key()), static_cast<double>(most.value()) / plot.height()};
}

// A sample log of a brew that the program lost for 50 minutes: ten minutes
// of lines every 5 s, nothing from 08:10 to 09:00, ten minutes again.
void WriteLogWithAGap(const std::filesystem::path& install) {
    std::string text;
    for (int hour : {8, 9}) {
        for (int second = 0; second <= 600; second += 5) {
            const QString time = QStringLiteral("%1:%2:%3")
                                     .arg(hour, 2, 10, QLatin1Char('0'))
                                     .arg(second / 60, 2, 10, QLatin1Char('0'))
                                     .arg(second % 60, 2, 10, QLatin1Char('0'));
            text += "10.01.2026;" + time.toStdString() + ";1;1;0;0;" + std::to_string(50 + second / 60) + ";63;\r\n";
        }
    }
    std::ofstream(install / "log" / "Test-Log.log", std::ios::binary) << text;
}

// A sample log that holds Soll 64 while the kettle climbs from 61 to 64:
// an axis from 59 to 66, which no even division puts on whole numbers.
std::string LogHoldingSixtyFour() {
    std::string text;
    for (int second = 0; second <= 600; second += 5) {
        const QString time = QStringLiteral("10:%1:%2")
                                 .arg(second / 60, 2, 10, QLatin1Char('0'))
                                 .arg(second % 60, 2, 10, QLatin1Char('0'));
        text += "10.01.2026;" + time.toStdString() + ";1;0;0;0;" + std::to_string(61 + second / 200) + ";64;\r\n";
    }
    return text;
}

void WriteLogHoldingSixtyFour(const std::filesystem::path& install) {
    std::ofstream(install / "log" / "Test-Log.log", std::ios::binary) << LogHoldingSixtyFour();
}

// The temperature labels left of TemperatureChart's plot, by their height in the scene.
QMap<qreal, QString> TemperatureLabels(QChartView* view) {
    static const QRegularExpression number(QStringLiteral("^-?\\d+$"));
    const QRectF plot = view->chart()->plotArea();
    QMap<qreal, QString> labels;
    for (QGraphicsItem* item : view->scene()->items()) {
        auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item);
        if (text != nullptr && text->isVisible() && number.match(text->toPlainText()).hasMatch() &&
            text->sceneBoundingRect().right() <= plot.left()) {
            labels.insert(text->sceneBoundingRect().center().y(), text->toPlainText());
        }
    }
    return labels;
}

// The heights of the horizontal grid lines across TemperatureChart's plot.
QList<qreal> HorizontalGridLines(QChartView* view) {
    const QRectF plot = view->chart()->plotArea();
    QList<qreal> lines;
    for (QGraphicsItem* item : view->scene()->items()) {
        auto* line = qgraphicsitem_cast<QGraphicsLineItem*>(item);
        if (line != nullptr && line->isVisible() && line->line().dy() == 0 &&
            line->sceneBoundingRect().width() >= plot.width() - 1) {
            lines.append(line->mapToScene(line->line().p1()).y());
        }
    }
    return lines;
}

// What is wrong with the temperature labels of TemperatureChart, or nothing: each
// label must name the temperature of the grid line it stands at, and Soll
// 64 run along the line labelled "64".
QString TemperatureLabelFault(QChartView* view) {
    auto* soll = qobject_cast<QLineSeries*>(view->chart()->series().at(1));
    const QMap<qreal, QString> labels = TemperatureLabels(view);
    const QList<qreal> lines = HorizontalGridLines(view);
    if (labels.size() < 3 || !labels.values().contains(QStringLiteral("64"))) {
        return QStringLiteral("labels ") + QStringList(labels.values()).join(QLatin1Char(' '));
    }
    for (auto label = labels.begin(); label != labels.end(); ++label) {
        const auto line = std::min_element(lines.begin(), lines.end(), [&](qreal a, qreal b) {
            return std::abs(a - label.key()) < std::abs(b - label.key());
        });
        if (line == lines.end() || std::abs(*line - label.key()) > 1) {
            return QStringLiteral("no grid line at the label ") + label.value();
        }
        const QPointF inPlot = view->chart()->mapFromScene(QPointF(view->chart()->plotArea().center().x(), *line));
        const double marked = view->chart()->mapToValue(inPlot, soll).y();
        if (std::abs(marked - label.value().toDouble()) >= 0.05) {
            return QStringLiteral("line at %1 labelled %2").arg(marked).arg(label.value());
        }
        const QPointF drawn = view->chart()->mapToScene(view->chart()->mapToPosition(soll->at(1), soll));
        if (label.value() == QStringLiteral("64") && std::abs(drawn.y() - *line) > 1) {
            return QStringLiteral("Soll 64 drawn %1 px off its line").arg(drawn.y() - *line);
        }
    }
    return {};
}

} // namespace

class LogPageTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { font_ = VirtualTimeWindow::LoadTheProgramsFont(); }
    void showsTheSampleLogZoomsAndScrolls();
    void savesTheShownChartsAsPng();
    void labelsTheTimeAxisAndDrawsItsGrid();
    void fillsTheStripsBelowTheirSteps();
    void marksTheStretchWithoutLinesOnEveryChart();
    void labelsEachTemperatureGridLineWithWhatItMarks();
    void aPictureTakenAtOnceShowsTheGridOfTheNewRange();
    void thePageComesFromTheChartsLibraryWhereItLies();

private:
    std::unique_ptr<maischtakt::LayoutFont> font_;
};

void LogPageTest::showsTheSampleLogZoomsAndScrolls() {
    VirtualTimeWindow rig;
    auto* tabs = rig.window->findChild<QTabWidget*>(QStringLiteral("PageTabs"));
    tabs->setCurrentIndex(1);
    VirtualTimeWindow::Settle();
    const LogEvaluation& logs = rig.form->Logs();
    QVERIFY(logs.Table().RowCount() > 2000);
    const qsizetype whole = MeasuredPoints(rig);
    QVERIFY2(whole > 100, qPrintable(QString::number(whole) + " rows " + QString::number(logs.Table().RowCount())));
    // A few points per pixel column, never one per log line.
    QVERIFY(whole <= 4 * logs.Charts().PixelColumnCount());
    QVERIFY(!Button(rig, "ZoomOutButton")->isEnabled());

    Click(rig, "ZoomInButton");
    Click(rig, "ZoomInButton");
    QVERIFY(logs.Range().Width() * 3 < logs.Table().RowCount());
    QVERIFY(Button(rig, "ZoomOutButton")->isEnabled());
    const int start = logs.Range().Start();
    Click(rig, "LogScrollRightButton");
    QVERIFY(logs.Range().Start() > start);
    QDir().mkpath(QStringLiteral(MAISCHTAKT_SCREENSHOT_DIR));
    rig.window->grab().save(QStringLiteral(MAISCHTAKT_SCREENSHOT_DIR "/LogTab-sample-zoomed.png"));

    Click(rig, "OnTimesButton");
    QCOMPARE(rig.dialogs.notices.size(), std::size_t{1});
    QVERIFY(rig.dialogs.notices[0].rfind("Einschaltzeiten (hh:mm:ss):\r\rHeizung: \t\t", 0) == 0);
}

void LogPageTest::savesTheShownChartsAsPng() {
    VirtualTimeWindow rig;
    auto* tabs = rig.window->findChild<QTabWidget*>(QStringLiteral("PageTabs"));
    tabs->setCurrentIndex(1);
    VirtualTimeWindow::Settle();
    const QString file = rig.dir.filePath(QStringLiteral("charts.png"));
    rig.dialogs.saveChoices.push_back(std::filesystem::path(file.toStdString()));
    rig.dialogs.saveChoices.push_back(
        std::filesystem::path(rig.dir.filePath(QStringLiteral("none/x.png")).toStdString()));
    Click(rig, "SaveChartButton");
    const QImage saved(file);
    QVERIFY(!saved.isNull());
    auto* charts = rig.window->findChild<LogCharts*>();
    QCOMPARE(saved.size(), charts->size());
    QVERIFY(rig.dialogs.notices.empty());
    // The picture is the charts as shown, but without the on-times button,
    // which stays in the window.
    QAbstractButton* onTimes = Button(rig, "OnTimesButton");
    QVERIFY(onTimes->isVisible());
    const QImage onScreen = charts->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    onTimes->hide();
    const QImage withoutButton = charts->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    onTimes->show();
    QVERIFY(onScreen != withoutButton);
    QVERIFY(saved.convertToFormat(QImage::Format_ARGB32) == withoutButton);
    QVERIFY(onTimes->isVisible());
    Click(rig, "SaveChartButton");
    QCOMPARE(rig.dialogs.notices.size(), std::size_t{1});
}

// The page starts with no log drawn, an empty time range; the axis must
// still label the log's times once the sample log is drawn, after a zoom too.
void LogPageTest::labelsTheTimeAxisAndDrawsItsGrid() {
    VirtualTimeWindow rig;
    auto* tabs = rig.window->findChild<QTabWidget*>(QStringLiteral("PageTabs"));
    tabs->setCurrentIndex(1);
    VirtualTimeWindow::Settle();
    const QStringList whole = TimeLabels(View(rig, 1));
    QVERIFY2(whole.size() >= 5, qPrintable(whole.join(QLatin1Char(' '))));
    QCOMPARE(whole.front(), QStringLiteral("08:00:12"));
    for (int chart = 1; chart <= 5; ++chart) {
        QVERIFY2(VerticalGridLines(View(rig, chart)) >= 5, qPrintable(QString::number(chart)));
    }
    Click(rig, "ZoomInButton");
    const QStringList zoomed = TimeLabels(View(rig, 1));
    QVERIFY(zoomed.size() >= 5);
    QVERIFY(zoomed.front() > whole.front());
    QVERIFY(zoomed.back() < whole.back());
    rig.window->grab().save(QStringLiteral(MAISCHTAKT_SCREENSHOT_DIR "/LogTab-sample.png"));
}

// The sample log stirs for most of its first hour and never cools: the
// stirrer's strip is mostly filled, the cooling's shows its line at zero only.
void LogPageTest::fillsTheStripsBelowTheirSteps() {
    VirtualTimeWindow rig;
    rig.window->findChild<QTabWidget*>(QStringLiteral("PageTabs"))->setCurrentIndex(1);
    VirtualTimeWindow::Settle();
    const QColor green(0, 128, 0);
    const double stirrer = ShareOfPlotIn(View(rig, 3), green);
    const double cooling = ShareOfPlotIn(View(rig, 4), green);
    QVERIFY2(stirrer > 0.5, qPrintable(QString::number(stirrer)));
    QVERIFY2(cooling > 0 && cooling < 0.1, qPrintable(QString::number(cooling)));
    QCOMPARE(ShareOfPlotIn(View(rig, 5), QColor(255, 0, 0)) > 0, true);
}

// A brew resumed after a power cut: the 50 minutes without lines lie under
// a hatched band on all five charts instead of a line drawn across them.
void LogPageTest::marksTheStretchWithoutLinesOnEveryChart() {
    VirtualTimeWindow rig(WriteLogWithAGap);
    rig.window->findChild<QTabWidget*>(QStringLiteral("PageTabs"))->setCurrentIndex(1);
    VirtualTimeWindow::Settle();
    QDir().mkpath(QStringLiteral(MAISCHTAKT_SCREENSHOT_DIR));
    rig.window->grab().save(QStringLiteral(MAISCHTAKT_SCREENSHOT_DIR "/LogTab-gap.png"));
    for (int chart = 1; chart <= 5; ++chart) {
        QChartView* view = View(rig, chart);
        const QImage image = view->grab().toImage();
        const QRect plot = view->chart()->plotArea().toRect();
        // Before the gap the plot's background (or a strip's fill) takes most
        // of a column; inside the gap (08:10..09:00 of 08:00..09:10), between
        // two grid lines, none of it shows.
        const auto [background, before] = CommonColourOfColumn(image, plot, 0.05);
        QVERIFY2(before > 0.3, qPrintable(QStringLiteral("chart %1: %2").arg(chart).arg(before)));
        int untouched = 0;
        const int x = plot.left() + plot.width() * 45 / 100;
        for (int y = plot.top(); y <= plot.bottom(); ++y) {
            untouched += QColor(image.pixel(x, y)) == background ? 1 : 0;
        }
        QVERIFY2(untouched == 0, qPrintable(QStringLiteral("chart %1: %2 pixels").arg(chart).arg(untouched)));
    }
}

void LogPageTest::labelsEachTemperatureGridLineWithWhatItMarks() {
    VirtualTimeWindow rig(WriteLogHoldingSixtyFour);
    rig.window->findChild<QTabWidget*>(QStringLiteral("PageTabs"))->setCurrentIndex(1);
    VirtualTimeWindow::Settle();
    rig.window->grab().save(QStringLiteral(MAISCHTAKT_SCREENSHOT_DIR "/LogTab-64.png"));
    const QString fault = TemperatureLabelFault(View(rig, 1));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// maischtakt-log takes its picture right after drawing, with no event loop
// in between: the grid must already be the one of the new range.
void LogPageTest::aPictureTakenAtOnceShowsTheGridOfTheNewRange() {
    LogCharts charts;
    charts.resize(800, 500);
    charts.show();
    LogTable table;
    table.Assign(LogHoldingSixtyFour());
    LogChartModel model;
    model.SetPixelColumns(charts.PlotWidth());
    model.Draw(table, 1, table.RowCount() - 1);
    charts.Show(model);
    const QImage picture = charts.Picture();
    QVERIFY(!picture.isNull());
    auto* view = charts.findChild<QChartView*>(QStringLiteral("TemperatureChart"));
    const QString fault = TemperatureLabelFault(view);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QVERIFY(HorizontalGridLines(view).size() <= 8);
}

// The program loads the page from its library when it is first opened; a
// folder without the library gives none, and the window says it is missing.
void LogPageTest::thePageComesFromTheChartsLibraryWhereItLies() {
    QWidget parent;
    LogChartLibrary nowhere({std::filesystem::path(MAISCHTAKT_INSTALL_DIR) / "log"});
    QVERIFY(nowhere.MakePage(&parent) == nullptr);
    LogChartLibrary installed({std::filesystem::path(MAISCHTAKT_INSTALL_DIR) / "log", MAISCHTAKT_INSTALL_DIR});
    LogChartPage* page = installed.MakePage(&parent);
    QVERIFY(page != nullptr);
    QCOMPARE(page->Widget()->parent(), &parent);
    QCOMPARE(page->Widget()->objectName(), QStringLiteral("LogTab"));
    QVERIFY(page->Widget()->findChild<QObject*>(QStringLiteral("SaveChartButton")) != nullptr);

    VirtualTimeWindow rig;
    MainWindow bare(
        *rig.form, [](QWidget*) -> LogChartPage* { return nullptr; }, VirtualTimeWindow::LinkedNetworkParts());
    auto* missing = qobject_cast<QLabel*>(bare.Page(1));
    QVERIFY(missing != nullptr);
    QCOMPARE(missing->text(),
             QStringLiteral("Die Diagramme fehlen: die Bibliothek maischtakt-charts.so ist nicht installiert."));
}

QTEST_MAIN(LogPageTest)
#include "LogPageTest.moc"
