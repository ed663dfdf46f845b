#include <filesystem>
#include <memory>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimeEdit>

#include "core/RestTable.h"
#include "GermanDesktopTest.h"
#include "qt/Conversions.h"
#include "qt/MainWindow.h"
#include "qt/RestCellDelegate.h"
#include "qt/RestTableModel.h"
#include "Rig.h"
#include "settings/Setting.h"
#include "settings/SettingDefs.h"
#include "ui/MainForm.h"
#include "WindowTestGroups.h"

using namespace maischtakt;

class WindowLayoutTest : public GermanDesktopTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void theHintHidesNoRest_data();
    void theHintHidesNoRest();
    void gridDrawsCellsAsTheirLookSays();
    void theGridsNumbersAndTimesFitTheirColumnsAtTheStandardWidths();
    void theWindowHasItsFixedSizeAndPlace();
    void everyControlAndSettingNamesOneWidget();
    void theHelpPageFieldsStandBesideTheText();
    void everyPageFitsTheWindowInEveryState_data();
    void everyPageFitsTheWindowInEveryState();

private:
    // The family of the wider font, loaded from its file.
    QString widerFamily_;
};

void WindowLayoutTest::initTestCase() {
    GermanDesktopTest::initTestCase();
    const int wider = QFontDatabase::addApplicationFont(QStringLiteral(MAISCHTAKT_WIDER_FONT));
    QVERIFY2(wider >= 0, MAISCHTAKT_WIDER_FONT);
    widerFamily_ = QFontDatabase::applicationFontFamilies(wider).value(0);
}

void WindowLayoutTest::theHintHidesNoRest_data() {
    QTest::addColumn<int>("added");
    QTest::addColumn<bool>("hint");
    // The shipped recipe: eight rests and the heading, the most the hint shows with.
    QTest::addRow("8 rests") << 0 << true;
    QTest::addRow("20 rests") << 12 << false;
}

void WindowLayoutTest::theHintHidesNoRest() {
    QFETCH(int, added);
    QFETCH(bool, hint);
    Rig rig([](const std::filesystem::path& install) {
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
    const QRect hintArea(panel->mapTo(rig.window.get(), QPoint(0, 0)), panel->size());
    for (int row = 1; row <= rests; ++row) {
        const QModelIndex index = grid->model()->index(row - 1, 1);
        // The shipped recipe shows whole, without scrolling.
        if (hint) {
            QVERIFY2(grid->viewport()->rect().contains(grid->visualRect(index)),
                     qPrintable(QStringLiteral("rest %1 needs scrolling").arg(row)));
        }
        grid->scrollTo(index);
        const QRect cell = grid->visualRect(index);
        QVERIFY2(grid->viewport()->rect().contains(cell), qPrintable(QStringLiteral("rest %1 out of view").arg(row)));
        const QRect placed(grid->viewport()->mapTo(rig.window.get(), cell.topLeft()), cell.size());
        QVERIFY2(!hint || !placed.intersects(hintArea), qPrintable(QStringLiteral("rest %1 under the hint").arg(row)));
    }
}

void WindowLayoutTest::gridDrawsCellsAsTheirLookSays() {
    Rig rig;
    QTest::mouseClick(rig.Grid()->viewport(), Qt::LeftButton, {}, rig.CellCentre(2, 1));
    const QColor window = rig.Grid()->palette().color(QPalette::Base);
    const QColor selection = rig.Grid()->palette().color(QPalette::Highlight);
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
        const QImage image = rig.Grid()->viewport()->grab().toImage();
        for (const Case& c : cases) {
            const QRect cell = rig.Grid()->visualRect(rig.Grid()->model()->index(c.row - 1, c.column));
            QVERIFY2(!cell.isEmpty(), c.what);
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
    const auto* model = qobject_cast<const RestTableModel*>(grid.model());
    QStringList cut;
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = RestTable::Temperature; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            const CellLook look = model->Look(index);
            if (column == RestTable::BrewerCallText || grid.isColumnHidden(column) ||
                look.kind == CellLook::Kind::Picture) {
                continue;
            }
            const QString text = look.kind == CellLook::Kind::Normal ? index.data().toString() : ToQString(look.text);
            const int width = grid.visualRect(index).width();
            const QString shown = RestCellDelegate::ShownText(grid.fontMetrics(), text, width);
            // The ink, not the advance: a last full stop may touch the edge.
            const QRect ink = grid.fontMetrics().tightBoundingRect(shown);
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

void WindowLayoutTest::theGridsNumbersAndTimesFitTheirColumnsAtTheStandardWidths() {
    Rig rig;
    QCOMPARE(CutCells(*rig.Grid()), QStringList());

    rig.Click("StartButton");
    rig.Run(1000);
    rig.Click("SimulationButton");
    rig.Find<QScrollBar>("SimulationSlider")->setValue(640);
    rig.Run(2000);
    rig.Click("BrewerCallOkButton");
    // The mash-in has ended and the Maltoserast holds: both have their times.
    rig.Run(17'500 * 60);
    QVERIFY(!rig.Cell(1, RestTable::EndTime).isEmpty());
    QVERIFY(!rig.Cell(2, RestTable::StartTime).isEmpty());
    QCOMPARE(CutCells(*rig.Grid()), QStringList());
}

void WindowLayoutTest::theWindowHasItsFixedSizeAndPlace() {
    Rig rig;
    QCOMPARE(rig.window->size(), QSize(926, 593));
    QCOMPARE(rig.window->minimumSize(), rig.window->maximumSize());
    QCOMPARE(rig.window->pos(), QPoint(20, 20));
    const Qt::WindowFlags flags = rig.window->windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    // Drawn in the font it was laid out for, whatever fonts the machine has.
    QCOMPARE(QFontInfo(rig.window->font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(rig.window->font().pointSize(), 9);
    QCOMPARE(QFontInfo(rig.Grid()->font()).family(), QStringLiteral("Liberation Sans"));
}

// The window state and the settings reach their widgets by objectName: a
// name that Qt gives a widget of its own too (the tab bar's scroll buttons)
// would take the state to the wrong widget.
void WindowLayoutTest::everyControlAndSettingNamesOneWidget() {
    Rig rig;
    QStringList names;
    for (std::size_t i = 0; i < kControlCount; ++i) {
        names << ObjectName(static_cast<ControlId>(i));
    }
    for (const SettingDef& def : SettingDefs::All()) {
        // The regulator is chosen in the file only.
        if (def.kind != SettingKind::Constant && def.id != Setting::Regulator) {
            names << ObjectName(def.control);
        }
    }
    names.removeDuplicates();
    QStringList wrong;
    for (const QString& name : names) {
        const qsizetype count = rig.window->findChildren<QObject*>(name).size();
        if (count != 1) {
            wrong << QStringLiteral("%1 (%2)").arg(name).arg(count);
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
}

// The version, build and access-code fields of the help page once lay over
// the text, which ran under them once the page was scrolled.
void WindowLayoutTest::theHelpPageFieldsStandBesideTheText() {
    Rig rig;
    auto* tabs = rig.Find<QTabWidget>("PageTabs");
    tabs->setCurrentWidget(rig.Find("HelpTab"));
    rig.window->Sync();
    Rig::Settle();
    auto* text = rig.Find("HelpBrowser");
    const QRect textArea(text->mapTo(rig.window.get(), QPoint(0, 0)), text->size());
    for (ControlId field : {ControlId::VersionCheckResult, ControlId::BuildField, ControlId::DebugCodeField}) {
        QWidget* widget = rig.Find(ObjectName(field));
        const QRect area(widget->mapTo(rig.window.get(), QPoint(0, 0)), widget->size());
        QVERIFY2(!area.intersects(textArea), qPrintable(ObjectName(field)));
    }
}

void WindowLayoutTest::everyPageFitsTheWindowInEveryState_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("wider");
    // The font the window was laid out for, and a wider one: what fits only
    // by a pixel or two in the first is cut off in the second.
    for (const bool wider : {false, true}) {
        for (const char* state :
             {"stopped", "extra-functions", "running", "brewer-call", "timed-start", "pid", "network-on"}) {
            QTest::addRow("%s %s", state, wider ? "wider font" : "window font") << QString::fromLatin1(state) << wider;
        }
    }
}

void WindowLayoutTest::everyPageFitsTheWindowInEveryState() {
    QFETCH(QString, state);
    QFETCH(bool, wider);
    const QFont windowFont = QApplication::font();
    const QFont widerFont(widerFamily_, LayoutFont::kPoints);
    // Every widget takes its font from the application's, as at start-up.
    if (wider) {
        QApplication::setFont(widerFont);
    }
    const auto restore = qScopeGuard([&windowFont] { QApplication::setFont(windowFont); });
    Rig rig;
    const QString family = wider ? widerFamily_ : QStringLiteral("Liberation Sans");
    QCOMPARE(QFontInfo(rig.window->font()).family(), family);
    QCOMPARE(QFontInfo(rig.Grid()->font()).family(), family);
    const QString sample = QStringLiteral("Rastdaten übernehmen");
    QVERIFY(QFontMetrics(widerFont).horizontalAdvance(sample) > QFontMetrics(windowFont).horizontalAdvance(sample));
    if (state == QStringLiteral("extra-functions")) {
        QTest::mouseClick(rig.Find<QCheckBox>("UseExtraFunctions"), Qt::LeftButton);
        // The longest entries of the lists.
        for (const char* list : {"RestStartFunctionList", "RestEndFunctionList"}) {
            auto* box = rig.Find<QComboBox>(list);
            box->setCurrentIndex(box->count() - 1);
        }
    } else if (state == QStringLiteral("running") || state == QStringLiteral("brewer-call")) {
        rig.Click("StartButton");
        rig.Click("SimulationButton");
        rig.Run(1000);
        // The widest temperature, or one above the mash-in, which calls the brewer.
        rig.Find<QScrollBar>("SimulationSlider")->setValue(state == QStringLiteral("running") ? 1100 : 640);
        rig.Run(2000);
    } else if (state == QStringLiteral("timed-start")) {
        WhenModal([](QWidget* dialog) {
            dialog->findChild<QTimeEdit*>(QStringLiteral("TimedStartTime"))->setTime(QTime(9, 0));
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("TimedStartOkButton")), Qt::LeftButton);
        });
        rig.Click("TimedStartButton");
        rig.Run(1000);
    } else if (state == QStringLiteral("network-on")) {
        // The longest link of an IPv4 address, with its QR code.
        NetworkSettings network = rig.form->Network().Values();
        network.web = {true, 65535, true, "192.168.178.255", ""};
        network.mqtt = {true, "broker.fritz.box", 65535, "brauer", "geheim", "maischtakt/kessel-1/", true, true};
        rig.form->Network().Change(network);
        rig.window->Sync();
    } else if (state == QStringLiteral("pid")) {
        rig.form->Settings().SetValue(Setting::Regulator, "PID-Kontroller");
        rig.form->Effects().OnRegulatorChosen();
        rig.window->Sync();
    }
    auto* tabs = rig.Find<QTabWidget>("PageTabs");
    for (int page = 0; page < tabs->count(); ++page) {
        if (!tabs->isTabVisible(page)) {
            continue;
        }
        tabs->setCurrentIndex(page);
        // A page of pages, as "Einstellungen", is looked at page by page.
        auto* inner = qobject_cast<QTabWidget*>(tabs->widget(page));
        for (int sub = 0; sub < (inner != nullptr ? inner->count() : 1); ++sub) {
            QWidget* sheet = inner != nullptr ? inner->widget(sub) : tabs->widget(page);
            if (inner != nullptr) {
                inner->setCurrentIndex(sub);
            }
            QApplication::processEvents();
            // Taken first, to show what the check below finds.
            if (!wider) {
                rig.Screenshot(qPrintable(QStringLiteral("%1-%2.png").arg(sheet->objectName(), state)));
            }
            const QStringList problems = CutOff(tabs->widget(page));
            QVERIFY2(problems.isEmpty(),
                     qPrintable(sheet->objectName() + QStringLiteral(": ") + problems.join(QStringLiteral("; "))));
        }
    }
}

std::unique_ptr<QObject> MakeWindowLayoutTest() { return std::make_unique<WindowLayoutTest>(); }

#include "WindowLayoutTest.moc"
