/*
 * Plays the brewer at the main window with synthetic clicks, keys and drags, to check how rests
 * are edited, reordered and deleted. Each test builds its own Rig, so none depends on what another
 * left behind. Input goes in through the widgets, and the outcome is read back from the grid, the
 * rest table behind it and the editor fields. Dialogs are scripted: an answer is queued before the
 * action that asks, and the notices and questions raised are looked up afterwards.
 */
#include <memory>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "core/RestTable.h"
#include "GermanDesktopTest.h"
#include "platform/Dialogs.h"
#include "qt/MainWindow.h"
#include "Rig.h"
#include "ui/MainForm.h"
#include "WindowTestGroups.h"

using namespace maischtakt;

class RestEditingTest : public GermanDesktopTest {
    Q_OBJECT

private slots:
    void editorFieldsGoIntoTheSelectedRest();
    void numericFieldsDropLettersAndCheckTheirValueOnExit();
    void rowsMoveByDraggingColumnZeroOnlyWhileAllowed();
    void noRowIsDraggedAboveTheCurrentRestFromTheFirstDragOn();
    void popupMenuOpensOnlyWhileNotRunning();
};

void RestEditingTest::editorFieldsGoIntoTheSelectedRest() {
    Rig rig;
    rig.Click("AddRestButton");
    QCOMPARE(rig.Grid()->model()->rowCount(), 5);
    // The form starts with four rests, so the new one is the fifth. Table rows count rests from 1,
    // one ahead of the grid model's row index.
    const int row = 5;
    QCOMPARE(rig.form->Table().SelectedRow(), row);

    // These edits stay in the editor: the table keeps "Neue Rast" until ApplyRestButton is
    // clicked, as checked below.
    TypeInto(rig.Find<QLineEdit>("RestNameField"), QStringLiteral("Maltoserast"));
    TypeInto(rig.Find<QLineEdit>("RestTemperatureField"), QStringLiteral("63"));
    QTest::mouseClick(rig.Find<QCheckBox>("RestBrewerCallCheck"), Qt::LeftButton);
    // Modified: take over or throw away, nothing else.
    QVERIFY(rig.Enabled("ApplyRestButton"));
    QVERIFY(rig.Enabled("DiscardRestButton"));
    QVERIFY(!rig.Enabled("StartButton"));
    QVERIFY(!rig.Enabled("AddRestButton"));
    QCOMPARE(rig.Find("RestButtonBar")->palette().color(QPalette::Window), QColor(240, 128, 128));
    // While modified, a click on another row keeps the selection.
    QTest::mouseClick(rig.Grid()->viewport(), Qt::LeftButton, {}, rig.CellCentre(1, 1));
    QCOMPARE(rig.form->Table().SelectedRow(), row);
    QCOMPARE(rig.Cell(row, RestTable::Name), QStringLiteral("Neue Rast"));

    rig.Click("ApplyRestButton");
    QCOMPARE(rig.Cell(row, RestTable::Name), QStringLiteral("Maltoserast"));
    QCOMPARE(rig.Cell(row, RestTable::Temperature), QStringLiteral("63"));
    // The table holds text only, so the ticked box arrives as "Ja".
    QCOMPARE(rig.Cell(row, RestTable::BrewerCall), QStringLiteral("Ja"));
    QVERIFY(!rig.Enabled("ApplyRestButton"));
    QVERIFY(rig.Enabled("StartButton"));
    QVERIFY(!rig.Find("RestButtonBar")->autoFillBackground());

    // Clean again: the click selects, and the editor shows that row.
    QTest::mouseClick(rig.Grid()->viewport(), Qt::LeftButton, {}, rig.CellCentre(1, 1));
    QCOMPARE(rig.form->Table().SelectedRow(), 1);
    QCOMPARE(rig.Find<QLineEdit>("RestNameField")->text(), rig.Cell(1, RestTable::Name));

    // A preset from the popup menu overwrites the selected rest.
    rig.Menu(QStringLiteral("Kochtemperatur - Daten übernehmen"));
    // A preset skips the apply step: it writes the table row at once and the editor follows.
    QCOMPARE(rig.Cell(1, RestTable::Name), QStringLiteral("Kochtemperatur"));
    QCOMPARE(rig.Cell(1, RestTable::Temperature), QStringLiteral("99"));
    QCOMPARE(rig.Find<QLineEdit>("RestTemperatureField")->text(), QStringLiteral("99"));

    // The type button cycles the type and its picture.
    const QString type = rig.Find<QAbstractButton>("RestTypeButton")->text();
    rig.Click("RestTypeButton");
    QVERIFY(rig.Find<QAbstractButton>("RestTypeButton")->text() != type);
    QVERIFY(!rig.Find<QAbstractButton>("RestTypeButton")->icon().isNull());
}

void RestEditingTest::numericFieldsDropLettersAndCheckTheirValueOnExit() {
    Rig rig;
    // Qt gives keyboard focus only within the active window; without this the focus checks and the
    // check on leaving the field would not work.
    QApplication::setActiveWindow(rig.window.get());
    auto* temperature = rig.Find<QLineEdit>("RestTemperatureField");
    temperature->setFocus();
    QCOMPARE(QApplication::focusWidget(), temperature);

    // The x and the semicolon are dropped one by one, leaving 150. That passes while typing and is
    // replaced by 20 only on leaving the field.
    TypeInto(temperature, QStringLiteral("1x5;0"));
    QCOMPARE(temperature->text(), QStringLiteral("150"));
    // Enter moves on like Tab, and leaving the field checks its range.
    QTest::keyClick(temperature, Qt::Key_Return);
    QVERIFY(QApplication::focusWidget() != temperature);
    QCOMPARE(temperature->text(), QStringLiteral("20"));
    // Comparing the whole list also proves that the notice came just once.
    QCOMPARE(rig.dialogs.notices, std::vector<std::string>{"Unerlaubte Wert!"});

    // Clearing a numeric field puts "0" into it at once.
    auto* offTime = rig.Find<QLineEdit>("RestStirrerOffField");
    offTime->selectAll();
    QTest::keyClick(offTime, Qt::Key_Backspace);
    QCOMPARE(offTime->text(), QStringLiteral("0"));
}

void RestEditingTest::rowsMoveByDraggingColumnZeroOnlyWhileAllowed() {
    Rig rig;
    QWidget* viewport = rig.Grid()->viewport();
    rig.Drag(1, 3);
    // Rest 1 lands in place 3 and the two it passed move up. The numbers stay with the places, not
    // with the rests.
    QCOMPARE(rig.Names(), QStringLiteral("Maltoserast,Verzuckerungsrast,Einmaischen,Abmaischen"));
    for (int row = 1; row <= 4; ++row) {
        QCOMPARE(rig.Cell(row, RestTable::Number), QString::number(row));
    }
    // A press on another column selects but drags nothing.
    QTest::mousePress(viewport, Qt::LeftButton, {}, rig.CellCentre(4, 1));
    QTest::mouseMove(viewport, rig.CellCentre(2, 1));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, rig.CellCentre(2, 1));
    QCOMPARE(rig.Cell(4, RestTable::Name), QStringLiteral("Abmaischen"));

    // While running the selection is locked and no row can be dragged.
    rig.Click("StartButton");
    rig.Run(1000);
    rig.Drag(4, 2);
    QCOMPARE(rig.Cell(4, RestTable::Name), QStringLiteral("Abmaischen"));
}

void RestEditingTest::noRowIsDraggedAboveTheCurrentRestFromTheFirstDragOn() {
    Rig rig;
    rig.Click("StartButton");
    rig.Run(1000);
    // Set by hand to spare running through two rests. The pause then allows dragging again, so
    // what stops the next two drags is the current rest.
    rig.form->Brew().CurrentRest = 3;
    rig.Click("PauseButton");
    const QString order = rig.Names();
    // No mouse button has been released over the grid before this drag.
    rig.Drag(4, 1);
    // First a target above rest 3 is refused, then a source above it.
    QCOMPARE(rig.Names(), order);
    rig.Drag(2, 4);
    QCOMPARE(rig.Names(), order);
    // Below the current rest, and onto its own place, rows move.
    rig.Drag(4, 3);
    QCOMPARE(rig.Names(), QStringLiteral("Einmaischen,Maltoserast,Abmaischen,Verzuckerungsrast"));
    for (int row = 1; row <= 4; ++row) {
        QCOMPARE(rig.Cell(row, RestTable::Number), QString::number(row));
    }
}

void RestEditingTest::popupMenuOpensOnlyWhileNotRunning() {
    Rig rig;
    const auto opensMenu = [&] {
        bool opened = false;
        // A menu that runs its own event loop would hold up sendEvent until closed, so the timer
        // looks for it and closes it from inside that loop.
        QTimer::singleShot(0, [&opened] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                opened = popup->objectName() == QStringLiteral("RestGridMenu");
                popup->close();
            }
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, rig.CellCentre(1, 1),
                                rig.Grid()->viewport()->mapToGlobal(rig.CellCentre(1, 1)));
        QApplication::sendEvent(rig.Grid()->viewport(), &event);
        // Without a menu the timer fires here at the latest, before the local it writes to goes
        // out of scope.
        QApplication::processEvents();
        return opened;
    };
    QVERIFY(opensMenu());
    rig.Click("StartButton");
    QVERIFY(!opensMenu());
    // Del is the menu's shortcut and is off with it.
    QTest::keyClick(rig.Grid(), Qt::Key_Delete);
    QVERIFY(rig.dialogs.questions.empty());
    rig.Click("PauseButton");
    QVERIFY(opensMenu());
    // Queued first, because the question is asked and answered while the key press is handled.
    rig.dialogs.answers.push_back(DialogAnswer::Yes);
    QTest::keyClick(rig.Grid(), Qt::Key_Delete);
    QCOMPARE(rig.dialogs.questions.back().text, std::string("Rast unwiderruflich löschen?"));
    QCOMPARE(rig.Grid()->model()->rowCount(), 3);
}

// The class is known only in this source, so callers get it as a plain QObject, which is all
// QTest::qExec needs.
std::unique_ptr<QObject> MakeRestEditingTest() { return std::make_unique<RestEditingTest>(); }

#include "RestEditingTest.moc"
