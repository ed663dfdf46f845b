/*
 * Drives the main window through brews on a test clock and checks what the brewer would see: which
 * buttons can be pressed, what the panels and the rest grid show, and when the estimate and the
 * countdown appear. Each test builds a Rig of its own, so no state passes between them. A test
 * takes the rests already in the table or lays its own, clicks widgets by name, and lets brew time
 * pass with Run before it looks at what depends on time. Answers to questions and handlers for
 * modal dialogs must be in place before the click that opens them.
 */
#include <cstdint>
#include <memory>
#include <string>

#include <QAbstractItemModel>
#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimeEdit>

#include "core/RestTable.h"
#include "GermanDesktopTest.h"
#include "platform/DateTime.h"
#include "platform/Dialogs.h"
#include "qt/Conversions.h"
#include "qt/MainWindow.h"
#include "qt/Panel.h"
#include "Rig.h"
#include "settings/Setting.h"
#include "ui/MainForm.h"
#include "WindowTestGroups.h"

using namespace maischtakt;

// Qt Test runs each private slot as a test of its own, in the order declared here, so a helper
// with no checks of its own belongs outside this section.
class BrewRunTest : public GermanDesktopTest {
    Q_OBJECT

private slots:
    void runsAScheduleAndStopsAfterTheQuestion();
    void theEstimateShowsWhileRunningBesideTheSetTemperatureAndInTheRowsToolTips();
    void theEstimateLeavesOutACoolingItHasNotSeenInFullView();
    void simulationSliderTakesTheKeyboard();
    void theRunningRestAndTheTwoAfterItStayInView();
    void timedStartDialogArmsTheCountdown();
};

void BrewRunTest::runsAScheduleAndStopsAfterTheQuestion() {
    Rig rig;
    rig.Screenshot("process-stopped.png");

    rig.Click("StartButton");
    rig.Run(1000);
    QCOMPARE(rig.Grid()->model()->columnCount(), RestTable::kRunColumns);
    QVERIFY(!rig.Shown("RestEditorPanel"));
    QVERIFY(!rig.Shown("RestButtonBar"));
    QVERIFY(rig.Shown("SetTemperatureArrows"));
    QVERIFY(!rig.Enabled("StartButton"));
    // The same six buttons are checked again after the stop, when they must be disabled: they act
    // on a brew under way.
    for (const char* button : {"PauseButton", "StopButton", "PreviousRestButton", "NextRestButton", "ExtendRestButton",
                               "ShortenRestButton"}) {
        QVERIFY2(rig.Enabled(button), button);
    }
    QVERIFY(!rig.Enabled("TimedStartButton"));
    QVERIFY(!rig.Enabled("LoadRecipeButton"));

    // Simulated temperature above the mash-in: it starts, ends at once and
    // calls the brewer on the green banner.
    rig.Click("SimulationButton");
    QCOMPARE(rig.Find<QLabel>("ActualTemperatureLabel")->text(), QStringLiteral("SIMULATION"));
    QVERIFY(rig.Shown("SimulationSlider"));
    // The slider counts tenths of a degree, so 640 is 64.0 °C. That also lies above the 63 °C of
    // the next rest, which therefore needs no heating time once the brewer call is answered.
    rig.Find<QScrollBar>("SimulationSlider")->setValue(640);
    QCOMPARE(rig.Find<Panel>("ActualTemperaturePanel")->Text(), QStringLiteral("64.0 °C"));
    // The panel follows the slider with no time passing, but the brewer call is looked for only
    // after the brew has run on.
    rig.Run(2000);
    QVERIFY(rig.Shown("BrewerCallBanner"));
    QCOMPARE(rig.Find<QLabel>("BrewerCallMessage")->text(), QStringLiteral("Malz einfüllen!"));
    rig.Screenshot("process-brewer-call.png");
    rig.Click("BrewerCallOkButton");
    QVERIFY(!rig.Shown("BrewerCallBanner"));

    // The Maltoserast at 63 °C is reached and holds for 35 minutes.
    rig.Run(17'500 * 60);
    // The run above is 17'500 * 60 = 1,050,000 ms, or 17.5 minutes: half of the 35, hence 50
    // percent. About 17.5 minutes are left, which the grid shows as 18.
    QCOMPARE(rig.Cell(1, RestTable::Progress), QStringLiteral("100"));
    QVERIFY(!rig.Cell(2, RestTable::StartTime).isEmpty());
    QCOMPARE(rig.Cell(2, RestTable::Progress), QStringLiteral("50"));
    QCOMPARE(rig.Cell(2, RestTable::Remaining), QStringLiteral("18"));
    QCOMPARE(rig.Find<Panel>("SetTemperaturePanel")->Text(), QStringLiteral("63 °C"));
    rig.Screenshot("process-running.png");

    // The answer is queued first because the question comes up, and is answered, within the click
    // on the stop button.
    rig.dialogs.answers.push_back(DialogAnswer::Yes);
    rig.Click("StopButton");
    QCOMPARE(rig.dialogs.questions.size(), std::size_t{1});
    QCOMPARE(rig.dialogs.questions[0].text, std::string("Brauvorgang wirklich beenden?"));
    QVERIFY(rig.dialogs.questions[0].kind == DialogKind::Warning);
    QVERIFY(rig.dialogs.questions[0].buttons == DialogButtons::YesNo);
    // Confirmed: no banner, the edit layout at once.
    QVERIFY(!rig.Shown("BrewerCallBanner"));
    QVERIFY(rig.Shown("RestEditorPanel"));
    QVERIFY(!rig.Shown("SetTemperatureArrows"));
    QCOMPARE(rig.Find<Panel>("SetTemperaturePanel")->Text(), QStringLiteral("-- °C"));
    for (const char* button : {"StartButton", "LoadRecipeButton", "TimedStartButton"}) {
        QVERIFY2(rig.Enabled(button), button);
    }
    for (const char* button : {"PauseButton", "StopButton", "PreviousRestButton", "NextRestButton", "ExtendRestButton",
                               "ShortenRestButton"}) {
        QVERIFY2(!rig.Enabled(button), button);
    }
    // Panels and buttons are back in the edit layout right after the click; the grid's columns are
    // checked after a further half second of run time.
    rig.Run(500);
    QCOMPARE(rig.Grid()->model()->columnCount(), RestTable::kStoppedColumns);
}

// The wall-clock time of a minute after start, as the estimate writes it.
QString ClockAt(const DateTime& start, int minutes) {
    // Widened to 64 bits before the multiplication, so a large count of minutes cannot overflow an
    // int. From 08:00, 50 minutes give 08:50; going through DateTime carries full hours over.
    const DateTime at = start.PlusMilliseconds(std::int64_t{minutes} * 60'000);
    return QString::asprintf("%02d:%02d", at.Hour(), at.Minute());
}

void BrewRunTest::theEstimateShowsWhileRunningBesideTheSetTemperatureAndInTheRowsToolTips() {
    Rig rig;
    // Zeitrasts start wherever the kettle stands, so they are foreseen
    // before anything of the kettle is learned.
    RestTable& table = rig.form->Table();
    // The row count includes the heading row 0, so three rows hold the two rests in rows 1 and 2.
    table.SetRowCount(3);
    for (int row = 1; row <= 2; ++row) {
        table.InitRestDefaults(row, false);
        table.SetCell(row, RestTable::Duration, row == 1 ? "30" : "20");
        table.SetCell(row, RestTable::Type, "Zeitrast");
    }
    // Started on a whole minute, the estimated minutes are clear of rounding.
    const std::int64_t intoMinute = rig.clock.Now().Milliseconds() % 60'000;
    // The outer remainder covers a clock that already stands on a whole minute: 60,000 % 60,000
    // runs nothing instead of a full minute. At 12,345 ms into the minute it runs the missing
    // 47,655 ms.
    rig.Run(static_cast<std::uint64_t>((60'000 - intoMinute) % 60'000));
    auto* line = rig.Find<QLabel>("EstimateLabel");
    QVERIFY(line->isHidden());
    // The line has its room from the start: the panels beside it stay put.
    const QRect istStopped = rig.Find<QWidget>("ActualTemperaturePanel")->geometry();
    // Taken before the click, as the expected times below all count from the start of the brew.
    const DateTime start = rig.clock.Now();
    rig.Click("StartButton");
    rig.Run(1000);
    QVERIFY(!line->isHidden());
    QCOMPARE(rig.Find<QWidget>("ActualTemperaturePanel")->geometry(), istStopped);
    // 30 minutes for the first rest and 20 for the second put the end 50 minutes after the start.
    QCOMPARE(line->text(), QStringLiteral("Fertig ca. ") + ClockAt(start, 50));
    const QAbstractItemModel* model = rig.Grid()->model();
    // Takes the row of the rest table, which counts from 1 below the heading, while the model's
    // rows count from 0.
    const auto tip = [model](int row) { return model->data(model->index(row - 1, 1), Qt::ToolTipRole).toString(); };
    // The running rest has really begun, so its start stands without "ca."; the start of the
    // second is still an estimate.
    QCOMPARE(tip(1), QStringLiteral("Beginn %1, Ende ca. %2").arg(ClockAt(start, 0), ClockAt(start, 30)));
    QCOMPARE(tip(2), QStringLiteral("Beginn ca. %1, Ende ca. %2").arg(ClockAt(start, 30), ClockAt(start, 50)));
    // Each cell must match the table's own text: the estimate goes into the tooltips and leaves
    // the cells alone.
    for (int row = 1; row <= 2; ++row) {
        for (int column = 0; column < RestTable::kRunColumns; ++column) {
            QCOMPARE(rig.Cell(row, column), ToQString(table.Cell(row, column)));
        }
    }
    rig.Screenshot("process-estimate.png");
    const QStringList cut = CutOff(rig.Find<QTabWidget>("PageTabs")->currentWidget());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));

    rig.Click("PauseButton");
    rig.Run(1000);
    QVERIFY(line->isHidden());
    QVERIFY(tip(2).isEmpty());
    // Ten minutes of pause put the end ten minutes later.
    rig.Run(10 * 60'000);
    rig.Click("StartButton");
    rig.Run(1000);
    QVERIFY(!line->isHidden());
    // The pause lasted 10 minutes and 1 second, which moves the end to 60 minutes and 1 second
    // after the start. It still falls in minute 60 because the brew began on a whole minute.
    QCOMPARE(line->text(), QStringLiteral("Fertig ca. ") + ClockAt(start, 60));

    rig.dialogs.answers.push_back(DialogAnswer::Yes);
    rig.Click("StopButton");
    rig.Run(1000);
    QVERIFY(line->isHidden());
    QVERIFY(tip(1).isEmpty());
}

// A Kühlrast at 40 °C with the kettle at 80 °C, never cooled in this brew:
// the line tells the end without the cooling, in full, and the Kühlrast's
// row has no time.
void BrewRunTest::theEstimateLeavesOutACoolingItHasNotSeenInFullView() {
    Rig rig;
    RestTable& table = rig.form->Table();
    table.SetRowCount(3);
    table.InitRestDefaults(1, false);
    table.SetCell(1, RestTable::Temperature, "80");
    table.SetCell(1, RestTable::Duration, "30");
    table.SetCell(1, RestTable::Type, "Zeitrast");
    table.InitRestDefaults(2, false);
    table.SetCell(2, RestTable::Temperature, "40");
    // With no holding time, the Kühlrast could add only its cooling, so the time expected below is
    // the 30 minutes of the first rest alone.
    table.SetCell(2, RestTable::Duration, "0");
    table.SetCell(2, RestTable::Type, "Kühlrast");
    rig.Click("SimulationButton");
    // 80.0 °C, well above the 40 °C of the Kühlrast, so that rest cannot be reached without
    // cooling.
    rig.Find<QScrollBar>("SimulationSlider")->setValue(800);
    const std::int64_t intoMinute = rig.clock.Now().Milliseconds() % 60'000;
    rig.Run(static_cast<std::uint64_t>((60'000 - intoMinute) % 60'000));
    const DateTime start = rig.clock.Now();
    rig.Click("StartButton");
    rig.Run(1000);
    auto* line = rig.Find<QLabel>("EstimateLabel");
    QVERIFY(!line->isHidden());
    QCOMPARE(line->text(), QStringLiteral("Fertig ca. %1 + Kühlen").arg(ClockAt(start, 30)));
    const QAbstractItemModel* model = rig.Grid()->model();
    QVERIFY(!model->data(model->index(0, 1), Qt::ToolTipRole).toString().isEmpty());
    QVERIFY(model->data(model->index(1, 1), Qt::ToolTipRole).toString().isEmpty());
    rig.Screenshot("process-estimate-cooling.png");
    // The addition for the cooling makes the line longer than in the plain estimate, so its room
    // on the page is checked again here.
    const QStringList cut = CutOff(rig.Find<QTabWidget>("PageTabs")->currentWidget());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

void BrewRunTest::theRunningRestAndTheTwoAfterItStayInView() {
    Rig rig;
    RestTable& table = rig.form->Table();
    constexpr int kRests = 30;
    table.SetRowCount(kRests + 1);
    for (int row = 1; row <= kRests; ++row) {
        table.InitRestDefaults(row, false);
        table.SetCell(row, RestTable::Name, "Rast " + std::to_string(row));
        table.SetCell(row, RestTable::Duration, "1");
        table.SetCell(row, RestTable::Type, "Zeitrast");
    }
    table.RenumberRests();
    // Time rests only and no device: the sensor watchdog would pause the
    // brew a minute after the start.
    rig.form->Settings().SetChecked(Setting::SuperviseSensor, false);
    rig.Click("StartButton");
    // Each rest holds a minute; a second into it the sequencer has selected it.
    const auto inView = [&](int row) {
        // The whole cell has to lie within the viewport; a row cut by its edge does not count as
        // in view.
        const QRect cell = rig.Grid()->visualRect(rig.Grid()->model()->index(row - 1, 1));
        return rig.Grid()->viewport()->rect().contains(cell);
    };
    // Both are far enough down to need scrolling in a long table, and 25 + 2 = 27 still is a row
    // of the 30.
    for (int rest : {12, 25}) {
        // Ends only if the brew keeps advancing: a paused one would leave CurrentRest below the
        // target for good. Steps of 500 ms notice a new rest at most half a second late, so with
        // the second below the check still falls well within the rest's minute.
        while (rig.form->Brew().CurrentRest < rest) {
            rig.Run(500);
        }
        rig.Run(1000);
        QVERIFY2(inView(rest), qPrintable(QStringLiteral("rest %1").arg(rest)));
        // The row between needs no check of its own, as it lies between two rows that are both in
        // view.
        QVERIFY2(inView(rest + 2), qPrintable(QStringLiteral("rest %1 + 2").arg(rest)));
    }
}

void BrewRunTest::simulationSliderTakesTheKeyboard() {
    Rig rig;
    // Keyboard focus belongs to the active window; without this, focusWidget would have nothing to
    // report below.
    QApplication::setActiveWindow(rig.window.get());
    rig.Click("SimulationButton");
    auto* slider = rig.Find<QScrollBar>("SimulationSlider");
    slider->setValue(640);
    // Tab from the simulation button, and a click, reach the slider.
    QVERIFY(slider->focusPolicy() & Qt::ClickFocus);
    // Gives Tab a known starting point, so the test covers the step from this button to the
    // slider.
    rig.Find("SimulationButton")->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(rig.Find("SimulationButton"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), slider);

    // Each step builds on the one before, from 640: an arrow key moves by 1 and a page key by 10,
    // giving 641, 651, 650 and 640 again.
    const struct {
        Qt::Key key;
        const char* shown;
    } steps[] = {{Qt::Key_Right, "64.1 °C"},
                 {Qt::Key_PageUp, "65.1 °C"},
                 {Qt::Key_Left, "65.0 °C"},
                 {Qt::Key_PageDown, "64.0 °C"}};
    for (const auto& step : steps) {
        QTest::keyClick(slider, step.key);
        QCOMPARE(rig.Find<Panel>("ActualTemperaturePanel")->Text(), QString::fromUtf8(step.shown));
    }
}

void BrewRunTest::timedStartDialogArmsTheCountdown() {
    Rig rig;
    // Away from the screen's corner, so that a dialog placed relative to the screen instead of the
    // window would be noticed: it is expected at (290, 280).
    rig.window->move(40, 30);
    QPoint dialogPosition;
    QString caption;
    int width = 0;
    // Set up before the click, which does not return until the modal dialog is closed. What the
    // checks after it need is copied out while the dialog is still open.
    WhenModal([&](QWidget* dialog) {
        dialogPosition = dialog->pos();
        caption = dialog->windowTitle();
        width = dialog->width();
        // Preset with today and now; the brewer picks 09:00:00.
        QCOMPARE(dialog->findChild<QDateEdit*>(QStringLiteral("TimedStartDate"))->date(), QDate(2026, 1, 10));
        QCOMPARE(dialog->findChild<QTimeEdit*>(QStringLiteral("TimedStartTime"))->time(), QTime(8, 0));
        dialog->findChild<QTimeEdit*>(QStringLiteral("TimedStartTime"))->setTime(QTime(9, 0));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("TimedStartOkButton")), Qt::LeftButton);
    });
    rig.Click("TimedStartButton");
    QCOMPARE(caption, QStringLiteral("Timer-Steuerung"));
    QVERIFY2(width >= 320, "room for the title");
    QCOMPARE(dialogPosition, rig.window->pos() + QPoint(250, 250));
    QVERIFY(rig.Enabled("StopButton"));
    QVERIFY(!rig.Enabled("StartButton"));
    QVERIFY(!rig.Shown("RestEditorPanel"));

    rig.Run(1000);
    QVERIFY(rig.Shown("TimedStartCountdown"));
    // From 08:00:00 to the chosen 09:00:00 is one hour; one second of it has run.
    QCOMPARE(rig.Find<QLabel>("TimedStartCountdown")->text(), QStringLiteral("59:59"));
    // Together with the second before, 3601 s have passed, so the start is one second overdue and
    // the brew must be running, which the enabled pause button shows.
    rig.Run(3600 * 1000);
    QVERIFY(!rig.Shown("TimedStartCountdown"));
    QVERIFY(rig.Enabled("PauseButton"));

    // Abbrechen arms nothing.
    Rig other;
    WhenModal([](QWidget* dialog) {
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("TimedStartCancelButton")), Qt::LeftButton);
    });
    // A fresh window, since the first one is already brewing. Two seconds would be enough for an
    // armed countdown to show.
    other.Click("TimedStartButton");
    other.Run(2000);
    QVERIFY(!other.Shown("TimedStartCountdown"));
    QVERIFY(other.Enabled("StartButton"));
    QVERIFY(other.Find("PageTabs")->isEnabled());
}

// Handed out as a plain QObject, which is all Qt Test needs to run the slots; the class itself is
// defined in this source alone, which is why its moc output is included at the end.
std::unique_ptr<QObject> MakeBrewRunTest() { return std::make_unique<BrewRunTest>(); }

#include "BrewRunTest.moc"
