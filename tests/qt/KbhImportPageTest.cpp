/*
 * Drives the KBH import page in the running program window by mouse clicks and typed keys, and
 * checks what the widgets then show. Each test builds its own KbhRig, whose window starts over a
 * state file that names the sample database, so no test depends on what another one left behind.
 * Input goes to widgets found by their object names. Results are read back from those widgets,
 * from the form behind them, or from the list of dialog requests the rig keeps. Where a test calls
 * Sync, it does so to bring the form's state into the widgets before comparing.
 */
#include <filesystem>

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "GermanDesktopTest.h"
#include "kbh/KbhImportState.h"
#include "ui/ClickTable.h"
#include "ui/MainForm.h"
#include "VirtualTimeWindow.h"

using namespace maischtakt;

namespace {

// The window started with the real KBH 2.6 sample database named in the
// state file, as a brewer who used the page before finds it.
struct KbhRig : VirtualTimeWindow {
    KbhRig()
        : VirtualTimeWindow([](const std::filesystem::path& install) {
              // The path points at the sample in the shared folder, while the state file itself
              // goes into the rig's own installation folder.
              const KbhImportState state{
                  MAISCHTAKT_SHARED_DIR "/kbh/kbh2_db2009_kb_daten.sqlite", "", true, false, "0", "99999", 0};
              // A failed QVERIFY returns from this lambda only: the test is marked as failed, yet
              // the constructor and the test body still run on.
              QVERIFY(state.Write(install / "import" / "file.txt").Ok());
          }) {}

    QString Text(const char* field) const { return Find<QLineEdit>(field)->text(); }
};

} // namespace

class KbhImportPageTest : public GermanDesktopTest {
    Q_OBJECT

private slots:
    void startUpShowsTheLastSudOfTheKeptDatabase();
    void theSecondsFieldsTakeDigitsOnly();
    void theWholeRecipeComesIntoTheGridOnTheProcessPage();
    void importButtonsAreDisabledWhileALoggedBrewRuns();
    void theOpenButtonAsksForADatabaseOnce();
    void everyClickableControlIsAButtonOfTheWindow();
};

void KbhImportPageTest::startUpShowsTheLastSudOfTheKeptDatabase() {
    KbhRig rig;
    auto* tabs = rig.Find<QTabWidget>("PageTabs");
    // Clicks the middle of the fourth tab, index 3, as a user would, instead of setting the index.
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(3).center());
    rig.window->Sync();
    QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("KBH Rezept Import"));
    QCOMPARE(rig.Text("KbhPositionField"), QStringLiteral("1 / 1"));
    QCOMPARE(rig.Text("KbhSudIdField"), QStringLiteral("1"));
    QCOMPARE(rig.Text("KbhSudNameField"), QStringLiteral("Beispielsud Sierra Nevada Pale Ale"));
    // One Sud leaves nothing to scroll to, so the bar's maximum is 0, in step with "1 / 1" above.
    QCOMPARE(rig.Find<QScrollBar>("KbhSudScrollBar")->maximum(), 0);
    QVERIFY(rig.Find<QCheckBox>("KbhStirrerInMashCheck")->isChecked());
    QCOMPARE(rig.Find<QComboBox>("KbhFilterList")->currentText(), QStringLiteral("Alle"));
    const QString preview = rig.Find<QPlainTextEdit>("KbhMashPlan")->toPlainText();
    // Pins only the first two lines of the plan; on a mismatch the whole text is printed.
    QVERIFY2(preview.startsWith(QStringLiteral("Einmaischen - 67°C - 0 min.\nMaltoserast - 63°C - 60 min.")),
             qPrintable(preview));
    QCOMPARE(rig.Find<QPushButton>("KbhRecipeImportButton")->text(),
             QStringLiteral("Gesamtrezept in Maischtakt importieren"));
    // Lets pending layout and paint events run, so that the picture shows the finished page.
    QApplication::processEvents();
    // QPixmap::save creates no folders, so the folder has to exist first.
    QDir().mkpath(QStringLiteral(MAISCHTAKT_SCREENSHOT_DIR));
    rig.window->grab().save(QStringLiteral(MAISCHTAKT_SCREENSHOT_DIR "/kbh-import.png"));
}

void KbhImportPageTest::theSecondsFieldsTakeDigitsOnly() {
    KbhRig rig;
    rig.Find<QTabWidget>("PageTabs")->setCurrentWidget(rig.Find("KbhTab"));
    auto* off = rig.Find<QLineEdit>("KbhStirrerOffField");
    off->setFocus();
    // With the old content selected, the first typed digit replaces it instead of joining it.
    off->selectAll();
    // The letter and the minus sign are dropped one by one while the digits around them stay:
    // "1a5-" leaves "15".
    QTest::keyClicks(off, QStringLiteral("1a5-"));
    QCOMPARE(off->text(), QStringLiteral("15"));
    // Two backspaces take "15" to "1" and then to an empty field, which the form holds as "0". The
    // field itself is compared with "0" only after Sync.
    QTest::keyClick(off, Qt::Key_Backspace);
    QTest::keyClick(off, Qt::Key_Backspace);
    QCOMPARE(rig.form->Window()[ControlId::KbhStirrerOffField].text, std::string("0"));
    rig.window->Sync();
    QCOMPARE(off->text(), QStringLiteral("0"));
}

void KbhImportPageTest::theWholeRecipeComesIntoTheGridOnTheProcessPage() {
    KbhRig rig;
    auto* tabs = rig.Find<QTabWidget>("PageTabs");
    tabs->setCurrentWidget(rig.Find("KbhTab"));
    QTest::mouseClick(rig.Find<QPushButton>("KbhRecipeImportButton"), Qt::LeftButton);
    // Nothing here turns the page: the import itself must lead back to the process page, index 0.
    QCOMPARE(tabs->currentIndex(), 0);
    const QAbstractItemModel* grid = rig.Find<QTableView>("RestGrid")->model();
    // Column 1 holds the names. A mash step in row 0 and a hop addition in row 4 show that both
    // parts of the recipe arrived.
    QCOMPARE(grid->rowCount(), 9);
    QCOMPARE(grid->data(grid->index(0, 1)).toString(), QStringLiteral("Einmaischen"));
    QCOMPARE(grid->data(grid->index(4, 1)).toString(), QStringLiteral("Hopfengabe"));
    QCOMPARE(rig.window->windowTitle(),
             QStringLiteral("MaischtaktFunk V 2.02 - Kessel 1 - KBH Gesamtrezept-Import - Beispielsud Sierra Nevada "
                            "Pale Ale"));
}

void KbhImportPageTest::importButtonsAreDisabledWhileALoggedBrewRuns() {
    KbhRig rig;
    // Set before the first click, so that a question asked on starting or stopping is answered
    // with Yes.
    rig.dialogs.defaultAnswer = DialogAnswer::Yes;
    QTest::mouseClick(rig.Find<QPushButton>("StartButton"), Qt::LeftButton);
    // isEnabled does not depend on the page being in front, so the import page need not be opened.
    for (const char* button : {"KbhMashImportButton", "KbhBoilImportButton", "KbhRecipeImportButton"}) {
        QVERIFY(!rig.Find<QPushButton>(button)->isEnabled());
    }
    QTest::mouseClick(rig.Find<QPushButton>("StopButton"), Qt::LeftButton);
    QVERIFY(rig.Find<QPushButton>("KbhRecipeImportButton")->isEnabled());
}

void KbhImportPageTest::theOpenButtonAsksForADatabaseOnce() {
    KbhRig rig;
    rig.Find<QTabWidget>("PageTabs")->setCurrentWidget(rig.Find("KbhTab"));
    QTest::mouseClick(rig.Find<QPushButton>("KbhOpenButton"), Qt::LeftButton);
    // The exact count matters: a button connected twice would ask twice.
    QCOMPARE(rig.dialogs.openRequests.size(), std::size_t{1});
    QCOMPARE(rig.dialogs.openRequests.front().filter, std::string("*.SQLite|*.SQLite"));
}

// The window connects its buttons by the click table: a control in it that
// the window lacks, or that is no button, would never be clicked.
void KbhImportPageTest::everyClickableControlIsAButtonOfTheWindow() {
    KbhRig rig;
    const MainWindow& window = rig.AllPages();
    for (const ClickTable::Entry& entry : ClickTable::Entries()) {
        const QString name = QString::fromLatin1(ControlName(entry.control));
        // findChild gives null both for an absent name and for a widget of another type, so one
        // check covers both cases.
        QVERIFY2(window.findChild<QAbstractButton*>(name) != nullptr, qPrintable(name));
    }
}

QTEST_MAIN(KbhImportPageTest)
#include "KbhImportPageTest.moc"
