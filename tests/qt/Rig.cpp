/*
 * Drives the main window from a test and reads back what its widgets show. The constructor hands
 * the base class a callback that writes a four-step recipe into the installation, then has all
 * pages built. The other helpers look widgets up by object name, so renaming a widget breaks them
 * at run time, not at compile time. Rows count from 1 here, as in RestTable, and are shifted to
 * the model's 0 where the grid is asked. CutOff needs no rig: it takes a page and returns a line
 * of text for each problem found.
 */
#include "Rig.h"

#include <cstddef>
#include <string_view>

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableView>

#include "core/RecipeFile.h"
#include "core/RestPresets.h"
#include "core/RestTable.h"
#include "qt/MainWindow.h"

using namespace maischtakt;

// The standard recipe is written before prepare runs, so prepare may replace or remove it. The
// callback holds prepare by reference and may therefore be called only while this constructor
// runs.
Rig::Rig(const Prepare& prepare, UdpPort* link)
    : VirtualTimeWindow(
          [&prepare](const std::filesystem::path& install) {
              WriteStandardRecipe(install / "settings" / "standard.rzt");
              if (prepare) {
                  prepare(install);
              }
          },
          link) {
    AllPages();
}

QTableView* Rig::Grid() const { return Find<QTableView>("RestGrid"); }

// Only the row is shifted: Cell(1, 0) reads model row 0, column 0.
QString Rig::Cell(int row, int column) const {
    const QAbstractItemModel* model = Grid()->model();
    return model->data(model->index(row - 1, column)).toString();
}

void Rig::Click(const char* button) const { QTest::mouseClick(Find<QAbstractButton>(button), Qt::LeftButton); }

bool Rig::Enabled(const char* name) const { return Find(name)->isEnabled(); }

bool Rig::Shown(const char* name) const { return !Find(name)->isHidden(); }

void Rig::WriteStandardRecipe(const std::filesystem::path& file) {
    const std::string_view names[] = {"Einmaischen", "Maltoserast", "Verzuckerungsrast", "Abmaischen"};
    RestTable recipe;
    // One row more than there are names, so row 5 gets no preset.
    recipe.SetRowCount(5);
    for (int row = 1; row <= 4; ++row) {
        for (const RestPreset& preset : RestPresets::All()) {
            if (preset.name == names[row - 1]) {
                // The cells count from 0 and the table columns from 1, so column 1 takes cells[0]
                // and column 11 takes cells[10].
                const auto cells = RestPresets::Cells(preset, "99");
                for (int column = 1; column <= 11; ++column) {
                    recipe.SetCell(row, column, cells[static_cast<std::size_t>(column - 1)]);
                }
            }
        }
    }
    recipe.RenumberRests();
    QVERIFY(RecipeFile::WriteRecipeFile(file, recipe).Ok());
}

// Triggers the action directly without opening the popup, so no modal menu loop holds up the test.
// The first item with exactly this caption wins.
void Rig::Menu(const QString& caption) const {
    for (QAction* action : Find<QMenu>("RestGridMenu")->actions()) {
        if (action->text() == caption) {
            action->trigger();
            return;
        }
    }
    qFatal("no menu item %s", qPrintable(caption));
}

// The due work runs first and the window is rendered after it, so that a check following Run sees
// the result on the widgets.
void Rig::Run(std::uint64_t ms) {
    scheduler.RunFor(clock, ms);
    window->Sync();
}

QPoint Rig::CellCentre(int row, int column) const {
    return Grid()->visualRect(Grid()->model()->index(row - 1, column)).center();
}

void Rig::Drag(int from, int to) const {
    QWidget* viewport = Grid()->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, CellCentre(from, 0));
    // A first short move toward the target, 12 pixels and so beyond Qt's default drag distance of
    // 10, comes before the jump to the target row.
    QTest::mouseMove(viewport, CellCentre(from, 0) + QPoint(0, to > from ? 12 : -12));
    QTest::mouseMove(viewport, CellCentre(to, 0));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, CellCentre(to, 0));
}

QString Rig::Names() const {
    QStringList names;
    for (int row = 1; row <= Grid()->model()->rowCount(); ++row) {
        names << Cell(row, RestTable::Name);
    }
    return names.join(QLatin1Char(','));
}

void Rig::Screenshot(const char* file) const {
    // Lets the layouts settle, as the event loop would before painting.
    QApplication::processEvents();
    QDir().mkpath(QStringLiteral(MAISCHTAKT_SCREENSHOT_DIR));
    window->grab().save(QStringLiteral(MAISCHTAKT_SCREENSHOT_DIR "/") + QString::fromLatin1(file));
}

namespace {

// The insides of a scrolling widget (its viewport, scroll bars and headers),
// which scroll instead of being cut, and the edit inside an editable list or
// a date or time field, which the field sizes itself.
bool ScrollsItself(const QWidget* widget, const QWidget* page) {
    for (const QWidget* w = widget; w != nullptr && w != page; w = w->parentWidget()) {
        // The list or field itself is still measured; only what lies inside it is exempt. For the
        // edit of an editable list the first turn finds nothing, and the second, at the list,
        // returns true.
        const bool insideList = w != widget && (qobject_cast<const QComboBox*>(w) != nullptr ||
                                                qobject_cast<const QAbstractSpinBox*>(w) != nullptr);
        if (insideList || qobject_cast<const QScrollBar*>(w) != nullptr ||
            qobject_cast<const QHeaderView*>(w) != nullptr ||
            w->objectName().startsWith(QStringLiteral("qt_scrollarea"))) {
            return true;
        }
    }
    return false;
}

} // namespace

QStringList CutOff(QWidget* page) {
    QStringList problems;
    const QRect area = page->rect();
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(page) || ScrollsItself(widget, page)) {
            continue;
        }
        // Mapped to the page, because a nested widget's own position is relative to its parent.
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
        if (auto* box = qobject_cast<QComboBox*>(widget)) {
            QStyleOptionComboBox option;
            option.initFrom(box);
            const QRect field =
                box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
            // A list is checked by its current text against the space left beside the arrow. Text
            // exactly as wide as the field still fits.
            if (box->fontMetrics().horizontalAdvance(box->currentText()) > field.width()) {
                problems << QStringLiteral("%1 cuts \"%2\"").arg(name, box->currentText());
            }
        }
        // A widget without a minimum hint reports an invalid size and is passed over. One
        // dimension too small is enough: 80x24 against a hint of 96x24 is reported.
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

void TypeInto(QLineEdit* edit, const QString& text) {
    // The first key replaces the selection. No Return or Tab follows, so a check made on leaving
    // the field has not run yet.
    edit->selectAll();
    QTest::keyClicks(edit, text);
}
