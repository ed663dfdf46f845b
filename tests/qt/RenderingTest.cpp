#include <functional>
#include <memory>
#include <string>

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include "core/RestTable.h"
#include "GermanDesktopTest.h"
#include "platform/Dialogs.h"
#include "platform/Scheduler.h"
#include "platform/Timer.h"
#include "platform/VirtualClock.h"
#include "qt/MainWindow.h"
#include "qt/MessageMemo.h"
#include "qt/QtTimerDriver.h"
#include "Rig.h"
#include "settings/Setting.h"
#include "ui/MainForm.h"
#include "WidgetEventLog.h"
#include "window/ControlId.h"
#include "window/WindowState.h"
#include "WindowTestGroups.h"

using namespace maischtakt;

class RenderingTest : public GermanDesktopTest {
    Q_OBJECT

private slots:
    void timerDriverRunsTheDueTimersOnceAndRendersAfter();
    void timerDriverKeepsOtherTimersFiringBehindAModalQuestion();
    void ticksThatChangeNothingPaintAndSignalNothing();
    void aChangedCellSignalsAndRepaintsOnlyItself();
    void gridRowsAndColumnsComeAndGoAtItsEnd();
    void aChangedControlTouchesOnlyItsWidget();
    void theMessageLogShowsTheLatestLinesAndAppendsOnlyNewOnes();
    void aFloodOfEventsRendersOnceAMomentLater();
};

void RenderingTest::timerDriverRunsTheDueTimersOnceAndRendersAfter() {
    VirtualClock clock;
    Scheduler scheduler(clock);
    int ticks = 0;
    int renders = 0;
    int ticksAtRender = -1;
    Timer& tick = scheduler.AddTimer("Tick", 500, true, [&] { ++ticks; });
    Timer& other = scheduler.AddTimer("Other", 1000, false, [] {});
    QtTimerDriver driver(scheduler, [&] {
        ++renders;
        ticksAtRender = ticks;
    });
    QVERIFY(driver.Armed());
    const auto drain = [] {
        for (int i = 0; i < 5; ++i) {
            QApplication::processEvents();
        }
    };

    // A stall of five intervals: one run, nothing replayed.
    clock.Advance(2500);
    other.SetEnabled(true); // the change re-arms for the time now due
    drain();
    QCOMPARE(ticks, 1);
    QCOMPARE(renders, 1);
    QCOMPARE(ticksAtRender, 1);

    tick.SetEnabled(false);
    other.SetEnabled(false);
    QVERIFY(!driver.Armed());
}

void RenderingTest::timerDriverKeepsOtherTimersFiringBehindAModalQuestion() {
    VirtualClock clock;
    Scheduler scheduler(clock);
    const auto drain = [] {
        for (int i = 0; i < 5; ++i) {
            QApplication::processEvents();
        }
    };
    int ticks = 0;
    int ticksWhileAsking = -1;
    // The question's handler spins an event loop, as a modal dialog does,
    // while 300 ms pass.
    scheduler.AddTimer("Question", 1000, true, [&] {
        if (ticksWhileAsking < 0) {
            const int before = ticks;
            clock.Advance(300);
            drain();
            ticksWhileAsking = ticks - before;
        }
    });
    Timer& tick = scheduler.AddTimer("Tick", 100, false, [&] { ++ticks; });
    QtTimerDriver driver(scheduler, [] {});
    clock.Advance(1000);
    tick.SetEnabled(true);
    drain();
    QCOMPARE(ticksWhileAsking, 1);
}

void RenderingTest::ticksThatChangeNothingPaintAndSignalNothing() {
    struct Case {
        const char* what;
        std::function<void(Rig&)> prepare;
    };
    const Case cases[] = {
        {"process page, stopped", [](Rig&) {}},
        // UseExtraFunctions shows a setting and is a control of the window state
        // too; PidDeadBand shows a setting in the PID group.
        {"settings page, extra functions and PID on",
         [](Rig& rig) {
             rig.form->Settings().SetValue(Setting::Regulator, "PID-Kontroller");
             rig.form->Effects().OnRegulatorChosen();
             rig.Find<QTabWidget>("PageTabs")->setCurrentIndex(2);
             rig.Settle();
             // On its box: the row is wider than box and text.
             auto* box = rig.Find<QCheckBox>("UseExtraFunctions");
             QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
         }},
    };
    for (const Case& c : cases) {
        Rig rig;
        c.prepare(rig);
        // The first runs of the send, PID and Tasmota timers show their results.
        rig.Run(6000);
        rig.Settle();
        const QAbstractItemModel* model = rig.Grid()->model();
        QSignalSpy cells(model, &QAbstractItemModel::dataChanged);
        QSignalSpy headings(model, &QAbstractItemModel::headerDataChanged);
        QSignalSpy reset(model, &QAbstractItemModel::modelReset);
        const WidgetEventLog log(rig.window.get());
        // Ten seconds, rendered after every 100 ms as the timer driver does.
        for (int step = 0; step < 100; ++step) {
            rig.Run(100);
            rig.Settle();
        }
        QVERIFY2(cells.isEmpty() && headings.isEmpty() && reset.isEmpty(), c.what);
        QVERIFY2(log.Empty(),
                 qPrintable(QString::fromLatin1(c.what) + QStringLiteral(": ") + log.All().join(QStringLiteral("; "))));
    }
}

void RenderingTest::aChangedCellSignalsAndRepaintsOnlyItself() {
    Rig rig;
    rig.Settle();
    const QAbstractItemModel* model = rig.Grid()->model();
    QSignalSpy cells(model, &QAbstractItemModel::dataChanged);
    const auto signalled = [&cells] {
        QList<QList<int>> ranges; // top, left, bottom and right of each signal
        for (const QList<QVariant>& signal : cells) {
            const auto topLeft = signal[0].value<QModelIndex>();
            const auto bottomRight = signal[1].value<QModelIndex>();
            ranges.append({topLeft.row(), topLeft.column(), bottomRight.row(), bottomRight.column()});
        }
        cells.clear();
        return ranges;
    };

    {
        const WidgetEventLog log(rig.window.get());
        rig.form->Table().SetCell(3, RestTable::Temperature, "64");
        rig.window->Sync();
        rig.Settle();
        const QModelIndex changed = model->index(2, RestTable::Temperature);
        QCOMPARE(signalled(), (QList<QList<int>>{{2, RestTable::Temperature, 2, RestTable::Temperature}}));
        QCOMPARE(rig.Cell(3, RestTable::Temperature), QStringLiteral("64"));
        const QStringList beyond = log.Beyond(rig.Grid()->viewport(), rig.Grid()->visualRect(changed));
        QVERIFY2(beyond.isEmpty(), qPrintable(beyond.join(QStringLiteral("; "))));
    }

    // The selection moves from rest 1 to rest 3: the two rows but their
    // fixed column 0.
    QTest::mouseClick(rig.Grid()->viewport(), Qt::LeftButton, {}, rig.CellCentre(3, 1));
    const int last = model->columnCount() - 1;
    QCOMPARE(signalled(), (QList<QList<int>>{{0, 1, 0, last}, {2, 1, 2, last}}));
}

void RenderingTest::gridRowsAndColumnsComeAndGoAtItsEnd() {
    Rig rig;
    const QAbstractItemModel* model = rig.Grid()->model();
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);
    QSignalSpy columnsInserted(model, &QAbstractItemModel::columnsInserted);
    QSignalSpy columnsRemoved(model, &QAbstractItemModel::columnsRemoved);
    QSignalSpy rowsRemoved(model, &QAbstractItemModel::rowsRemoved);
    const auto range = [](const QSignalSpy& spy) {
        return spy.count() == 1 ? QList<int>{spy[0][1].toInt(), spy[0][2].toInt()} : QList<int>{};
    };

    rig.Click("StartButton");
    rig.Run(500);
    QCOMPARE(range(columnsInserted), (QList<int>{RestTable::kStoppedColumns, RestTable::kRunColumns - 1}));
    rig.dialogs.answers.push_back(DialogAnswer::Yes);
    rig.Click("StopButton");
    rig.Run(500);
    QCOMPARE(range(columnsRemoved), (QList<int>{RestTable::kStoppedColumns, RestTable::kRunColumns - 1}));

    // Deleting rest 2 of 4 removes the grid's last row; the rests after it
    // move up cell by cell.
    QTest::mouseClick(rig.Grid()->viewport(), Qt::LeftButton, {}, rig.CellCentre(2, 1));
    rig.dialogs.answers.push_back(DialogAnswer::Yes);
    rig.Menu(QStringLiteral("Markierte Rast löschen"));
    QCOMPARE(range(rowsRemoved), (QList<int>{3, 3}));
    QCOMPARE(rig.Cell(2, RestTable::Name), QStringLiteral("Verzuckerungsrast"));

    // Fewer rows and more columns at once, as after a run behind a modal
    // question: every cell the grid is told of lies in the table.
    RestTable& table = rig.form->Table();
    table.SetRowCount(3);
    table.SetColumnCount(RestTable::kRunColumns);
    table.SetCell(2, RestTable::Progress, "40");
    rig.window->Sync();
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(rig.Cell(2, RestTable::Progress), QStringLiteral("40"));
    QCOMPARE(reset.count(), 0);
}

void RenderingTest::aChangedControlTouchesOnlyItsWidget() {
    Rig rig;
    rig.Settle();
    struct Case {
        const char* control;
        std::function<void(ControlState&)> change;
    };
    const Case cases[] = {
        {"ActualTemperaturePanel", [](ControlState& state) { state.colour = kLightRed; }},
        {"TimedStartButton", [](ControlState& state) { state.enabled = false; }},
        {"StatusPicture", [](ControlState& state) { state.picture = "Graphics/Automatik-pause.bmp"; }},
        {"StartButton", [](ControlState& state) { state.hint = "Start"; }},
    };
    for (const Case& c : cases) {
        const WidgetEventLog log(rig.window.get());
        c.change(rig.form->Window()[*FindControl(c.control)]);
        rig.window->Sync();
        rig.Settle();
        QVERIFY2(!log.Empty(), c.control);
        const QStringList beyond = log.Beyond(rig.Find(c.control));
        QVERIFY2(beyond.isEmpty(),
                 qPrintable(QString::fromLatin1(c.control) + QStringLiteral(": ") + beyond.join(QStringLiteral("; "))));
    }
}

void RenderingTest::theMessageLogShowsTheLatestLinesAndAppendsOnlyNewOnes() {
    Rig rig;
    auto* tabs = rig.Find<QTabWidget>("PageTabs");
    tabs->setCurrentIndex(2);
    auto* memo = rig.Find<QPlainTextEdit>("MessageLogMemo");
    const auto lastLine = [memo] { return memo->document()->lastBlock().text(); };
    rig.form->AppendMessage("UDP-IN - 192.168.178.40 - 21 12 2026 10:00:00 - 65.3 °C");
    rig.window->Sync();
    QCOMPARE(lastLine(), QStringLiteral("UDP-IN - 192.168.178.40 - 21 12 2026 10:00:00 - 65.3 °C"));

    // A new line goes after the ones shown; nothing of them is written again.
    QSignalSpy changes(memo->document(), &QTextDocument::contentsChange);
    const int end = memo->document()->characterCount() - 1;
    rig.form->AppendMessage("Temperaturwert unplausibel");
    rig.window->Sync();
    QCOMPARE(lastLine(), QStringLiteral("Temperaturwert unplausibel"));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes[0][0].toInt(), end);
    QCOMPARE(changes[0][1].toInt(), 0);

    // Days of one line a second: the memo keeps the latest 10 000, also when
    // more than that came between two renders. It takes a flood of lines a
    // few dozen at a time, with the event loop running between.
    for (const int lines : {10'005, 25'000}) {
        const int before = memo->blockCount();
        for (int i = 1; i <= lines; ++i) {
            rig.form->AppendMessage("Zeile " + std::to_string(i));
        }
        rig.window->Sync();
        QVERIFY(memo->blockCount() <= before + static_cast<int>(MessageMemo::kLinesPerTurn));
        QTRY_COMPARE(lastLine(), QStringLiteral("Zeile %1").arg(lines));
        QCOMPARE(memo->blockCount(), 10'000);
        QCOMPARE(memo->document()->firstBlock().text(), QStringLiteral("Zeile %1").arg(lines - 9'999));
    }

    // Behind another page the memo leaves new lines for when it is shown.
    tabs->setCurrentIndex(0);
    changes.clear();
    rig.form->AppendMessage("IP antwortet nicht");
    rig.window->Sync();
    QCOMPARE(changes.count(), 0);
    tabs->setCurrentIndex(2);
    QCOMPARE(lastLine(), QStringLiteral("IP antwortet nicht"));
}

void RenderingTest::aFloodOfEventsRendersOnceAMomentLater() {
    Rig rig;
    rig.Find<QTabWidget>("PageTabs")->setCurrentIndex(2);
    auto* memo = rig.Find<QPlainTextEdit>("MessageLogMemo");
    QSignalSpy changes(memo->document(), &QTextDocument::contentsChange);
    for (int i = 1; i <= 40; ++i) {
        rig.form->AppendMessage("Datagramm " + std::to_string(i));
        rig.window->SyncSoon();
    }
    QCOMPARE(changes.count(), 0);
    QTRY_COMPARE(changes.count(), 1);
    QCOMPARE(memo->document()->lastBlock().text(), QStringLiteral("Datagramm 40"));
}

std::unique_ptr<QObject> MakeRenderingTest() { return std::make_unique<RenderingTest>(); }

#include "RenderingTest.moc"
