/*
 * Drives the main window as a user would, with mouse clicks and key strokes, and compares what its
 * widgets show with the data of the form behind it. Most tests build a Rig, act on widgets found
 * by object name, let virtual time pass with Run and then look at texts, states, signals or paint
 * events. Where a test changes the form's data directly, it calls the window's Sync or Run before
 * it looks at the widgets. A dialog blocks the call that opens it, so its answer is queued
 * beforehand, with WhenModal for real dialogs or in the rig's list of answers for questions. The
 * locale and fonts set up in initTestCase stay in force for the tests after it.
 */
#include <clocale>
#include <filesystem>
#include <functional>

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QNetworkDatagram>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <QUdpSocket>

#include "core/RecipeFile.h"
#include "core/RestPresets.h"
#include "core/RestTable.h"
#include "devices/StatusDatagram.h"
#include "platform/Scheduler.h"
#include "platform/ScriptedDialogs.h"
#include "platform/Timer.h"
#include "platform/VirtualClock.h"
#include "qt/Conversions.h"
#include "qt/GermanLocale.h"
#include "qt/LayoutFont.h"
#include "qt/LogCharts.h"
#include "qt/MainWindow.h"
#include "qt/MessageMemo.h"
#include "qt/Panel.h"
#include "qt/QtDialogs.h"
#include "qt/QtTimerDriver.h"
#include "qt/QtUdpPort.h"
#include "qt/RestCellDelegate.h"
#include "qt/RestTableModel.h"
#include "ui/MainForm.h"
#include "VirtualTimeWindow.h"
#include "WidgetEventLog.h"

using namespace maischtakt;

namespace {

// The window over the standard recipe below, every page built as if opened
// once, so that what a test watches is the window at rest. Time moves only
// by Run.
struct Rig : VirtualTimeWindow {
    // prepare changes the installation further; link, when given, takes the
    // place of the rig's fake port.
    explicit Rig(const Prepare& prepare = {}, UdpPort* link = nullptr)
        : VirtualTimeWindow(
              [&prepare](const std::filesystem::path& install) {
                  // The standard recipe is written before prepare runs, so prepare may replace it.
                  // theHintHidesNoRest does so by copying another recipe over the same file.
                  WriteStandardRecipe(install / "settings" / "standard.rzt");
                  if (prepare) {
                      prepare(install);
                  }
              },
              link) {
        // Pages besides the first are built when they are first opened. Without this call Find
        // would abort on widgets such as MessageLogMemo, which do not exist until then.
        AllPages();
    }

    // Searches all descendants of the window for the object name and the type together, so a
    // widget of another type under the same name does not match. A miss ends the whole test
    // program through qFatal, which is why callers use the pointer without a null check.
    template <typename Widget = QWidget>
    Widget* Find(const char* name) const {
        auto* widget = window->findChild<Widget*>(QString::fromLatin1(name));
        if (widget == nullptr) {
            qFatal("no widget %s", name);
        }
        return widget;
    }
    QTableView* Grid() const { return Find<QTableView>("RestGrid"); }
    // Rows count from 1 here, as in RestTable, whose row 0 is the heading. The model has no
    // heading row, so Cell(1, c) reads model row 0; columns are the same in both.
    QString Cell(int row, int column) const {
        const QAbstractItemModel* model = Grid()->model();
        return model->data(model->index(row - 1, column)).toString();
    }
    // Sends a press and a release to the middle of the button. The button's handler runs inside
    // this call, so an answer to a question it asks has to be queued before the click.
    void Click(const char* button) const { QTest::mouseClick(Find<QAbstractButton>(button), Qt::LeftButton); }
    bool Enabled(const char* name) const { return Find(name)->isEnabled(); }
    // Looks at the widget's own hidden flag, not at whether it is on screen. A widget on a page
    // behind another one still counts as shown, so PidGroup can be tested while the first page is
    // in front.
    bool Shown(const char* name) const { return !Find(name)->isHidden(); }

    // The standard recipe the window starts with: a mash-in, two rests and
    // the mash-out, as the presets give them.
    static void WriteStandardRecipe(const std::filesystem::path& file) {
        const std::string_view names[] = {"Einmaischen", "Maltoserast", "Verzuckerungsrast", "Abmaischen"};
        RestTable recipe;
        // Five rows are the heading in row 0 and the four rests in rows 1 to 4.
        recipe.SetRowCount(5);
        for (int row = 1; row <= 4; ++row) {
            // The preset is looked up by name. A name that matches no preset sets no cell in its
            // row, and nothing here reports that.
            for (const RestPreset& preset : RestPresets::All()) {
                if (preset.name == names[row - 1]) {
                    const auto cells = RestPresets::Cells(preset, "99");
                    for (int column = 1; column <= 11; ++column) {
                        // The preset's cells start with the table's column 1, so columns 1 to 11
                        // take cells 0 to 10. Column 0 is not part of a preset, and the rests are
                        // numbered after the loop.
                        recipe.SetCell(row, column, cells[static_cast<std::size_t>(column - 1)]);
                    }
                }
            }
        }
        recipe.RenumberRests();
        // A failed QVERIFY marks the test as failed but returns from this helper only. The
        // constructor that called it goes on.
        QVERIFY(RecipeFile::WriteRecipeFile(file, recipe).Ok());
    }

    // A popup item of the grid, by its caption.
    void Menu(const QString& caption) const {
        // Triggers the action directly, without opening the popup, so it works wherever the mouse
        // is. The caption has to match the action's text exactly, and the handler has finished
        // when this returns.
        for (QAction* action : Find<QMenu>("RestGridMenu")->actions()) {
            if (action->text() == caption) {
                action->trigger();
                return;
            }
        }
        qFatal("no menu item %s", qPrintable(caption));
    }
    // Renders once, after the whole span, and not after each timer. A test that has to see the
    // window between the ticks calls this in small steps, as
    // ticksThatChangeNothingPaintAndSignalNothing does with 100 ms.
    void Run(std::uint64_t ms) {
        scheduler.RunFor(clock, ms);
        window->Sync();
    }
    // The point is in the coordinates of the grid's viewport, so mouse events that use it have to
    // go to the viewport and not to the grid. It follows the scroll position and is out of reach
    // for a row scrolled out of view.
    QPoint CellCentre(int row, int column) const {
        return Grid()->visualRect(Grid()->model()->index(row - 1, column)).center();
    }

    // Drags a row by its column 0 with the mouse, as the brewer does.
    void Drag(int from, int to) const {
        QWidget* viewport = Grid()->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, CellCentre(from, 0));
        // A short move comes first, in the direction of the target, as a real mouse would make.
        // Its 12 pixels are more than Qt's default distance of 10 for the start of a drag.
        QTest::mouseMove(viewport, CellCentre(from, 0) + QPoint(0, to > from ? 12 : -12));
        QTest::mouseMove(viewport, CellCentre(to, 0));
        // The release is sent at the target row as well, since the place of the release has to
        // agree with the last move.
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, CellCentre(to, 0));
    }
    // Puts the order of the rests into one string, so that a moved row shows up in a single
    // comparison.
    QString Names() const {
        QStringList names;
        for (int row = 1; row <= Grid()->model()->rowCount(); ++row) {
            names << Cell(row, RestTable::Name);
        }
        return names.join(QLatin1Char(','));
    }

    void Screenshot(const char* file) const {
        // Lets the layouts settle, as the event loop would before painting.
        QApplication::processEvents();
        // The directory is created when it is missing, because QPixmap::save does not create one.
        // The pictures are for looking at; whether they could be saved does not decide a test.
        QDir().mkpath(QStringLiteral(MAISCHTAKT_SCREENSHOT_DIR));
        window->grab().save(QStringLiteral(MAISCHTAKT_SCREENSHOT_DIR "/") + QString::fromLatin1(file));
    }
};

// The insides of a scrolling widget (its viewport, scroll bars and headers),
// which scroll instead of being cut, and the edit inside an editable list.
bool ScrollsItself(const QWidget* widget, const QWidget* page) {
    // Climbs from the widget towards the page and stops before it, so that a scroll area around
    // the page itself does not exempt everything on it.
    for (const QWidget* w = widget; w != nullptr && w != page; w = w->parentWidget()) {
        // Only the parts inside a list are exempt. The list itself, where w is still the widget
        // asked about, goes on to be checked for its size and its text.
        const bool insideList = w != widget && qobject_cast<const QComboBox*>(w) != nullptr;
        // A scroll bar matches even when it stands alone, so SimulationSlider is exempt too. Qt
        // gives the viewport and the bar containers of a scroll area names that begin with
        // qt_scrollarea, while the scroll area itself keeps its own name and is checked.
        if (insideList || qobject_cast<const QScrollBar*>(w) != nullptr ||
            qobject_cast<const QHeaderView*>(w) != nullptr ||
            w->objectName().startsWith(QStringLiteral("qt_scrollarea"))) {
            return true;
        }
    }
    return false;
}

// What is cut off on a page: each shown widget that reaches beyond the page
// or is squeezed below the size its text needs.
QStringList CutOff(QWidget* page) {
    // Collects every problem instead of stopping at the first, so a failed test names all the
    // widgets that need room. An empty list means that the page fits.
    QStringList problems;
    const QRect area = page->rect();
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        // isVisibleTo tells whether the widget would show if the page did, so it also leaves out
        // children of a hidden group and sheets behind the current one.
        if (!widget->isVisibleTo(page) || ScrollsItself(widget, page)) {
            continue;
        }
        // A widget's geometry is relative to its parent, which may be nested several levels deep.
        // Mapping the corner to the page makes it comparable with the page's own rectangle, which
        // starts at 0,0.
        const QRect placed(widget->mapTo(page, QPoint(0, 0)), widget->size());
        const QSize needed = widget->minimumSizeHint();
        const QString name = widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                            : widget->objectName();
        if (!area.contains(placed)) {
            problems << QStringLiteral("%1 at (%2,%3 %4x%5) beyond the page")
                            .arg(name)
                            .arg(placed.x())
                            .arg(placed.y())
                            .arg(placed.width())
                            .arg(placed.height());
        }
        // The size hint of a list need not follow the entry chosen now, so its text is measured by
        // itself. The style tells how much of the box is left for text beside the arrow: a text of
        // 120 pixels in a field of 110 is reported.
        if (auto* box = qobject_cast<QComboBox*>(widget)) {
            QStyleOptionComboBox option;
            // The style works from the option and not from the box, so the size, font and state of
            // the box have to be copied into it first.
            option.initFrom(box);
            const QRect field =
                box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
            if (box->fontMetrics().horizontalAdvance(box->currentText()) > field.width()) {
                problems << QStringLiteral("%1 cuts \"%2\"").arg(name, box->currentText());
            }
        }
        // Widgets without a layout or content of their own return an invalid hint and are skipped.
        // Either direction is enough for a report: 80x20 with a hint of 95x18 is too narrow
        // although it is high enough.
        if (needed.isValid() && (widget->width() < needed.width() || widget->height() < needed.height())) {
            problems << QStringLiteral("%1 %2x%3 needs %4x%5")
                            .arg(name)
                            .arg(widget->width())
                            .arg(widget->height())
                            .arg(needed.width())
                            .arg(needed.height());
        }
    }
    return problems;
}

// Types over the whole content of a field, as a brewer who selects it first.
void TypeInto(QLineEdit* edit, const QString& text) {
    // With everything selected, the first key replaces the old content. The keys go in one by one,
    // so the field's filters see each character; an empty text sends no key and leaves the field
    // as it was.
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// Gives a setting of a settings file another value.
void SetSetting(const std::filesystem::path& path, const QByteArray& key, const QByteArray& value) {
    // Opened without text mode, so the line ends stay \r\n when the file is read and when it is
    // written back.
    QFile file(ToQString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("cannot read %s", path.c_str());
    }
    QByteArray bytes = file.readAll();
    file.close();
    // The newline before the key and the semicolon after it keep a longer key that contains this
    // one from matching. In "A;1\r\nB;2\r\n" the search for B finds the newline at 4, so start is
    // 5 and end is 8. A miss gives -1 + 1 = 0, which the check below takes as not found; so does a
    // key on the very first line.
    const qsizetype start = bytes.indexOf("\n" + key + ";") + 1;
    const qsizetype end = bytes.indexOf("\r\n", start);
    if (start == 0 || end < 0) {
        qFatal("no setting %s", key.constData());
    }
    bytes.replace(start, end - start, key + ";" + value);
    // Opening for writing alone empties the file first, so a value shorter than the old one leaves
    // no remains at the end.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qFatal("cannot write %s", path.c_str());
    }
}

// Runs once the modal dialog that the next call opens is on screen.
template <typename Inspect>
void WhenModal(Inspect inspect) {
    // Has to be called before the dialog is opened. The timer of 0 ms fires in the event loop that
    // the dialog itself runs, while the call that opened it is still waiting. An event loop that
    // runs in between would use the timer up too early. Whatever inspect refers to has to live
    // until then, and inspect has to close the dialog, or the opening call does not return.
    QTimer::singleShot(0, [inspect] {
        QWidget* modal = QApplication::activeModalWidget();
        QVERIFY(modal != nullptr);
        inspect(modal);
    });
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, with initTestCase before the
// others, so a test that is not listed there does not run. A slot whose name ends in _data fills
// the table for the test of the same name, which then runs once for each row.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void widgetsSpeakGermanAndNumbersKeepThePoint();
    void fileDialogsAreQtsOwnAndSavingAsksNoQuestion();
    void editorFieldsGoIntoTheSelectedRest();
    void numericFieldsDropLettersAndCheckTheirValueOnExit();
    void runsAScheduleAndStopsAfterTheQuestion();
    void theEstimateShowsWhileRunningBesideTheSetTemperatureAndInTheRowsToolTips();
    void theEstimateLeavesOutACoolingItHasNotSeenInFullView();
    void simulationSliderTakesTheKeyboard();
    void theRunningRestAndTheTwoAfterItStayInView();
    void theHintHidesNoRest_data();
    void theHintHidesNoRest();
    void gridDrawsCellsAsTheirLookSays();
    void theGridsNumbersAndTimesFitTheirColumnsAtTheStandardWidths();
    void rowsMoveByDraggingColumnZeroOnlyWhileAllowed();
    void noRowIsDraggedAboveTheCurrentRestFromTheFirstDragOn();
    void popupMenuOpensOnlyWhileNotRunning();
    void timedStartDialogArmsTheCountdown();
    void messageBoxesAskInGermanBesideTheWindow();
    void enterPressesTheDefaultButtonOfAQuestion();
    void fileFiltersBecomeQtNameFilters_data();
    void fileFiltersBecomeQtNameFilters();
    void timerDriverRunsTheDueTimersOnceAndRendersAfter();
    void timerDriverKeepsOtherTimersFiringBehindAModalQuestion();
    void settingsWidgetsShowAndChangeTheSettings();
    void theWindowHasItsFixedSizeAndPlace();
    void everyPageFitsTheWindowInEveryState_data();
    void everyPageFitsTheWindowInEveryState();
    void aPageOpenedLaterShowsWhatOneBuiltAtStartShows();
    void ticksThatChangeNothingPaintAndSignalNothing();
    void aChangedCellSignalsAndRepaintsOnlyItself();
    void gridRowsAndColumnsComeAndGoAtItsEnd();
    void aChangedControlTouchesOnlyItsWidget();
    void theMessageLogShowsTheLatestLinesAndAppendsOnlyNewOnes();
    void aFloodOfEventsRendersOnceAMomentLater();
    void modeButtonsShowTheirModeInItsColour();
    void extraFunctionNamesStandBesideTheirModeButtons();
    void aClickCyclesTheHeaterModeAndTheNextDatagramFollowsIt();
    void theDeviceTalksToTheWindowOverLoopback();

private:
    // Both are members, so that the locale and the font stay loaded from initTestCase until the
    // test object goes.
    std::unique_ptr<GermanLocale> german_;
    std::unique_ptr<LayoutFont> font_;
    // The family of the wider font, loaded from its file.
    QString widerFamily_;
};

void MainWindowTest::initTestCase() {
    // The tests run as on a German desktop (LANG in Tests.cmake), where the
    // C library writes "3,5" until the program sets the widgets up.
    if (qEnvironmentVariable("LANG").startsWith(QStringLiteral("de_DE"))) {
        // Has to come before GermanLocale is made, as it checks the state that the constructor
        // starts from. On a machine with another LANG the check is skipped.
        QCOMPARE(std::localeconv()->decimal_point, ",");
    }
    german_ = std::make_unique<GermanLocale>(*QCoreApplication::instance());
    font_ = VirtualTimeWindow::LoadTheProgramsFont();
    // addApplicationFont returns -1 when the file cannot be loaded. Checking this here keeps the
    // wider font runs of everyPageFitsTheWindowInEveryState from measuring some substitute font.
    const int wider = QFontDatabase::addApplicationFont(QStringLiteral(MAISCHTAKT_WIDER_FONT));
    QVERIFY2(wider >= 0, MAISCHTAKT_WIDER_FONT);
    widerFamily_ = QFontDatabase::applicationFontFamilies(wider).value(0);
}

void MainWindowTest::widgetsSpeakGermanAndNumbersKeepThePoint() {
    QVERIFY(german_->TranslationsLoaded());
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Suchen in:"));
    QLineEdit edit;
    // Qt leaves the ownership of a standard context menu to the caller, hence the unique_ptr.
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        // An action's text may carry its shortcut after a tab. Only the part before the tab is
        // kept, so the comparison does not depend on how the shortcut is written.
        entries << action->text().section(QLatin1Char('\t'), 0, 0);
    }
    QVERIFY2(entries.contains(QStringLiteral("&Rückgängig")), qPrintable(entries.join(QLatin1Char('|'))));
    QVERIFY(entries.contains(QStringLiteral("Einf&ügen")));
    QCOMPARE(QLocale().language(), QLocale::German);

    // Numbers in the widgets and in the settings file keep their point.
    Rig rig;
    rig.Click("SimulationButton");
    rig.Find<QScrollBar>("SimulationSlider")->setValue(655);
    // The slider counts tenths of a degree, so 655 shows as 65.5 °C, with a point in spite of the
    // German locale.
    QCOMPARE(rig.Find<Panel>("ActualTemperaturePanel")->Text(), QStringLiteral("65.5 °C"));
    // Writing the setting directly does not go through the list on the page, so the effect of the
    // choice is called by hand and the window rendered after it.
    rig.form->Settings().SetValue(Setting::Regulator, "PID-Kontroller");
    rig.form->Effects().OnRegulatorChosen();
    rig.window->Sync();
    // A field gets the keyboard focus only in the active window and on a visible page. Both are
    // arranged before setFocus; without them the field would not be left on Return, and its value
    // would not be checked.
    QApplication::setActiveWindow(rig.window.get());
    rig.Find<QTabWidget>("PageTabs")->setCurrentIndex(2);
    auto* kp = rig.Find<QLineEdit>("PidKp");
    kp->setFocus();
    TypeInto(kp, QStringLiteral("1.5"));
    QTest::keyClick(kp, Qt::Key_Return);
    // Leaving the field writes the value with four decimals, and the settings file below holds the
    // same form.
    QCOMPARE(kp->text(), QStringLiteral("1.5000"));
    rig.Run(500);
    QFile settings(rig.dir.filePath(QStringLiteral("Setup/Setup.txt")));
    QVERIFY(settings.open(QIODevice::ReadOnly));
    const QByteArray bytes = settings.readAll();
    QVERIFY(bytes.contains("PID-Kp;1.5000\r\n"));
    // Checks the whole file, so a comma in any other number would be found too.
    QVERIFY(!bytes.contains(','));
}

void MainWindowTest::fileDialogsAreQtsOwnAndSavingAsksNoQuestion() {
    QtDialogs dialogs;
    for (const bool save : {true, false}) {
        QStringList texts;
        // Both flags start with the value that fails. If the modal widget is no QFileDialog, the
        // cast gives null, the flags stay true and the test fails instead of passing unseen.
        bool native = true;
        bool asksBeforeOverwriting = true;
        WhenModal([&](QWidget* modal) {
            if (const auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                native = !dialog->testOption(QFileDialog::DontUseNativeDialog);
                asksBeforeOverwriting = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
            }
            // The texts are copied while the dialog is open, because it may be gone once the
            // choosing call returns.
            for (const QLabel* label : modal->findChildren<QLabel*>()) {
                texts << label->text();
            }
            for (const QAbstractButton* button : modal->findChildren<QAbstractButton*>()) {
                texts << button->text();
            }
            // The modal widget is only known as a QWidget, so its reject slot is called by name.
            // This closes the dialog as a cancel does, and the choice below comes back empty.
            QMetaObject::invokeMethod(modal, "reject");
        });
        const FileChoice choice{std::filesystem::temp_directory_path(), "noname.rzt", "*.rzt|*.rzt", "rzt"};
        QVERIFY(!(save ? dialogs.ChooseSaveFile(choice) : dialogs.ChooseOpenFile(choice)));
        QVERIFY(!native);
        if (save) {
            QVERIFY(!asksBeforeOverwriting);
        }
        for (const char* german : {"Suchen in:", "Datei&name:", "Abbrechen"}) {
            QVERIFY2(texts.contains(QString::fromUtf8(german)), qPrintable(texts.join(QLatin1Char('|'))));
        }
        // The accepting button is the one that differs between the two dialogs; the three texts
        // above are expected in both.
        QVERIFY(texts.contains(save ? QStringLiteral("S&peichern") : QStringLiteral("&Öffnen")));
    }
}

void MainWindowTest::editorFieldsGoIntoTheSelectedRest() {
    Rig rig;
    rig.Click("AddRestButton");
    // The standard recipe has four rests, so the new one is the fifth, and it is selected at once.
    QCOMPARE(rig.Grid()->model()->rowCount(), 5);
    const int row = 5;
    QCOMPARE(rig.form->Table().SelectedRow(), row);

    TypeInto(rig.Find<QLineEdit>("RestNameField"), QStringLiteral("Maltoserast"));
    TypeInto(rig.Find<QLineEdit>("RestTemperatureField"), QStringLiteral("63"));
    QTest::mouseClick(rig.Find<QCheckBox>("RestBrewerCallCheck"), Qt::LeftButton);
    // Modified: take over or throw away, nothing else.
    QVERIFY(rig.Enabled("ApplyRestButton"));
    // The state while the editor holds a change: taking over and discarding are on, while starting
    // and adding are off, so that the typed values cannot be left behind unnoticed.
    QVERIFY(rig.Enabled("DiscardRestButton"));
    QVERIFY(!rig.Enabled("StartButton"));
    QVERIFY(!rig.Enabled("AddRestButton"));
    QCOMPARE(rig.Find("RestButtonBar")->palette().color(QPalette::Window), QColor(240, 128, 128));
    // While modified, a click on another row keeps the selection.
    QTest::mouseClick(rig.Grid()->viewport(), Qt::LeftButton, {}, rig.CellCentre(1, 1));
    QCOMPARE(rig.form->Table().SelectedRow(), row);
    // The typed name is still only in the editor. The table keeps the name the new rest was given
    // until the change is applied.
    QCOMPARE(rig.Cell(row, RestTable::Name), QStringLiteral("Neue Rast"));

    rig.Click("ApplyRestButton");
    QCOMPARE(rig.Cell(row, RestTable::Name), QStringLiteral("Maltoserast"));
    QCOMPARE(rig.Cell(row, RestTable::Temperature), QStringLiteral("63"));
    QCOMPARE(rig.Cell(row, RestTable::BrewerCall), QStringLiteral("Ja"));
    QVERIFY(!rig.Enabled("ApplyRestButton"));
    QVERIFY(rig.Enabled("StartButton"));
    // The sign for a modified rest is the bar's filled background, so its absence is checked by
    // the fill flag and not by the palette's colour.
    QVERIFY(!rig.Find("RestButtonBar")->autoFillBackground());

    // Clean again: the click selects, and the editor shows that row.
    QTest::mouseClick(rig.Grid()->viewport(), Qt::LeftButton, {}, rig.CellCentre(1, 1));
    QCOMPARE(rig.form->Table().SelectedRow(), 1);
    QCOMPARE(rig.Find<QLineEdit>("RestNameField")->text(), rig.Cell(1, RestTable::Name));

    // A preset from the popup menu overwrites the selected rest.
    rig.Menu(QStringLiteral("Kochtemperatur - Daten übernehmen"));
    // The preset goes into the table and into the editor's fields alike, and it does so without a
    // click on the apply button.
    QCOMPARE(rig.Cell(1, RestTable::Name), QStringLiteral("Kochtemperatur"));
    QCOMPARE(rig.Cell(1, RestTable::Temperature), QStringLiteral("99"));
    QCOMPARE(rig.Find<QLineEdit>("RestTemperatureField")->text(), QStringLiteral("99"));

    // The type button cycles the type and its picture.
    const QString type = rig.Find<QAbstractButton>("RestTypeButton")->text();
    rig.Click("RestTypeButton");
    // Asks only for a change, so the test does not depend on which type follows which.
    QVERIFY(rig.Find<QAbstractButton>("RestTypeButton")->text() != type);
    QVERIFY(!rig.Find<QAbstractButton>("RestTypeButton")->icon().isNull());
}

void MainWindowTest::numericFieldsDropLettersAndCheckTheirValueOnExit() {
    Rig rig;
    // Focus changes are what this test is about, and Qt moves the focus only in the active window.
    QApplication::setActiveWindow(rig.window.get());
    auto* temperature = rig.Find<QLineEdit>("RestTemperatureField");
    temperature->setFocus();
    QCOMPARE(QApplication::focusWidget(), temperature);

    TypeInto(temperature, QStringLiteral("1x5;0"));
    // The x and the semicolon are dropped while typing, and the digits left over make 150.
    QCOMPARE(temperature->text(), QStringLiteral("150"));
    // Enter moves on like Tab, and leaving the field checks its range.
    QTest::keyClick(temperature, Qt::Key_Return);
    QVERIFY(QApplication::focusWidget() != temperature);
    // 150 is beyond the field's range, so leaving the field puts 20 there and shows one notice.
    // The comparison with the whole list also makes sure that the notice comes only once.
    QCOMPARE(temperature->text(), QStringLiteral("20"));
    QCOMPARE(rig.dialogs.notices, std::vector<std::string>{"Unerlaubte Wert!"});

    // Clearing a numeric field puts "0" into it at once.
    auto* offTime = rig.Find<QLineEdit>("RestStirrerOffField");
    offTime->selectAll();
    QTest::keyClick(offTime, Qt::Key_Backspace);
    QCOMPARE(offTime->text(), QStringLiteral("0"));
}

void MainWindowTest::settingsWidgetsShowAndChangeTheSettings() {
    Rig rig;
    // Both are off in the installation the rig starts with, so the checks below see them appear.
    QVERIFY(!rig.Shown("PidGroup"));
    QVERIFY(!rig.Shown("RestStartFunctionList"));
    QTest::mouseClick(rig.Find<QCheckBox>("UseExtraFunctions"), Qt::LeftButton);
    QVERIFY(rig.form->Settings().Checked(Setting::UseExtraFunctions));
    QVERIFY(rig.Find<QCheckBox>("UseExtraFunctions")->isChecked());
    QVERIFY(rig.Shown("RestStartFunctionList"));

    rig.form->Settings().SetValue(Setting::Regulator, "PID-Kontroller");
    rig.form->Effects().OnRegulatorChosen();
    // The setting was written directly, so the PID group shows only after this render.
    rig.window->Sync();
    QVERIFY(rig.Shown("PidGroup"));
    QCOMPARE(rig.Find<QComboBox>("PidDeadBand")->currentText(), QStringLiteral("2.0"));

    QApplication::setActiveWindow(rig.window.get());
    rig.Find<QTabWidget>("PageTabs")->setCurrentIndex(2);
    auto* period = rig.Find<QLineEdit>("PidPeriod");
    period->setFocus();
    period->selectAll();
    TypeInto(period, QStringLiteral("5."));
    // This field takes whole numbers: the point is dropped as it is typed.
    QCOMPARE(period->text(), QStringLiteral("5"));
    QTest::keyClick(period, Qt::Key_Return);
    // 5 is out of range, so the field goes to 20 when it is left. The setting is compared as well
    // as the text, since the corrected value has to reach both.
    QCOMPARE(rig.form->Settings().Value(Setting::PidPeriod), std::string("20"));
    QCOMPARE(period->text(), QStringLiteral("20"));
    QCOMPARE(rig.dialogs.notices, std::vector<std::string>{"Unerlaubte Wert!"});
}

void MainWindowTest::runsAScheduleAndStopsAfterTheQuestion() {
    Rig rig;
    rig.Screenshot("process-stopped.png");

    rig.Click("StartButton");
    rig.Run(1000);
    // Starting changes the grid to the wider run layout, hides the editor and turns on the
    // controls of a running brew.
    QCOMPARE(rig.Grid()->model()->columnCount(), RestTable::kRunColumns);
    QVERIFY(!rig.Shown("RestEditorPanel"));
    QVERIFY(!rig.Shown("RestButtonBar"));
    QVERIFY(rig.Shown("SetTemperatureArrows"));
    QVERIFY(!rig.Enabled("StartButton"));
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
    // 640 is 64.0 °C, above both the mash-in and the 63 °C of the rest after it. So the mash-in is
    // reached at once, and the next rest needs no heating once the brewer has confirmed.
    rig.Find<QScrollBar>("SimulationSlider")->setValue(640);
    QCOMPARE(rig.Find<Panel>("ActualTemperaturePanel")->Text(), QStringLiteral("64.0 °C"));
    rig.Run(2000);
    QVERIFY(rig.Shown("BrewerCallBanner"));
    QCOMPARE(rig.Find<QLabel>("BrewerCallMessage")->text(), QStringLiteral("Malz einfüllen!"));
    rig.Screenshot("process-brewer-call.png");
    rig.Click("BrewerCallOkButton");
    QVERIFY(!rig.Shown("BrewerCallBanner"));

    // The Maltoserast at 63 °C is reached and holds for 35 minutes.
    rig.Run(17'500 * 60);
    QCOMPARE(rig.Cell(1, RestTable::Progress), QStringLiteral("100"));
    QVERIFY(!rig.Cell(2, RestTable::StartTime).isEmpty());
    // 17'500 * 60 ms are 1,050,000 ms or 17.5 minutes, half of the 35 the rest holds: progress 50.
    // The 17.5 minutes left are shown as 18.
    QCOMPARE(rig.Cell(2, RestTable::Progress), QStringLiteral("50"));
    QCOMPARE(rig.Cell(2, RestTable::Remaining), QStringLiteral("18"));
    QCOMPARE(rig.Find<Panel>("SetTemperaturePanel")->Text(), QStringLiteral("63 °C"));
    rig.Screenshot("process-running.png");

    // The click below runs the question to its end before it returns, so the answer has to be in
    // the list already.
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
    // Without a brew there is no set temperature, and the panel shows dashes in place of a number.
    QCOMPARE(rig.Find<Panel>("SetTemperaturePanel")->Text(), QStringLiteral("-- °C"));
    for (const char* button : {"StartButton", "LoadRecipeButton", "TimedStartButton"}) {
        QVERIFY2(rig.Enabled(button), button);
    }
    for (const char* button : {"PauseButton", "StopButton", "PreviousRestButton", "NextRestButton", "ExtendRestButton",
                               "ShortenRestButton"}) {
        QVERIFY2(!rig.Enabled(button), button);
    }
    // The checks above hold right after the click. The number of columns is looked at after
    // another render, with time for the timers to run.
    rig.Run(500);
    QCOMPARE(rig.Grid()->model()->columnCount(), RestTable::kStoppedColumns);
}

// The wall-clock time of a minute after start, as the estimate writes it.
QString ClockAt(const DateTime& start, int minutes) {
    // Widened to 64 bits before the multiplication, as the parameter expects. From a start at
    // 08:00, 50 minutes are 3,000,000 ms and give "08:50".
    const DateTime at = start.PlusMilliseconds(std::int64_t{minutes} * 60'000);
    return QString::asprintf("%02d:%02d", at.Hour(), at.Minute());
}

void MainWindowTest::theEstimateShowsWhileRunningBesideTheSetTemperatureAndInTheRowsToolTips() {
    Rig rig;
    // Zeitrasts start wherever the kettle stands, so they are foreseen
    // before anything of the kettle is learned.
    RestTable& table = rig.form->Table();
    // The heading and two rests; the rest of the standard recipe is cut off.
    table.SetRowCount(3);
    for (int row = 1; row <= 2; ++row) {
        table.InitRestDefaults(row, false);
        // 30 and 20 minutes put the end 50 minutes after the start, with the change of rests at
        // 30.
        table.SetCell(row, RestTable::Duration, row == 1 ? "30" : "20");
        table.SetCell(row, RestTable::Type, "Zeitrast");
    }
    // Started on a whole minute, the estimated minutes are clear of rounding.
    const std::int64_t intoMinute = rig.clock.Now().Milliseconds() % 60'000;
    // Waits for the next whole minute. At 12,345 ms into a minute the wait is 47,655 ms; on a
    // whole minute the outer remainder turns 60,000 into 0, so no time passes.
    rig.Run(static_cast<std::uint64_t>((60'000 - intoMinute) % 60'000));
    auto* line = rig.Find<QLabel>("EstimateLabel");
    QVERIFY(line->isHidden());
    // The line has its room from the start: the panels beside it stay put.
    const QRect istStopped = rig.Find<QWidget>("ActualTemperaturePanel")->geometry();
    const DateTime start = rig.clock.Now();
    rig.Click("StartButton");
    rig.Run(1000);
    QVERIFY(!line->isHidden());
    // The label has appeared, and the panel beside it must not have moved.
    QCOMPARE(rig.Find<QWidget>("ActualTemperaturePanel")->geometry(), istStopped);
    QCOMPARE(line->text(), QStringLiteral("Fertig ca. ") + ClockAt(start, 50));
    const QAbstractItemModel* model = rig.Grid()->model();
    const auto tip = [model](int row) { return model->data(model->index(row - 1, 1), Qt::ToolTipRole).toString(); };
    // The first rest has really begun, so its beginning is written without "ca.". Its end, and
    // both times of the second rest, are estimates.
    QCOMPARE(tip(1), QStringLiteral("Beginn %1, Ende ca. %2").arg(ClockAt(start, 0), ClockAt(start, 30)));
    QCOMPARE(tip(2), QStringLiteral("Beginn ca. %1, Ende ca. %2").arg(ClockAt(start, 30), ClockAt(start, 50)));
    for (int row = 1; row <= 2; ++row) {
        for (int column = 0; column < RestTable::kRunColumns; ++column) {
            // The estimate goes into the tool tips only. Every cell of the running grid still
            // shows what the table holds.
            QCOMPARE(rig.Cell(row, column), ToQString(table.Cell(row, column)));
        }
    }
    rig.Screenshot("process-estimate.png");
    const QStringList cut = CutOff(rig.Find<QTabWidget>("PageTabs")->currentWidget());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));

    rig.Click("PauseButton");
    rig.Run(1000);
    // During a pause the end is unknown, so the line and the tool tip of the rest to come are both
    // gone.
    QVERIFY(line->isHidden());
    QVERIFY(tip(2).isEmpty());
    // Ten minutes of pause put the end ten minutes later.
    rig.Run(10 * 60'000);
    // The start button also resumes a paused brew.
    rig.Click("StartButton");
    rig.Run(1000);
    QVERIFY(!line->isHidden());
    // The pause lasted 601 seconds, so the end lies 60 minutes and a second after the start, which
    // still reads as minute 60.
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
void MainWindowTest::theEstimateLeavesOutACoolingItHasNotSeenInFullView() {
    Rig rig;
    RestTable& table = rig.form->Table();
    table.SetRowCount(3);
    table.InitRestDefaults(1, false);
    table.SetCell(1, RestTable::Temperature, "80");
    table.SetCell(1, RestTable::Duration, "30");
    table.SetCell(1, RestTable::Type, "Zeitrast");
    table.InitRestDefaults(2, false);
    table.SetCell(2, RestTable::Temperature, "40");
    // A duration of 0 leaves the cooling itself as the only time this rest would take.
    table.SetCell(2, RestTable::Duration, "0");
    table.SetCell(2, RestTable::Type, "Kühlrast");
    rig.Click("SimulationButton");
    // 800 is 80.0 °C, the temperature of the first rest and far above the 40 °C of the second.
    rig.Find<QScrollBar>("SimulationSlider")->setValue(800);
    const std::int64_t intoMinute = rig.clock.Now().Milliseconds() % 60'000;
    rig.Run(static_cast<std::uint64_t>((60'000 - intoMinute) % 60'000));
    const DateTime start = rig.clock.Now();
    rig.Click("StartButton");
    rig.Run(1000);
    auto* line = rig.Find<QLabel>("EstimateLabel");
    QVERIFY(!line->isHidden());
    // Only the 30 minutes of the Zeitrast are counted; the words after the time stand for the
    // cooling that is left out.
    QCOMPARE(line->text(), QStringLiteral("Fertig ca. %1 + Kühlen").arg(ClockAt(start, 30)));
    const QAbstractItemModel* model = rig.Grid()->model();
    QVERIFY(!model->data(model->index(0, 1), Qt::ToolTipRole).toString().isEmpty());
    // Model row 1 is the second rest. It has no tool tip, as there is no time to tell.
    QVERIFY(model->data(model->index(1, 1), Qt::ToolTipRole).toString().isEmpty());
    rig.Screenshot("process-estimate-cooling.png");
    const QStringList cut = CutOff(rig.Find<QTabWidget>("PageTabs")->currentWidget());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

void MainWindowTest::theRunningRestAndTheTwoAfterItStayInView() {
    Rig rig;
    RestTable& table = rig.form->Table();
    constexpr int kRests = 30;
    // One row more than there are rests, for the heading.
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
        const QRect cell = rig.Grid()->visualRect(rig.Grid()->model()->index(row - 1, 1));
        // The whole cell has to lie inside the viewport; a row cut at the edge does not count as
        // in view.
        return rig.Grid()->viewport()->rect().contains(cell);
    };
    // Both rests lie far enough down that the grid has to scroll, and 25 + 2 still exists among
    // the 30.
    for (int rest : {12, 25}) {
        // Runs until the brew itself reaches the rest, in steps of 500 ms, and renders after each
        // step, so the grid follows the brew as it would on screen.
        while (rig.form->Brew().CurrentRest < rest) {
            rig.Run(500);
        }
        rig.Run(1000);
        QVERIFY2(inView(rest), qPrintable(QStringLiteral("rest %1").arg(rest)));
        QVERIFY2(inView(rest + 2), qPrintable(QStringLiteral("rest %1 + 2").arg(rest)));
    }
}

void MainWindowTest::theHintHidesNoRest_data() {
    QTest::addColumn<int>("added");
    QTest::addColumn<bool>("hint");
    // The shipped recipe: eight rests and the heading, the most the hint shows with.
    QTest::addRow("8 rests") << 0 << true;
    // 8 + 12 = 20 rests are too many for the hint, so it has to be hidden and the grid may scroll.
    QTest::addRow("20 rests") << 12 << false;
}

void MainWindowTest::theHintHidesNoRest() {
    QFETCH(int, added);
    QFETCH(bool, hint);
    Rig rig([](const std::filesystem::path& install) {
        // The rig has already written its standard recipe to this path, so the copy has to be
        // allowed to overwrite it; otherwise copy_file would report an error.
        std::filesystem::copy_file(std::filesystem::path(MAISCHTAKT_DATA_DIR) / "Rezepte" / "Helles.rzt",
                                   install / "settings" / "standard.rzt",
                                   std::filesystem::copy_options::overwrite_existing);
    });
    for (int i = 0; i < added; ++i) {
        rig.Click("AddRestButton");
    }
    rig.Screenshot(hint ? "RestGridWithHint.png" : "RestGridLong.png");
    QTableView* grid = rig.Grid();
    const int rests = grid->model()->rowCount();
    QCOMPARE(rests, 8 + added);
    QCOMPARE(rig.Shown("RestGridHint"), hint);
    QWidget* panel = rig.Find("RestGridHint");
    // Brought to window coordinates, because the hint and the grid's viewport have different
    // parents. The cells below are mapped the same way.
    const QRect hintArea(panel->mapTo(rig.window.get(), QPoint(0, 0)), panel->size());
    for (int row = 1; row <= rests; ++row) {
        const QModelIndex index = grid->model()->index(row - 1, 1);
        // The shipped recipe shows whole, without scrolling.
        if (hint) {
            QVERIFY2(grid->viewport()->rect().contains(grid->visualRect(index)),
                     qPrintable(QStringLiteral("rest %1 needs scrolling").arg(row)));
        }
        // The cell's rectangle depends on the scroll position, so it is read only after scrolling.
        // A rest that stays hidden even then cannot be reached by the brewer.
        grid->scrollTo(index);
        const QRect cell = grid->visualRect(index);
        QVERIFY2(grid->viewport()->rect().contains(cell), qPrintable(QStringLiteral("rest %1 out of view").arg(row)));
        const QRect placed(grid->viewport()->mapTo(rig.window.get(), cell.topLeft()), cell.size());
        // A hidden hint covers nothing, so the overlap counts only in the row of the table that
        // shows it.
        QVERIFY2(!hint || !placed.intersects(hintArea), qPrintable(QStringLiteral("rest %1 under the hint").arg(row)));
    }
}

void MainWindowTest::simulationSliderTakesTheKeyboard() {
    Rig rig;
    QApplication::setActiveWindow(rig.window.get());
    rig.Click("SimulationButton");
    auto* slider = rig.Find<QScrollBar>("SimulationSlider");
    slider->setValue(640);
    // Tab from the simulation button, and a click, reach the slider.
    QVERIFY(slider->focusPolicy() & Qt::ClickFocus);
    rig.Find("SimulationButton")->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(rig.Find("SimulationButton"), Qt::Key_Tab);
    // The focus has moved by the Tab key alone, which shows that the slider comes next after the
    // button in the tab order.
    QCOMPARE(QApplication::focusWidget(), slider);

    // The steps build on each other, starting at 64.0. An arrow key moves the slider by 1, a tenth
    // of a degree, and a page key by 10: 64.1, 65.1, 65.0 and back to 64.0.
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

void MainWindowTest::gridDrawsCellsAsTheirLookSays() {
    Rig rig;
    // Selects rest 2, so that a selected row and a row that is not selected can be compared in one
    // picture.
    QTest::mouseClick(rig.Grid()->viewport(), Qt::LeftButton, {}, rig.CellCentre(2, 1));
    const QColor window = rig.Grid()->palette().color(QPalette::Base);
    const QColor selection = rig.Grid()->palette().color(QPalette::Highlight);
    // One pixel to look at: row and column name the cell, x and y the point inside it, and what is
    // the text shown on a failure.
    struct Case {
        const char* what;
        int row;
        int column;
        int x;
        int y;
        QColor expected;
    };
    // Points clear of the cell text, relative to the cell's top-left corner
    // (a negative x: to its right edge).
    const auto check = [&](std::initializer_list<Case> cases) {
        // One picture for all the points of a call, so they all belong to the same state of the
        // grid.
        const QImage image = rig.Grid()->viewport()->grab().toImage();
        for (const Case& c : cases) {
            const QRect cell = rig.Grid()->visualRect(rig.Grid()->model()->index(c.row - 1, c.column));
            // A cell in a hidden column or outside the model has an empty rectangle. Without this
            // check the pixel would be taken from some other place.
            QVERIFY2(!cell.isEmpty(), c.what);
            // QRect::right() is the last pixel inside, hence the + 1. In a cell from 100 to 179 an
            // x of -3 gives 179 + 1 - 3 = 177, the third pixel from the right.
            const int x = c.x < 0 ? cell.right() + 1 + c.x : cell.left() + c.x;
            QVERIFY2(QColor(image.pixel(x, cell.top() + c.y)) == c.expected, c.what);
        }
    };
    check({
        {"Ja", 1, RestTable::Stirrer, 50, 20, QColor(152, 251, 152)},
        {"Nein", 2, RestTable::BrewerCall, 50, 20, QColor(240, 128, 128)},
        {"type picture", 2, RestTable::Type, 2 + 8, 2 + 8, QColor(250, 140, 20)},
        {"selected row", 2, RestTable::Name, 140, 20, selection},
        {"other row", 3, RestTable::Name, 140, 20, window},
        {"brewer call text while stopped", 1, RestTable::BrewerCallText, 45, 20, window},
    });

    rig.Click("StartButton");
    rig.Run(1000);
    // The progress is written straight into the table and only rendered. No time passes in
    // between, so no timer replaces the 50 before the picture is taken.
    rig.form->Table().SetCell(3, RestTable::Progress, "50");
    rig.window->Sync();
    check({
        {"bar frame", 3, RestTable::Progress, -3, 10, QColor(0, 128, 0)},
        {"bar filled to half", 3, RestTable::Progress, 45, 19, QColor(192, 220, 192)},
        {"bar empty half", 3, RestTable::Progress, 60, 19, window},
        {"brewer call text while running", 1, RestTable::BrewerCallText, 45, 20, QColor(152, 251, 152)},
    });
}

// The brewer's own texts (names, brewer-call texts) may be longer than their
// column; every number, unit and time the program writes must show whole.
QStringList CutCells(const QTableView& grid) {
    // The grid has to use a RestTableModel, since the look of a cell is known only to it.
    const auto* model = qobject_cast<const RestTableModel*>(grid.model());
    QStringList cut;
    for (int row = 0; row < model->rowCount(); ++row) {
        // Starts at the temperature column, so the columns before it, the name among them, are not
        // measured.
        for (int column = RestTable::Temperature; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            const CellLook look = model->Look(index);
            // Besides the brewer's own texts, hidden columns and cells that show a picture are
            // left out, as neither has a text that could be cut.
            if (column == RestTable::BrewerCallText || grid.isColumnHidden(column) ||
                look.kind == CellLook::Kind::Picture) {
                continue;
            }
            // A normal cell shows the model's text. Any other kind carries the text it draws in
            // its look, which may differ from the data.
            const QString text = look.kind == CellLook::Kind::Normal ? index.data().toString() : ToQString(look.text);
            const int width = grid.visualRect(index).width();
            // Measures the text as the delegate would draw it at this width, not the raw text of
            // the cell.
            const QString shown = RestCellDelegate::ShownText(grid.fontMetrics(), text, width);
            // The ink, not the advance: a last full stop may touch the edge.
            const QRect ink = grid.fontMetrics().tightBoundingRect(shown);
            // The rectangle may begin right of the drawing origin, so its left edge counts too:
            // ink that starts at 1 and is 58 wide reaches 59.
            if (ink.left() + ink.width() > RestCellDelegate::TextRoom(width)) {
                cut << QStringLiteral("row %1 column %2 \"%3\" in %4 px")
                           .arg(row + 1)
                           .arg(column)
                           .arg(shown)
                           .arg(width);
            }
        }
    }
    return cut;
}

void MainWindowTest::theGridsNumbersAndTimesFitTheirColumnsAtTheStandardWidths() {
    Rig rig;
    // The stopped layout first. An empty list is compared instead of a flag, so that a failure
    // prints which cells are cut.
    QCOMPARE(CutCells(*rig.Grid()), QStringList());

    rig.Click("StartButton");
    rig.Run(1000);
    rig.Click("SimulationButton");
    rig.Find<QScrollBar>("SimulationSlider")->setValue(640);
    rig.Run(2000);
    // The brewer has to confirm the call at the mash-in before the next rest can start and get its
    // time.
    rig.Click("BrewerCallOkButton");
    // The mash-in has ended and the Maltoserast holds: both have their times.
    rig.Run(17'500 * 60);
    // These two checks make sure that the time columns have content, since empty cells would fit
    // any width.
    QVERIFY(!rig.Cell(1, RestTable::EndTime).isEmpty());
    QVERIFY(!rig.Cell(2, RestTable::StartTime).isEmpty());
    QCOMPARE(CutCells(*rig.Grid()), QStringList());
}

void MainWindowTest::rowsMoveByDraggingColumnZeroOnlyWhileAllowed() {
    Rig rig;
    QWidget* viewport = rig.Grid()->viewport();
    rig.Drag(1, 3);
    // Row 1 lands at place 3, and the two rests it passed move up by one.
    QCOMPARE(rig.Names(), QStringLiteral("Maltoserast,Verzuckerungsrast,Einmaischen,Abmaischen"));
    for (int row = 1; row <= 4; ++row) {
        // The numbers belong to the places and not to the rests, so they run from 1 to 4 again
        // after the move.
        QCOMPARE(rig.Cell(row, RestTable::Number), QString::number(row));
    }
    // A press on another column selects but drags nothing.
    QTest::mousePress(viewport, Qt::LeftButton, {}, rig.CellCentre(4, 1));
    QTest::mouseMove(viewport, rig.CellCentre(2, 1));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, rig.CellCentre(2, 1));
    // The same movement from column 1 leaves the last rest where it was.
    QCOMPARE(rig.Cell(4, RestTable::Name), QStringLiteral("Abmaischen"));

    // While running the selection is locked and no row can be dragged.
    rig.Click("StartButton");
    rig.Run(1000);
    rig.Drag(4, 2);
    QCOMPARE(rig.Cell(4, RestTable::Name), QStringLiteral("Abmaischen"));
}

void MainWindowTest::noRowIsDraggedAboveTheCurrentRestFromTheFirstDragOn() {
    Rig rig;
    rig.Click("StartButton");
    rig.Run(1000);
    // Set directly in the brew, which spares the test from running through two rests first.
    rig.form->Brew().CurrentRest = 3;
    // Rows can be moved again during a pause, but only below the rest that the brew has reached.
    rig.Click("PauseButton");
    const QString order = rig.Names();
    // No mouse button has been released over the grid before this drag.
    rig.Drag(4, 1);
    // The target lies above rest 3, so the row stays.
    QCOMPARE(rig.Names(), order);
    rig.Drag(2, 4);
    // The other way round: rest 2 is already done and cannot be moved down past the current one.
    QCOMPARE(rig.Names(), order);
    // Below the current rest, and onto its own place, rows move.
    rig.Drag(4, 3);
    // Rest 4 takes place 3, and the rest that stood there moves to 4. The place of the current
    // rest itself is thus still a valid target.
    QCOMPARE(rig.Names(), QStringLiteral("Einmaischen,Maltoserast,Abmaischen,Verzuckerungsrast"));
    for (int row = 1; row <= 4; ++row) {
        QCOMPARE(rig.Cell(row, RestTable::Number), QString::number(row));
    }
}

void MainWindowTest::popupMenuOpensOnlyWhileNotRunning() {
    Rig rig;
    const auto opensMenu = [&] {
        bool opened = false;
        // Queued before the event is sent, so it runs whether the menu spins its own event loop or
        // is only shown. The processEvents below makes sure that it has run before opened goes out
        // of scope.
        QTimer::singleShot(0, [&opened] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                opened = popup->objectName() == QStringLiteral("RestGridMenu");
                // Closing the popup ends the loop that an executing menu would keep running.
                popup->close();
            }
        });
        // A context menu event is sent to the viewport by hand, with the local and the global
        // position that a right click at this cell would carry.
        QContextMenuEvent event(QContextMenuEvent::Mouse, rig.CellCentre(1, 1),
                                rig.Grid()->viewport()->mapToGlobal(rig.CellCentre(1, 1)));
        QApplication::sendEvent(rig.Grid()->viewport(), &event);
        QApplication::processEvents();
        return opened;
    };
    QVERIFY(opensMenu());
    rig.Click("StartButton");
    QVERIFY(!opensMenu());
    // Del is the menu's shortcut and is off with it.
    QTest::keyClick(rig.Grid(), Qt::Key_Delete);
    // While the brew runs the key must not even lead to the question, so an empty list of
    // questions is the proof.
    QVERIFY(rig.dialogs.questions.empty());
    rig.Click("PauseButton");
    QVERIFY(opensMenu());
    rig.dialogs.answers.push_back(DialogAnswer::Yes);
    QTest::keyClick(rig.Grid(), Qt::Key_Delete);
    QCOMPARE(rig.dialogs.questions.back().text, std::string("Rast unwiderruflich löschen?"));
    // One of the four rests is gone after the confirmed question.
    QCOMPARE(rig.Grid()->model()->rowCount(), 3);
}

void MainWindowTest::timedStartDialogArmsTheCountdown() {
    Rig rig;
    // Moves the window from its usual place, so that the check of the dialog's position shows that
    // it follows the window.
    rig.window->move(40, 30);
    QPoint dialogPosition;
    QString caption;
    int width = 0;
    WhenModal([&](QWidget* dialog) {
        // Position, title and width are copied out, because the dialog is closed before they are
        // compared.
        dialogPosition = dialog->pos();
        caption = dialog->windowTitle();
        width = dialog->width();
        // Preset with today and now; the brewer picks 09:00:00.
        QCOMPARE(dialog->findChild<QDateEdit*>(QStringLiteral("TimedStartDate"))->date(), QDate(2026, 1, 10));
        QCOMPARE(dialog->findChild<QTimeEdit*>(QStringLiteral("TimedStartTime"))->time(), QTime(8, 0));
        dialog->findChild<QTimeEdit*>(QStringLiteral("TimedStartTime"))->setTime(QTime(9, 0));
        // Closes the dialog, so that the click on the timed start button below can return.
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
    // Armed at 8:00 for 9:00, the countdown has 3600 seconds; one second later it stands at 59:59.
    QCOMPARE(rig.Find<QLabel>("TimedStartCountdown")->text(), QStringLiteral("59:59"));
    // Another 3600 seconds lead past the chosen time. The countdown is gone, and the pause button
    // shows that the brew has started by itself.
    rig.Run(3600 * 1000);
    QVERIFY(!rig.Shown("TimedStartCountdown"));
    QVERIFY(rig.Enabled("PauseButton"));

    // Abbrechen arms nothing.
    Rig other;
    WhenModal([](QWidget* dialog) {
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("TimedStartCancelButton")), Qt::LeftButton);
    });
    other.Click("TimedStartButton");
    // Two seconds are enough for a countdown to appear if cancelling had armed one.
    other.Run(2000);
    QVERIFY(!other.Shown("TimedStartCountdown"));
    QVERIFY(other.Enabled("StartButton"));
    QVERIFY(other.Find("PageTabs")->isEnabled());
}

void MainWindowTest::messageBoxesAskInGermanBesideTheWindow() {
    QWidget mainWindow;
    mainWindow.move(60, 40);
    mainWindow.show();
    QtDialogs dialogs;
    dialogs.SetMainWindow(&mainWindow);

    // Holds copies of what the box showed, since the box itself is gone when the checks run.
    struct Seen {
        QStringList buttons;
        QString text;
        QFont font;
        QPoint position;
        int width = 0;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
    } seen;
    const auto answer = [&seen](const QString& button) {
        // The caption is captured by value, as the handler runs after this call has returned; seen
        // is a reference and lives as long as the test.
        WhenModal([&seen, button](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box != nullptr);
            // Emptied for each box, so nothing of an earlier one can satisfy a later check.
            seen = {};
            for (QAbstractButton* each : box->buttons()) {
                seen.buttons << each->text();
            }
            seen.text = box->text();
            seen.font = box->font();
            seen.position = box->pos();
            seen.width = box->width();
            seen.icon = box->icon();
            // The button is pressed only after everything has been read, as the click closes the
            // box. A caption that matches no button would leave the box open.
            for (QAbstractButton* each : box->buttons()) {
                if (each->text() == button) {
                    each->click();
                }
            }
        });
    };

    answer(QStringLiteral("Nein"));
    QVERIFY(dialogs.ShowQuestion("Brauvorgang wirklich beenden?", DialogKind::Warning, DialogButtons::YesNo,
                                 DialogAnswer::No) == DialogAnswer::No);
    // Sorted, because the order of the buttons in the box depends on the style of the platform.
    seen.buttons.sort();
    QCOMPARE(seen.buttons, (QStringList{QStringLiteral("Ja"), QStringLiteral("Nein")}));
    QCOMPARE(seen.icon, QMessageBox::Warning);
    // QFontInfo tells the font that is really used, while QFont would only repeat the one asked
    // for.
    QCOMPARE(QFontInfo(seen.font).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(seen.font.pointSize(), 9);
    QCOMPARE(seen.position, mainWindow.pos() + QPoint(350, 250));

    answer(QStringLiteral("Ja"));
    QVERIFY(dialogs.ShowQuestion("?", DialogKind::Information, DialogButtons::YesNo, DialogAnswer::Yes) ==
            DialogAnswer::Yes);
    QCOMPARE(seen.icon, QMessageBox::Information);
    // However short the text, the title bar keeps room for the title.
    QVERIFY2(seen.width >= 320, qPrintable(QString::number(seen.width)));

    answer(QStringLiteral("OK"));
    dialogs.ShowNotice("Zeile 1\r\nZeile 2");
    QCOMPARE(seen.buttons, QStringList{QStringLiteral("OK")});
    // The line end \r\n of the text becomes a single \n in the box.
    QCOMPARE(seen.text, QStringLiteral("Zeile 1\nZeile 2"));
}

void MainWindowTest::enterPressesTheDefaultButtonOfAQuestion() {
    QWidget mainWindow;
    mainWindow.show();
    QtDialogs dialogs;
    dialogs.SetMainWindow(&mainWindow);
    const auto pressEnter = [] {
        // The key goes where the box puts the focus, as the brewer's would.
        WhenModal([](QWidget* modal) {
            // Without a focused child the key would have no receiver, and the null pointer would
            // reach keyClick.
            QVERIFY(modal->focusWidget() != nullptr);
            QTest::keyClick(modal->focusWidget(), Qt::Key_Return);
        });
    };
    pressEnter();
    // Enter gives No here and Yes in the question below. With the two defaults differing, a box
    // that favours a fixed button cannot pass both.
    QVERIFY(dialogs.ShowQuestion("Programm wirklich beenden?", DialogKind::Warning, DialogButtons::YesNo,
                                 DialogAnswer::No) == DialogAnswer::No);
    pressEnter();
    QVERIFY(dialogs.ShowQuestion("?", DialogKind::Information, DialogButtons::YesNo, DialogAnswer::Yes) ==
            DialogAnswer::Yes);
}

void MainWindowTest::fileFiltersBecomeQtNameFilters_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("expected");
    // A description that does not yet name its patterns in brackets gets them added, even when it
    // looks like a pattern itself.
    QTest::newRow("pattern as description") << "*.rzt|*.rzt"
                                            << "*.rzt (*.rzt)";
    // The filter alternates descriptions and patterns, all parted by a bar. Qt wants one entry for
    // each pair, with ;; between the entries.
    QTest::newRow("two pairs") << "Rezepte|*.rzt|Alle Dateien|*.*"
                               << "Rezepte (*.rzt);;Alle Dateien (*.*)";
    // The description already names the pattern in brackets, so it is not added a second time.
    QTest::newRow("patterns listed") << "Logs (*.log)|*.log"
                                     << "Logs (*.log)";
    // Inside the brackets Qt parts patterns by a space and not by a semicolon.
    QTest::newRow("several patterns") << "Bilder|*.bmp;*.png"
                                      << "Bilder (*.bmp *.png)";
    QTest::newRow("empty") << ""
                           << "";
}

void MainWindowTest::fileFiltersBecomeQtNameFilters() {
    QFETCH(QString, filter);
    QFETCH(QString, expected);
    QCOMPARE(QtDialogs::ToQtFilter(filter.toStdString()), expected);
}

void MainWindowTest::timerDriverRunsTheDueTimersOnceAndRendersAfter() {
    VirtualClock clock;
    Scheduler scheduler(clock);
    int ticks = 0;
    int renders = 0;
    int ticksAtRender = -1;
    Timer& tick = scheduler.AddTimer("Tick", 500, true, [&] { ++ticks; });
    Timer& other = scheduler.AddTimer("Other", 1000, false, [] {});
    QtTimerDriver driver(scheduler, [&] {
        ++renders;
        // Keeps the number of ticks at the moment of rendering. With 1 at the end the render came
        // after the timer; a render before it would leave 0.
        ticksAtRender = ticks;
    });
    // Tick is enabled from the start, so the driver waits for it as soon as it is made.
    QVERIFY(driver.Armed());
    const auto drain = [] {
        // Several rounds, because handling one event may post the next, and a single call need not
        // pick that up.
        for (int i = 0; i < 5; ++i) {
            QApplication::processEvents();
        }
    };

    // A stall of five intervals: one run, nothing replayed.
    clock.Advance(2500);
    other.SetEnabled(true); // the change re-arms for the time now due
    drain();
    // 2500 ms hold five intervals of 500 ms, yet Tick runs only once: the missed runs are dropped.
    QCOMPARE(ticks, 1);
    QCOMPARE(renders, 1);
    QCOMPARE(ticksAtRender, 1);

    tick.SetEnabled(false);
    other.SetEnabled(false);
    // With both timers off there is nothing to wait for.
    QVERIFY(!driver.Armed());
}

void MainWindowTest::timerDriverKeepsOtherTimersFiringBehindAModalQuestion() {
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
        // Only the first run asks. Should the timer fire again, the value measured the first time
        // stays.
        if (ticksWhileAsking < 0) {
            const int before = ticks;
            // The clock is virtual, so time passes only by this call. drain then handles the
            // events inside the running handler, as the loop of a dialog would.
            clock.Advance(300);
            drain();
            ticksWhileAsking = ticks - before;
        }
    });
    // Off until the question is due, so that Tick does not run before it and every tick counted
    // belongs to the time of the question.
    Timer& tick = scheduler.AddTimer("Tick", 100, false, [&] { ++ticks; });
    QtTimerDriver driver(scheduler, [] {});
    clock.Advance(1000);
    tick.SetEnabled(true);
    drain();
    // Three intervals of 100 ms pass while the question is open, and Tick runs once: it is not
    // blocked by the waiting handler, and missed runs are not made up.
    QCOMPARE(ticksWhileAsking, 1);
}

void MainWindowTest::ticksThatChangeNothingPaintAndSignalNothing() {
    struct Case {
        const char* what;
        // Brings the window into the state to be watched. It runs before the spies and the log
        // exist, so its own changes are not counted.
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
        // Pending paint events have to be done before the watching begins, or they would be logged
        // as if a later tick had caused them.
        rig.Settle();
        const QAbstractItemModel* model = rig.Grid()->model();
        // Signals of the model and events of the widgets are watched separately. A signal without
        // a change costs a repaint, but a widget may also be touched without any signal of the
        // model.
        QSignalSpy cells(model, &QAbstractItemModel::dataChanged);
        QSignalSpy headings(model, &QAbstractItemModel::headerDataChanged);
        QSignalSpy reset(model, &QAbstractItemModel::modelReset);
        const WidgetEventLog log(rig.window.get());
        // Ten seconds, rendered after every 100 ms as the timer driver does.
        for (int step = 0; step < 100; ++step) {
            rig.Run(100);
            // Lets queued paint events reach the log within the step that caused them.
            rig.Settle();
        }
        QVERIFY2(cells.isEmpty() && headings.isEmpty() && reset.isEmpty(), c.what);
        // The message lists the events that were logged, so a failure names the widgets that were
        // touched.
        QVERIFY2(log.Empty(),
                 qPrintable(QString::fromLatin1(c.what) + QStringLiteral(": ") + log.All().join(QStringLiteral("; "))));
    }
}

void MainWindowTest::aChangedCellSignalsAndRepaintsOnlyItself() {
    Rig rig;
    rig.Settle();
    const QAbstractItemModel* model = rig.Grid()->model();
    QSignalSpy cells(model, &QAbstractItemModel::dataChanged);
    // Returns the cell ranges signalled since the last call and clears the spy, so each check sees
    // only its own changes.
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
        // The log lives only in this block, so the click on another row further down is not part
        // of what it is asked.
        const WidgetEventLog log(rig.window.get());
        rig.form->Table().SetCell(3, RestTable::Temperature, "64");
        rig.window->Sync();
        rig.Settle();
        const QModelIndex changed = model->index(2, RestTable::Temperature);
        // Exactly one signal, with the same cell as both corners. Rest 3 of the table is row 2 of
        // the model.
        QCOMPARE(signalled(), (QList<QList<int>>{{2, RestTable::Temperature, 2, RestTable::Temperature}}));
        QCOMPARE(rig.Cell(3, RestTable::Temperature), QStringLiteral("64"));
        // Beyond lists what was logged outside the given part of the viewport. It has to be empty,
        // so neighbouring cells and other widgets are left alone.
        const QStringList beyond = log.Beyond(rig.Grid()->viewport(), rig.Grid()->visualRect(changed));
        QVERIFY2(beyond.isEmpty(), qPrintable(beyond.join(QStringLiteral("; "))));
    }

    // The selection moves from rest 1 to rest 3: the two rows but their
    // fixed column 0.
    QTest::mouseClick(rig.Grid()->viewport(), Qt::LeftButton, {}, rig.CellCentre(3, 1));
    const int last = model->columnCount() - 1;
    // One range for the row that loses the selection and one for the row that gains it, each from
    // column 1 to the last.
    QCOMPARE(signalled(), (QList<QList<int>>{{0, 1, 0, last}, {2, 1, 2, last}}));
}

void MainWindowTest::gridRowsAndColumnsComeAndGoAtItsEnd() {
    Rig rig;
    const QAbstractItemModel* model = rig.Grid()->model();
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);
    QSignalSpy columnsInserted(model, &QAbstractItemModel::columnsInserted);
    QSignalSpy columnsRemoved(model, &QAbstractItemModel::columnsRemoved);
    QSignalSpy rowsRemoved(model, &QAbstractItemModel::rowsRemoved);
    // Arguments 1 and 2 of these signals are the first and the last position; argument 0 is the
    // parent. Any number of signals other than one gives an empty list, which no expected range
    // equals.
    const auto range = [](const QSignalSpy& spy) {
        return spy.count() == 1 ? QList<int>{spy[0][1].toInt(), spy[0][2].toInt()} : QList<int>{};
    };

    rig.Click("StartButton");
    rig.Run(500);
    // The run columns come behind the stopped ones, from kStoppedColumns to kRunColumns - 1, in a
    // single insertion.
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
    // Four rests are the model rows 0 to 3, so the row taken away is 3 although rest 2 was
    // deleted. The remaining cells are rewritten in place.
    QCOMPARE(range(rowsRemoved), (QList<int>{3, 3}));
    QCOMPARE(rig.Cell(2, RestTable::Name), QStringLiteral("Verzuckerungsrast"));

    // Fewer rows and more columns at once, as after a run behind a modal
    // question: every cell the grid is told of lies in the table.
    RestTable& table = rig.form->Table();
    // The heading and two rests are left, one rest fewer than before, while the next line adds the
    // run columns. Nothing is rendered in between, so a single Sync has to handle both.
    table.SetRowCount(3);
    table.SetColumnCount(RestTable::kRunColumns);
    table.SetCell(2, RestTable::Progress, "40");
    rig.window->Sync();
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(rig.Cell(2, RestTable::Progress), QStringLiteral("40"));
    // A reset would tell the view to forget its selection and redraw everything, so each change
    // above has to do without one.
    QCOMPARE(reset.count(), 0);
}

void MainWindowTest::aChangedControlTouchesOnlyItsWidget() {
    Rig rig;
    rig.Settle();
    struct Case {
        const char* control;
        std::function<void(ControlState&)> change;
    };
    // Each case changes a different property: colour, enabled state, picture and hint text.
    const Case cases[] = {
        {"ActualTemperaturePanel", [](ControlState& state) { state.colour = kLightRed; }},
        {"TimedStartButton", [](ControlState& state) { state.enabled = false; }},
        {"StatusPicture", [](ControlState& state) { state.picture = "Graphics/Automatik-pause.bmp"; }},
        {"StartButton", [](ControlState& state) { state.hint = "Start"; }},
    };
    for (const Case& c : cases) {
        // A new log for each case, so the events of the case before do not count.
        const WidgetEventLog log(rig.window.get());
        c.change(rig.form->Window()[*FindControl(c.control)]);
        rig.window->Sync();
        rig.Settle();
        // Makes sure that the change arrived at all; otherwise the check below would also pass
        // with nothing rendered.
        QVERIFY2(!log.Empty(), c.control);
        const QStringList beyond = log.Beyond(rig.Find(c.control));
        QVERIFY2(beyond.isEmpty(),
                 qPrintable(QString::fromLatin1(c.control) + QStringLiteral(": ") + beyond.join(QStringLiteral("; "))));
    }
}

void MainWindowTest::theMessageLogShowsTheLatestLinesAndAppendsOnlyNewOnes() {
    Rig rig;
    auto* tabs = rig.Find<QTabWidget>("PageTabs");
    // The memo takes new lines only while it is shown, so its page is brought to the front first.
    tabs->setCurrentIndex(2);
    auto* memo = rig.Find<QPlainTextEdit>("MessageLogMemo");
    const auto lastLine = [memo] { return memo->document()->lastBlock().text(); };
    rig.form->AppendMessage("UDP-IN - 192.168.178.40 - 21 12 2026 10:00:00 - 65.3 °C");
    rig.window->Sync();
    QCOMPARE(lastLine(), QStringLiteral("UDP-IN - 192.168.178.40 - 21 12 2026 10:00:00 - 65.3 °C"));

    // A new line goes after the ones shown; nothing of them is written again.
    QSignalSpy changes(memo->document(), &QTextDocument::contentsChange);
    // characterCount includes the closing paragraph mark, so one less is the position behind the
    // last visible character, where a new line has to be added.
    const int end = memo->document()->characterCount() - 1;
    rig.form->AppendMessage("Temperaturwert unplausibel");
    rig.window->Sync();
    QCOMPARE(lastLine(), QStringLiteral("Temperaturwert unplausibel"));
    // The arguments of contentsChange are the position, the characters removed and the characters
    // added. One signal at the old end with nothing removed means that the shown lines stayed
    // untouched.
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
        // Right after Sync the memo has grown by one turn's worth of lines at most. The rest
        // follows from the event loop, which QTRY_COMPARE below keeps running while it waits.
        QVERIFY(memo->blockCount() <= before + static_cast<int>(MessageMemo::kLinesPerTurn));
        QTRY_COMPARE(lastLine(), QStringLiteral("Zeile %1").arg(lines));
        QCOMPARE(memo->blockCount(), 10'000);
        // The 10,000 latest lines start at lines - 9,999: with 10,005 lines the first one kept is
        // 6, with 25,000 it is 15,001.
        QCOMPARE(memo->document()->firstBlock().text(), QStringLiteral("Zeile %1").arg(lines - 9'999));
    }

    // Behind another page the memo leaves new lines for when it is shown.
    tabs->setCurrentIndex(0);
    changes.clear();
    rig.form->AppendMessage("IP antwortet nicht");
    rig.window->Sync();
    QCOMPARE(changes.count(), 0);
    tabs->setCurrentIndex(2);
    // Bringing the page to the front is enough to add the missing line; no further Sync is called.
    QCOMPARE(lastLine(), QStringLiteral("IP antwortet nicht"));
}

void MainWindowTest::aFloodOfEventsRendersOnceAMomentLater() {
    Rig rig;
    rig.Find<QTabWidget>("PageTabs")->setCurrentIndex(2);
    auto* memo = rig.Find<QPlainTextEdit>("MessageLogMemo");
    QSignalSpy changes(memo->document(), &QTextDocument::contentsChange);
    for (int i = 1; i <= 40; ++i) {
        rig.form->AppendMessage("Datagramm " + std::to_string(i));
        // Asks for a render without doing it at once, so many requests in a row can share one.
        rig.window->SyncSoon();
    }
    // No event loop has run since the first request, so nothing may have been written yet.
    QCOMPARE(changes.count(), 0);
    // All 40 lines arrive in a single change of the document, and the last of them is there.
    QTRY_COMPARE(changes.count(), 1);
    QCOMPARE(memo->document()->lastBlock().text(), QStringLiteral("Datagramm 40"));
}

void MainWindowTest::modeButtonsShowTheirModeInItsColour() {
    Rig rig;
    // Taken from a button that has no colour of its own, as the colour to which the buttons have
    // to return.
    const QColor normal = rig.Find("HeaterModeButton")->palette().color(QPalette::Button);
    for (const char* name :
         {"HeaterModeButton", "AlarmModeButton", "ExtraFunction1ModeButton", "ExtraFunction10ModeButton"}) {
        auto* button = rig.Find<QAbstractButton>(name);
        QCOMPARE(button->text(), QStringLiteral("Automatik"));
        ControlState& state = rig.form->Window()[*FindControl(name)];
        state.text = "Aus";
        state.colour = kLightRed;
        rig.window->Sync();
        QCOMPARE(button->text(), QStringLiteral("Aus"));
        QCOMPARE(button->palette().color(QPalette::Button), ToQColor(kLightRed));
        state.text = "Automatik";
        // An empty colour means the normal look, not black or white, so the button has to get back
        // the colour noted above.
        state.colour.reset();
        rig.window->Sync();
        QCOMPARE(button->text(), QStringLiteral("Automatik"));
        QCOMPARE(button->palette().color(QPalette::Button), normal);
    }
    // The four outputs' buttons stand under their pictures.
    const struct {
        const char* picture;
        const char* button;
    } outputs[] = {{"HeaterPicture", "HeaterModeButton"},
                   {"StirrerPicture", "StirrerModeButton"},
                   {"PumpPicture", "PumpModeButton"},
                   {"AlarmPicture", "AlarmModeButton"}};
    for (const auto& output : outputs) {
        // Pictures and buttons may have different parents, so both are mapped to the window before
        // they are compared.
        const QRect picture(rig.Find(output.picture)->mapTo(rig.window.get(), QPoint()),
                            rig.Find(output.picture)->size());
        const QRect button(rig.Find(output.button)->mapTo(rig.window.get(), QPoint()), rig.Find(output.button)->size());
        // The button has to start below the picture and reach across the middle of it, which ties
        // it to this picture even when others stand next to it.
        QVERIFY2(button.top() > picture.bottom() && button.left() <= picture.center().x() &&
                     button.right() >= picture.center().x(),
                 output.button);
    }
}

void MainWindowTest::extraFunctionNamesStandBesideTheirModeButtons() {
    Rig rig;
    QTest::mouseClick(rig.Find<QCheckBox>("UseExtraFunctions"), Qt::LeftButton);
    rig.Find<QTabWidget>("PageTabs")->setCurrentIndex(2);
    // The names stand on the second inner page. It has to be in front and laid out before
    // positions on it mean anything.
    rig.Find<QTabWidget>("SettingsTabs")->setCurrentIndex(1);
    rig.Settle();
    // The widget of a kind on the button's row, to its left.
    const auto beside = [&rig]<typename Widget>(const char* button, Widget*) {
        // The second parameter only tells the compiler which kind of widget to look for; the null
        // pointers passed for it are not read.
        QWidget* mode = rig.Find(button);
        for (auto* widget : mode->parentWidget()->findChildren<Widget*>()) {
            // On the same row means that the middles are less than 4 pixels apart, as a label and
            // a button differ in height. To the left means ending before the button begins.
            if (qAbs(widget->geometry().center().y() - mode->geometry().center().y()) < 4 &&
                widget->geometry().right() < mode->geometry().left()) {
                return widget;
            }
        }
        qFatal("nothing beside %s", button);
    };
    QCOMPARE(beside("ExtraFunction1ModeButton", static_cast<QLabel*>(nullptr))->text(),
             QStringLiteral("Zusatzfunktion 1:"));
    QCOMPARE(beside("ExtraFunction10ModeButton", static_cast<QLabel*>(nullptr))->text(),
             QStringLiteral("Zusatzfunktion 10:"));
    QCOMPARE(beside("ExtraFunction10ModeButton", static_cast<QLineEdit*>(nullptr))->objectName(),
             QStringLiteral("ExtraFunction10Name"));

    // A name typed beside its button reaches the rest editor's lists at once.
    QLineEdit* second = beside("ExtraFunction2ModeButton", static_cast<QLineEdit*>(nullptr));
    TypeInto(second, QStringLiteral("Nachguss"));
    // No Return is sent and the field is not left, so the setting and the lists follow the typing
    // itself.
    QCOMPARE(rig.form->Settings().Value(Setting::ExtraFunction2Name), std::string("Nachguss"));
    QVERIFY(rig.Find<QComboBox>("RestStartFunctionList")->findText(QStringLiteral("ZF2 ON - Nachguss")) >= 0);
}

void MainWindowTest::aClickCyclesTheHeaterModeAndTheNextDatagramFollowsIt() {
    // Stopped, nothing heats; a cold brew that runs makes the regulation heat.
    const struct {
        const char* what;
        bool running;
        bool heatsInAutomatic;
    } cases[] = {{"stopped", false, false}, {"heating", true, true}};
    for (const auto& c : cases) {
        // A new window for each case, so the modes and the brew start afresh.
        Rig rig;
        if (c.running) {
            rig.Click("SimulationButton");
            // 200 is 20.0 °C, cold enough for the mash-in that the regulation has to heat.
            rig.Find<QScrollBar>("SimulationSlider")->setValue(200);
            rig.Click("StartButton");
        }
        rig.Run(1000);
        auto* button = rig.Find<QAbstractButton>("HeaterModeButton");
        const QColor normal = button->palette().color(QPalette::Button);
        // The order in which the clicks lead from the starting mode: off, on and back to
        // automatic. Off and on decide the heater by themselves; in automatic it depends on
        // whether the brew needs heat.
        const struct {
            const char* caption;
            QColor colour;
            bool heater;
        } cycle[] = {{"Aus", ToQColor(kLightRed), false},
                     {"An", ToQColor(kLightGreen), true},
                     {"Automatik", normal, c.heatsInAutomatic}};
        for (const auto& step : cycle) {
            QTest::mouseClick(button, Qt::LeftButton);
            const QString where = QStringLiteral("%1, %2").arg(QLatin1String(c.what), QLatin1String(step.caption));
            QVERIFY2(button->text() == QLatin1String(step.caption),
                     qPrintable(where + QStringLiteral(": ") + button->text()));
            QVERIFY2(button->palette().color(QPalette::Button) == step.colour, qPrintable(where));
            // The rig's fake port keeps what was sent. Counting from here shows that one second
            // brings exactly one new datagram, which carries the mode just clicked.
            const std::size_t before = rig.udp.sent.size();
            rig.Run(1000);
            QVERIFY2(rig.udp.sent.size() == before + 1, qPrintable(where));
            const std::optional<StatusDatagram> status = ParseStatusDatagram(rig.udp.sent.back().bytes);
            // The first output is the heater. The optional is tested first, so a datagram that
            // cannot be parsed fails the check instead of being read.
            QVERIFY2(status && status->outputs[0] == step.heater, qPrintable(where));
        }
    }
}

void MainWindowTest::theDeviceTalksToTheWindowOverLoopback() {
    // The device's socket, to which the status datagram goes.
    QUdpSocket device;
    // Port 0 lets the system choose a free one, so the test does not collide with other programs.
    // The chosen number goes into the settings below.
    QVERIFY(device.bind(QHostAddress::LocalHost, 0));
    // The window's receive port: one that was free a moment ago.
    quint16 in = 0;
    {
        // The probe lives only in this block. Its end closes the socket and frees the port for the
        // window.
        QUdpSocket probe;
        QVERIFY(probe.bind(QHostAddress::AnyIPv4, 0));
        in = probe.localPort();
    }
    // Declared before the rig, so that it is destroyed after the window that uses it.
    QtUdpPort link;
    Rig rig(
        [&](const std::filesystem::path& install) {
            const std::filesystem::path setup = install / "Setup" / "Setup.txt";
            // The settings are changed in the installation before the window reads them, so it
            // starts with the right address and ports.
            SetSetting(setup, "Arduino-IP-Port-Nummer", "127.0.0.1");
            SetSetting(setup, "Arduino-UDP-Port-OUT", QByteArray::number(device.localPort()));
            SetSetting(setup, "Arduino-UDP-Port-IN", QByteArray::number(in));
        },
        &link);
    QSignalSpy handled(&link, &QtUdpPort::DatagramsHandled);
    // Returns true once the window has dealt with the datagram, so the checks after it need no
    // waiting of their own. The spy is cleared first, as a signal from an earlier datagram would
    // otherwise count; the wait is left out when the writing fails.
    const auto send = [&](QUdpSocket& from, const QByteArray& bytes) {
        handled.clear();
        return from.writeDatagram(bytes, QHostAddress::LocalHost, in) == bytes.size() && handled.wait(5000);
    };
    // The status datagram of the next send tick.
    std::optional<StatusDatagram> status;
    const auto nextStatus = [&] {
        // A failed check inside the lambda returns from the lambda only. With status emptied
        // first, the QVERIFY(status) after each call stops the test in that case.
        status.reset();
        rig.Run(1000);
        // The send tick runs on virtual time, but the datagram travels through the real network
        // stack, so its arrival is waited for in real time.
        QTRY_VERIFY(device.hasPendingDatagrams());
        const QByteArray bytes = device.receiveDatagram().data();
        QCOMPARE(bytes.size(), qsizetype{StatusDatagram::kSize});
        status = ParseStatusDatagram(bytes.toStdString());
        QVERIFY(status);
        // One tick sends one datagram. A second one left in the queue would also be taken for the
        // next status.
        QVERIFY(!device.hasPendingDatagrams());
    };
    // The temperature is compared in whole tenths, since 58.2 has no exact binary form; rounding
    // gives 582.
    const auto tenths = [&status] { return qRound(static_cast<double>(status->rawTemperature * 10)); };

    nextStatus();
    QVERIFY(status);
    QCOMPARE(status->processState, ProcessState::Stopped);
    // Before the first reading the temperature goes out as 0.
    QCOMPARE(tenths(), 0);

    QVERIFY(send(device, "T58.2t"));
    nextStatus();
    QVERIFY(status);
    QCOMPARE(rig.Find<Panel>("ActualTemperaturePanel")->Text(), QStringLiteral("58.2 °C"));
    QCOMPARE(tenths(), 582);
    QCOMPARE(status->processState, ProcessState::Stopped);
    QCOMPARE(status->outputs, (std::array<bool, 4>{}));

    // While the editor holds a change, Start is off and so is the remote
    // start; the reading still counts.
    TypeInto(rig.Find<QLineEdit>("RestNameField"), QStringLiteral("Maltoserast"));
    QVERIFY(!rig.Enabled("StartButton"));
    // The letter at the end is the command: s asks for a start, e for a stop, and t brings the
    // reading alone.
    QVERIFY(send(device, "T58.3s"));
    QCOMPARE(rig.form->Brew().processState, ProcessState::Stopped);
    QVERIFY(!rig.form->Brew().StopAcknowledged);
    rig.Click("DiscardRestButton");
    // Discarding the change makes the start available again, at the window and for the device.
    QVERIFY(rig.Enabled("StartButton"));
    QVERIFY(send(device, "T58.4s"));
    QCOMPARE(rig.form->Brew().processState, ProcessState::Running);
    nextStatus();
    QVERIFY(status);
    QCOMPARE(status->processState, ProcessState::Running);
    // The set temperature sent is that of the first rest, which shows that the brew began at the
    // top of the table.
    QCOMPARE(status->setTemperature, rig.Cell(1, RestTable::Temperature).toInt());
    QCOMPARE(tenths(), 584);
    QVERIFY(!rig.Enabled("StartButton"));

    // Another sender on this machine is not the device: its stop and its
    // reading change nothing, and the log names it.
    QUdpSocket stranger;
    // Another loopback address gives the second socket a sender address that differs from the
    // device's, without a second machine.
    QVERIFY(stranger.bind(QHostAddress(QStringLiteral("127.0.0.2")), 0));
    // The signal comes for this datagram too, so it has been looked at when the checks below run;
    // only its content must have no effect.
    QVERIFY(send(stranger, "T60.0e"));
    QCOMPARE(rig.form->Brew().processState, ProcessState::Running);
    QCOMPARE(QString::fromStdString(rig.form->Window().messageLog.Lines().back()),
             QStringLiteral("UDP-IN - 127.0.0.2 ist nicht das Gerät 127.0.0.1: seine Datagramme werden nicht "
                            "ausgewertet"));
    nextStatus();
    QVERIFY(status);
    QCOMPARE(status->processState, ProcessState::Running);
    // The 58.4 of the device is still sent and shown, not the 60.0 of the other sender.
    QCOMPARE(tenths(), 584);
    QCOMPARE(rig.Find<Panel>("ActualTemperaturePanel")->Text(), QStringLiteral("58.4 °C"));
}

// Creates the application object before the tests run and gives the program its main function. The
// class is declared in a source file and not in a header, so the moc output has to be included
// below it.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"

void MainWindowTest::theWindowHasItsFixedSizeAndPlace() {
    Rig rig;
    QCOMPARE(rig.window->size(), QSize(926, 593));
    // Equal limits are what keeps the window from being resized.
    QCOMPARE(rig.window->minimumSize(), rig.window->maximumSize());
    QCOMPARE(rig.window->pos(), QPoint(20, 20));
    const Qt::WindowFlags flags = rig.window->windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    // Drawn in the font it was laid out for, whatever fonts the machine has.
    QCOMPARE(QFontInfo(rig.window->font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(rig.window->font().pointSize(), 9);
    // The grid is checked by itself, since an item view may get a font of its own from the
    // platform.
    QCOMPARE(QFontInfo(rig.Grid()->font()).family(), QStringLiteral("Liberation Sans"));
}

void MainWindowTest::everyPageFitsTheWindowInEveryState_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("wider");
    // The font the window was laid out for, and a wider one: what fits only
    // by a pixel or two in the first is cut off in the second.
    for (const bool wider : {false, true}) {
        // Every state is a branch of the test below, apart from "stopped", which needs no steps.
        // With two fonts this makes twelve runs.
        for (const char* state : {"stopped", "extra-functions", "running", "brewer-call", "timed-start", "pid"}) {
            QTest::addRow("%s %s", state, wider ? "wider font" : "window font") << QString::fromLatin1(state) << wider;
        }
    }
}

namespace {

// What every named widget of a page shows, one sorted line each: text,
// check, choice, slider, hidden, enabled, colour and, once shown, place.
QStringList Shown(const QWidget& page) {
    // Gives a comparable picture of a page as text, so a failed comparison names the widget and
    // the property that differ.
    QStringList shown;
    for (const QWidget* widget : page.findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        // Widgets without a name could not be told apart in the list, and names with qt_ belong to
        // the insides of Qt's own widgets.
        if (name.isEmpty() || name.startsWith(QStringLiteral("qt_"))) {
            continue;
        }
        QString value;
        if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
            value = edit->text();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            value = button->text() + (button->isChecked() ? QStringLiteral(" [x]") : QString());
        } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            value = label->text();
        } else if (const auto* box = qobject_cast<const QComboBox*>(widget)) {
            // The number of entries is noted with the choice, because a list filled differently
            // may still show the same text.
            value = box->currentText() + QStringLiteral(" of ") + QString::number(box->count());
        } else if (const auto* memo = qobject_cast<const QPlainTextEdit*>(widget)) {
            value = memo->toPlainText();
        } else if (const auto* slider = qobject_cast<const QAbstractSlider*>(widget)) {
            value = QString::number(slider->value());
        }
        // A widget not yet shown has no place of its own yet.
        const QRect place = widget->isVisible() ? widget->geometry() : QRect();
        shown << QStringLiteral("%1 \"%2\" hidden=%3 enabled=%4 colour=%5 %6,%7 %8x%9")
                     .arg(name, value)
                     .arg(widget->isHidden())
                     .arg(widget->isEnabled())
                     .arg(widget->palette().color(QPalette::Window).name())
                     .arg(place.x())
                     .arg(place.y())
                     .arg(place.width())
                     .arg(place.height());
    }
    // The order of the children follows their creation, which may differ between the two windows;
    // sorting takes it out of the comparison.
    shown.sort();
    return shown;
}

} // namespace

// The pages besides "Brauprozess" are built when first opened. One opened
// after settings, colour, message log and debug access changed shows what a
// page built with the window shows after the same events, and takes the
// brewer's clicks.
void MainWindowTest::aPageOpenedLaterShowsWhatOneBuiltAtStartShows() {
    VirtualTimeWindow early;
    // This window has all its pages before anything changes, while the other one below keeps only
    // its first.
    early.AllPages();
    VirtualTimeWindow late;
    QVERIFY(late.window->findChild<LogCharts*>() == nullptr);
    QVERIFY(late.window->findChild<QWidget*>(QStringLiteral("MessageLogMemo")) == nullptr);
    // Both windows get the same events in the same order and the same virtual time. What differs
    // is only whether the pages existed while it happened.
    for (VirtualTimeWindow* rig : {&early, &late}) {
        MainForm& form = *rig->form;
        form.Settings().SetValue(Setting::KettleName, "Sudhaus");
        form.Settings().SetValue(Setting::Regulator, "PID-Kontroller");
        form.Effects().OnRegulatorChosen();
        form.Settings().SetValue(Setting::WindowColour, "grün");
        form.Effects().OnWindowColourChosen();
        form.AppendMessage("Vor dem ersten Öffnen");
        // The access code makes the debug page visible, so the loop over the tabs below can open
        // it as well.
        form.Debug().OnDebugCodeChanged(DebugPage::kAccessCode);
        rig->scheduler.RunFor(rig->clock, 2000);
        rig->window->Sync();
        VirtualTimeWindow::Settle();
    }
    auto* earlyTabs = early.window->findChild<QTabWidget*>(QStringLiteral("PageTabs"));
    auto* lateTabs = late.window->findChild<QTabWidget*>(QStringLiteral("PageTabs"));
    // Begins at 1, since the first page is built with the window in both cases.
    for (int page = 1; page < lateTabs->count(); ++page) {
        QVERIFY(lateTabs->isTabVisible(page));
        // Both windows turn to the same page, because Shown gives a place only to widgets that are
        // visible.
        earlyTabs->setCurrentIndex(page);
        lateTabs->setCurrentIndex(page);
        VirtualTimeWindow::Settle();
        QCOMPARE(Shown(*lateTabs->currentWidget()), Shown(*earlyTabs->currentWidget()));
    }
    lateTabs->setCurrentIndex(1);
    earlyTabs->setCurrentIndex(1);
    VirtualTimeWindow::Settle();
    for (VirtualTimeWindow* rig : {&early, &late}) {
        QTest::mouseClick(rig->window->findChild<QPushButton*>(QStringLiteral("ZoomInButton")), Qt::LeftButton);
        VirtualTimeWindow::Settle();
    }
    // After the click the range shown is smaller than the whole log, so the button on the late
    // page is connected and not merely drawn.
    QVERIFY(late.form->Logs().Range().Width() < late.form->Logs().Table().RowCount());
    QCOMPARE(Shown(*lateTabs->currentWidget()), Shown(*earlyTabs->currentWidget()));
}

void MainWindowTest::everyPageFitsTheWindowInEveryState() {
    QFETCH(QString, state);
    QFETCH(bool, wider);
    const QFont windowFont = QApplication::font();
    const QFont widerFont(widerFamily_, LayoutFont::kPoints);
    // Every widget takes its font from the application's, as at start-up.
    if (wider) {
        // Has to happen before the rig is made, as the widgets are built and laid out with the
        // application's font.
        QApplication::setFont(widerFont);
    }
    // Puts the font back however the test ends, also when a failed check returns early. The rig is
    // declared later and is therefore gone before the font changes.
    const auto restore = qScopeGuard([&windowFont] { QApplication::setFont(windowFont); });
    Rig rig;
    const QString family = wider ? widerFamily_ : QStringLiteral("Liberation Sans");
    QCOMPARE(QFontInfo(rig.window->font()).family(), family);
    QCOMPARE(QFontInfo(rig.Grid()->font()).family(), family);
    const QString sample = QStringLiteral("Rastdaten übernehmen");
    // Proves that the second font is really wider for a text of this window; otherwise the wider
    // runs would show nothing new.
    QVERIFY(QFontMetrics(widerFont).horizontalAdvance(sample) > QFontMetrics(windowFont).horizontalAdvance(sample));
    if (state == QStringLiteral("extra-functions")) {
        QTest::mouseClick(rig.Find<QCheckBox>("UseExtraFunctions"), Qt::LeftButton);
        // The longest entries of the lists.
        for (const char* list : {"RestStartFunctionList", "RestEndFunctionList"}) {
            auto* box = rig.Find<QComboBox>(list);
            // The last entry is the one chosen as the longest, so that CutOff measures the lists
            // at their tightest.
            box->setCurrentIndex(box->count() - 1);
        }
    } else if (state == QStringLiteral("running") || state == QStringLiteral("brewer-call")) {
        rig.Click("StartButton");
        rig.Click("SimulationButton");
        rig.Run(1000);
        // The widest temperature, or one above the mash-in, which calls the brewer.
        rig.Find<QScrollBar>("SimulationSlider")->setValue(state == QStringLiteral("running") ? 1100 : 640);
        // Gives the brew time to act on the temperature, which for 64.0 °C means that the banner
        // appears.
        rig.Run(2000);
    } else if (state == QStringLiteral("timed-start")) {
        WhenModal([](QWidget* dialog) {
            dialog->findChild<QTimeEdit*>(QStringLiteral("TimedStartTime"))->setTime(QTime(9, 0));
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("TimedStartOkButton")), Qt::LeftButton);
        });
        rig.Click("TimedStartButton");
        rig.Run(1000);
    } else if (state == QStringLiteral("pid")) {
        rig.form->Settings().SetValue(Setting::Regulator, "PID-Kontroller");
        rig.form->Effects().OnRegulatorChosen();
        rig.window->Sync();
    }
    auto* tabs = rig.Find<QTabWidget>("PageTabs");
    for (int page = 0; page < tabs->count(); ++page) {
        // A page whose tab is hidden cannot be opened by the user, so its layout is not judged.
        if (!tabs->isTabVisible(page)) {
            continue;
        }
        tabs->setCurrentIndex(page);
        // A page of pages, as "Einstellungen", is looked at page by page.
        auto* inner = qobject_cast<QTabWidget*>(tabs->widget(page));
        // A page without inner pages is looked at once, with sub at 0; otherwise there is one
        // round for each inner page.
        for (int sub = 0; sub < (inner != nullptr ? inner->count() : 1); ++sub) {
            QWidget* sheet = inner != nullptr ? inner->widget(sub) : tabs->widget(page);
            if (inner != nullptr) {
                inner->setCurrentIndex(sub);
            }
            // Layouts are worked out in the event loop after a page is turned to. Without this the
            // check would measure old sizes.
            QApplication::processEvents();
            // Taken first, to show what the check below finds.
            if (!wider) {
                // Pictures are taken in the window's own font only. The file name holds the sheet
                // and the state but not the font, so the second run would overwrite the first.
                rig.Screenshot(qPrintable(QStringLiteral("%1-%2.png").arg(sheet->objectName(), state)));
            }
            // The outer page is checked and not only the sheet, so the frame and tab bar around
            // the inner pages count as well. Sheets behind the current one are left out by CutOff
            // itself.
            const QStringList problems = CutOff(tabs->widget(page));
            QVERIFY2(problems.isEmpty(),
                     qPrintable(sheet->objectName() + QStringLiteral(": ") + problems.join(QStringLiteral("; "))));
        }
    }
}
