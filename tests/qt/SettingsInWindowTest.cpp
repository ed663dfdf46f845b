/*
 * Tests how the settings and the widgets of the main window follow each other, and that the moment
 * a page is built makes no difference to what it shows. The first tests work on a Rig, whose pages
 * are all built; the last compares two plain windows, one with its pages built at once and one
 * where they come up on opening. Changes made through the form rather than by clicks need the
 * matching effect call and then a Sync before the widgets can be checked. The comparison rests on
 * a text description of each named widget, so a difference shows up as a differing line.
 */
#include <memory>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "GermanDesktopTest.h"
#include "qt/LogCharts.h"
#include "qt/MainWindow.h"
#include "Rig.h"
#include "settings/Setting.h"
#include "ui/MainForm.h"
#include "VirtualTimeWindow.h"
#include "WindowTestGroups.h"

using namespace maischtakt;

class SettingsInWindowTest : public GermanDesktopTest {
    Q_OBJECT

private slots:
    void settingsWidgetsShowAndChangeTheSettings();
    void aPageOpenedLaterShowsWhatOneBuiltAtStartShows();
    void extraFunctionNamesStandBesideTheirModeButtons();
};

void SettingsInWindowTest::settingsWidgetsShowAndChangeTheSettings() {
    Rig rig;
    QVERIFY(!rig.Shown("PidGroup"));
    QVERIFY(!rig.Shown("RestStartFunctionList"));
    QTest::mouseClick(rig.Find<QCheckBox>("UseExtraFunctions"), Qt::LeftButton);
    QVERIFY(rig.form->Settings().Checked(Setting::UseExtraFunctions));
    QVERIFY(rig.Find<QCheckBox>("UseExtraFunctions")->isChecked());
    QVERIFY(rig.Shown("RestStartFunctionList"));

    // Storing the value does not by itself apply the choice: the effect is called as well, and
    // Sync then brings the PID group into view.
    rig.form->Settings().SetValue(Setting::Regulator, "PID-Kontroller");
    rig.form->Effects().OnRegulatorChosen();
    rig.window->Sync();
    QVERIFY(rig.Shown("PidGroup"));
    QCOMPARE(rig.Find<QComboBox>("PidDeadBand")->currentText(), QStringLiteral("2.0"));

    // The field needs an active window and its page in front to take the keyboard focus.
    QApplication::setActiveWindow(rig.window.get());
    rig.Find<QTabWidget>("PageTabs")->setCurrentIndex(2);
    auto* period = rig.Find<QLineEdit>("PidPeriod");
    period->setFocus();
    period->selectAll();
    // The point is not taken by the field, so "5." leaves "5". Return then runs the check: 5 is
    // refused with a notice, and both setting and field hold 20.
    TypeInto(period, QStringLiteral("5."));
    QCOMPARE(period->text(), QStringLiteral("5"));
    QTest::keyClick(period, Qt::Key_Return);
    QCOMPARE(rig.form->Settings().Value(Setting::PidPeriod), std::string("20"));
    QCOMPARE(period->text(), QStringLiteral("20"));
    QCOMPARE(rig.dialogs.notices, std::vector<std::string>{"Unerlaubte Wert!"});
}

void SettingsInWindowTest::extraFunctionNamesStandBesideTheirModeButtons() {
    Rig rig;
    QTest::mouseClick(rig.Find<QCheckBox>("UseExtraFunctions"), Qt::LeftButton);
    rig.Find<QTabWidget>("PageTabs")->setCurrentIndex(2);
    rig.Find<QTabWidget>("SettingsTabs")->setCurrentIndex(1);
    // Positions are compared below, so the layouts must have settled first.
    rig.Settle();
    // The widget of a kind on the button's row, to its left.
    const auto beside = [&rig]<typename Widget>(const char* button, Widget*) {
        // The pointer argument only selects the widget type and is not read. A match has its
        // vertical centre within 3 pixels of the button's, which allows for different heights on
        // one row, and ends left of the button. The first match is returned; without one the
        // program aborts, since there is nothing to hand back.
        QWidget* mode = rig.Find(button);
        for (auto* widget : mode->parentWidget()->findChildren<Widget*>()) {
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
    // No key has left the field yet, so the setting follows the typing itself.
    QCOMPARE(rig.form->Settings().Value(Setting::ExtraFunction2Name), std::string("Nachguss"));
    QVERIFY(rig.Find<QComboBox>("RestStartFunctionList")->findText(QStringLiteral("ZF2 ON - Nachguss")) >= 0);
}

namespace {

// What every named widget of a page shows, one sorted line each: text,
// check, choice, slider, hidden, enabled, colour and, once shown, place.
QStringList Shown(const QWidget& page) {
    QStringList shown;
    for (const QWidget* widget : page.findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        // Names beginning with qt_ belong to Qt's own inner widgets, and nameless ones could not
        // be told apart in the lines.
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
            value = box->currentText() + QStringLiteral(" of ") + QString::number(box->count());
        } else if (const auto* memo = qobject_cast<const QPlainTextEdit*>(widget)) {
            value = memo->toPlainText();
        } else if (const auto* slider = qobject_cast<const QAbstractSlider*>(widget)) {
            value = QString::number(slider->value());
        }
        // A widget not yet shown has no place of its own yet.
        const QRect place = widget->isVisible() ? widget->geometry() : QRect();
        // isHidden tells whether the widget itself was hidden, whatever its parents do, while the
        // place depends on it being really on screen. A page in the background therefore still
        // gives its hidden flags.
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
    // findChildren follows the order of creation, which may differ between the two windows;
    // sorting leaves only differences in content.
    shown.sort();
    return shown;
}

} // namespace

// The pages besides "Brauprozess" are built when first opened. One opened
// after settings, colour, message log and debug access changed shows what a
// page built with the window shows after the same events, and takes the
// brewer's clicks.
void SettingsInWindowTest::aPageOpenedLaterShowsWhatOneBuiltAtStartShows() {
    VirtualTimeWindow early;
    early.AllPages();
    VirtualTimeWindow late;
    // These two checks prove that the late window really has unbuilt pages; otherwise the
    // comparison would pass without testing anything.
    QVERIFY(late.window->findChild<LogCharts*>() == nullptr);
    QVERIFY(late.window->findChild<QWidget*>(QStringLiteral("MessageLogMemo")) == nullptr);
    // Both windows go through the same events in the same order, including 2000 ms of virtual
    // time, so only the moment of building differs.
    for (VirtualTimeWindow* rig : {&early, &late}) {
        MainForm& form = *rig->form;
        form.Settings().SetValue(Setting::KettleName, "Sudhaus");
        form.Settings().SetValue(Setting::Regulator, "PID-Kontroller");
        form.Effects().OnRegulatorChosen();
        form.Settings().SetValue(Setting::WindowColour, "grün");
        form.Effects().OnWindowColourChosen();
        form.AppendMessage("Vor dem ersten Öffnen");
        form.Debug().OnDebugCodeChanged(DebugPage::kAccessCode);
        rig->scheduler.RunFor(rig->clock, 2000);
        rig->window->Sync();
        VirtualTimeWindow::Settle();
    }
    auto* earlyTabs = early.window->findChild<QTabWidget*>(QStringLiteral("PageTabs"));
    auto* lateTabs = late.window->findChild<QTabWidget*>(QStringLiteral("PageTabs"));
    // Page 0 is left out because it is built with the window in both cases. Opening a page in the
    // late window builds it here, after the events above.
    for (int page = 1; page < lateTabs->count(); ++page) {
        QVERIFY(lateTabs->isTabVisible(page));
        // The tab is changed in both windows, because a widget's place is only recorded while it
        // is visible.
        earlyTabs->setCurrentIndex(page);
        lateTabs->setCurrentIndex(page);
        VirtualTimeWindow::Settle();
        QCOMPARE(Shown(*lateTabs->currentWidget()), Shown(*earlyTabs->currentWidget()));
    }
    lateTabs->setCurrentIndex(1);
    earlyTabs->setCurrentIndex(1);
    VirtualTimeWindow::Settle();
    for (VirtualTimeWindow* rig : {&early, &late}) {
        // The button is looked up in each window anew; in the late one it sits on a page that was
        // built only in the loop above.
        QTest::mouseClick(rig->window->findChild<QPushButton*>(QStringLiteral("ZoomInButton")), Qt::LeftButton);
        VirtualTimeWindow::Settle();
    }
    // A range narrower than the table's row count shows that the click zoomed; two charts that
    // both ignored it would also compare equal.
    QVERIFY(late.form->Logs().Range().Width() < late.form->Logs().Table().RowCount());
    QCOMPARE(Shown(*lateTabs->currentWidget()), Shown(*earlyTabs->currentWidget()));
}

// The class is known only in this source file, so a caller gets the test as a plain QObject that
// it owns and can pass to QTest.
std::unique_ptr<QObject> MakeSettingsInWindowTest() { return std::make_unique<SettingsInWindowTest>(); }

#include "SettingsInWindowTest.moc"
