/*
 * Checks that Qt's dialogs and widgets speak German while numbers keep the decimal point, and that
 * QtDialogs turns clicks and keys into the answers its callers get. A modal dialog blocks the call
 * that opens it, so a test first hands WhenModal a function and only then opens the dialog. That
 * function looks at the open dialog, notes what it shows and ends it, after which the blocked call
 * returns and the notes are compared. The base class sets up the German texts and the font before
 * the first test.
 */
#include <filesystem>
#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include "GermanDesktopTest.h"
#include "platform/Dialogs.h"
#include "qt/MainWindow.h"
#include "qt/Panel.h"
#include "qt/QtDialogs.h"
#include "Rig.h"
#include "settings/Setting.h"
#include "ui/MainForm.h"
#include "WindowTestGroups.h"

using namespace maischtakt;

class GermanDialogsTest : public GermanDesktopTest {
    Q_OBJECT

private slots:
    void widgetsSpeakGermanAndNumbersKeepThePoint();
    void fileDialogsAreQtsOwnAndSavingAsksNoQuestion();
    void messageBoxesAskInGermanBesideTheWindow();
    void enterPressesTheDefaultButtonOfAQuestion();
    void aListToChooseFromAnswersWithThePositionChosen();
    void fileFiltersBecomeQtNameFilters_data();
    void fileFiltersBecomeQtNameFilters();
};

void GermanDialogsTest::widgetsSpeakGermanAndNumbersKeepThePoint() {
    // Asked first, so that translations that did not load are told apart from a text that is
    // translated differently.
    QVERIFY(german_->TranslationsLoaded());
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Suchen in:"));
    QLineEdit edit;
    // Qt leaves the menu to the caller, so it is held here and deleted at the end of the test.
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        // A menu entry carries its shortcut after a tab; only the part before it is compared.
        entries << action->text().section(QLatin1Char('\t'), 0, 0);
    }
    QVERIFY2(entries.contains(QStringLiteral("&Rückgängig")), qPrintable(entries.join(QLatin1Char('|'))));
    QVERIFY(entries.contains(QStringLiteral("Einf&ügen")));
    QCOMPARE(QLocale().language(), QLocale::German);

    // Numbers in the widgets and in the settings file keep their point.
    Rig rig;
    rig.Click("SimulationButton");
    // The slider counts in tenths of a degree, so 655 has to show as 65.5 °C.
    rig.Find<QScrollBar>("SimulationSlider")->setValue(655);
    QCOMPARE(rig.Find<Panel>("ActualTemperaturePanel")->Text(), QStringLiteral("65.5 °C"));
    rig.form->Settings().SetValue(Setting::Regulator, "PID-Kontroller");
    rig.form->Effects().OnRegulatorChosen();
    rig.window->Sync();
    // A widget gets the keyboard focus only in the active window and on a visible page, so both
    // are arranged before setFocus and the typing.
    QApplication::setActiveWindow(rig.window.get());
    rig.Find<QTabWidget>("PageTabs")->setCurrentIndex(2);
    auto* kp = rig.Find<QLineEdit>("PidKp");
    kp->setFocus();
    TypeInto(kp, QStringLiteral("1.5"));
    QTest::keyClick(kp, Qt::Key_Return);
    // Return takes the entry over and writes it with four decimals: 1.5 becomes 1.5000, the same
    // text that is looked for in the settings file below.
    QCOMPARE(kp->text(), QStringLiteral("1.5000"));
    rig.Run(500);
    QFile settings(rig.dir.filePath(QStringLiteral("Setup/Setup.txt")));
    QVERIFY(settings.open(QIODevice::ReadOnly));
    const QByteArray bytes = settings.readAll();
    QVERIFY(bytes.contains("PID-Kp;1.5000\r\n"));
    // Looks at the whole file, so a decimal comma in any other setting fails the test too, as
    // would a comma in a text.
    QVERIFY(!bytes.contains(','));
}

void GermanDialogsTest::fileDialogsAreQtsOwnAndSavingAsksNoQuestion() {
    QtDialogs dialogs;
    for (const bool save : {true, false}) {
        QStringList texts;
        // Both flags start at the value that fails the test, so a dialog that is not a QFileDialog
        // cannot pass unnoticed.
        bool native = true;
        bool asksBeforeOverwriting = true;
        WhenModal([&](QWidget* modal) {
            if (const auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                native = !dialog->testOption(QFileDialog::DontUseNativeDialog);
                asksBeforeOverwriting = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
            }
            for (const QLabel* label : modal->findChildren<QLabel*>()) {
                texts << label->text();
            }
            for (const QAbstractButton* button : modal->findChildren<QAbstractButton*>()) {
                texts << button->text();
            }
            // The slot is called by name because the dialog is known here only as a QWidget.
            // Rejecting it makes the chooser return no file, which the check below expects.
            QMetaObject::invokeMethod(modal, "reject");
        });
        const FileChoice choice{std::filesystem::temp_directory_path(), "noname.rzt", "*.rzt|*.rzt", "rzt"};
        QVERIFY(!(save ? dialogs.ChooseSaveFile(choice) : dialogs.ChooseOpenFile(choice)));
        QVERIFY(!native);
        if (save) {
            QVERIFY(!asksBeforeOverwriting);
        }
        // The ampersand marks the shortcut letter and is part of the text, so it has to be in the
        // expected strings as well.
        for (const char* german : {"Suchen in:", "Datei&name:", "Abbrechen"}) {
            QVERIFY2(texts.contains(QString::fromUtf8(german)), qPrintable(texts.join(QLatin1Char('|'))));
        }
        QVERIFY(texts.contains(save ? QStringLiteral("S&peichern") : QStringLiteral("&Öffnen")));
    }
}

void GermanDialogsTest::messageBoxesAskInGermanBesideTheWindow() {
    QWidget mainWindow;
    mainWindow.move(60, 40);
    mainWindow.show();
    QtDialogs dialogs;
    dialogs.SetMainWindow(&mainWindow);

    // Holds copies of what the box showed, because the box itself is not to be relied on once the
    // call that opened it has returned.
    struct Seen {
        QStringList buttons;
        QString text;
        QFont font;
        QPoint position;
        int width = 0;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
    } seen;
    // The button's text is captured by value: the inner function runs after this one has returned,
    // when a reference to the parameter would dangle.
    const auto answer = [&seen](const QString& button) {
        WhenModal([&seen, button](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box != nullptr);
            // Clears the notes of the box before, whose buttons would otherwise stay in the list.
            seen = {};
            for (QAbstractButton* each : box->buttons()) {
                seen.buttons << each->text();
            }
            seen.text = box->text();
            seen.font = box->font();
            seen.position = box->pos();
            seen.width = box->width();
            seen.icon = box->icon();
            // The click ends the box, so it comes after everything has been noted.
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
    // The order of the buttons depends on the platform's style, so they are sorted and only the
    // set is compared.
    seen.buttons.sort();
    QCOMPARE(seen.buttons, (QStringList{QStringLiteral("Ja"), QStringLiteral("Nein")}));
    QCOMPARE(seen.icon, QMessageBox::Warning);
    QCOMPARE(QFontInfo(seen.font).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(seen.font.pointSize(), 9);
    // With the main window at 60, 40 the box belongs at 410, 290. The check starts from the
    // window's actual position, so it also holds where the window was put elsewhere.
    QCOMPARE(seen.position, mainWindow.pos() + QPoint(350, 250));

    answer(QStringLiteral("Ja"));
    QVERIFY(dialogs.ShowQuestion("?", DialogKind::Information, DialogButtons::YesNo, DialogAnswer::Yes) ==
            DialogAnswer::Yes);
    QCOMPARE(seen.icon, QMessageBox::Information);
    // However short the text, the title bar keeps room for the title.
    QVERIFY2(seen.width >= 320, qPrintable(QString::number(seen.width)));

    answer(QStringLiteral("OK"));
    // A line break of CR and LF must arrive in the box as a single newline.
    dialogs.ShowNotice("Zeile 1\r\nZeile 2");
    QCOMPARE(seen.buttons, QStringList{QStringLiteral("OK")});
    QCOMPARE(seen.text, QStringLiteral("Zeile 1\nZeile 2"));
}

void GermanDialogsTest::enterPressesTheDefaultButtonOfAQuestion() {
    QWidget mainWindow;
    mainWindow.show();
    QtDialogs dialogs;
    dialogs.SetMainWindow(&mainWindow);
    const auto pressEnter = [] {
        // The key goes where the box puts the focus, as the brewer's would.
        WhenModal([](QWidget* modal) {
            QVERIFY(modal->focusWidget() != nullptr);
            QTest::keyClick(modal->focusWidget(), Qt::Key_Return);
        });
    };
    // The two questions differ in their default answer, No and then Yes, so Enter must follow the
    // argument and not a fixed button.
    pressEnter();
    QVERIFY(dialogs.ShowQuestion("Programm wirklich beenden?", DialogKind::Warning, DialogButtons::YesNo,
                                 DialogAnswer::No) == DialogAnswer::No);
    pressEnter();
    QVERIFY(dialogs.ShowQuestion("?", DialogKind::Information, DialogButtons::YesNo, DialogAnswer::Yes) ==
            DialogAnswer::Yes);
}

void GermanDialogsTest::aListToChooseFromAnswersWithThePositionChosen() {
    QWidget mainWindow;
    mainWindow.move(60, 40);
    mainWindow.show();
    QtDialogs dialogs;
    dialogs.SetMainWindow(&mainWindow);
    QStringList buttons;
    QStringList items;
    QPoint position;
    const auto choose = [&](int row, const QString& button) {
        WhenModal([&, row, button](QWidget* modal) {
            // The list is found by its object name, so renaming it in the dialog breaks this test.
            auto* list = modal->findChild<QListWidget*>(QStringLiteral("ListDialogItems"));
            QVERIFY(list != nullptr);
            items.clear();
            for (int i = 0; i < list->count(); ++i) {
                items << list->item(i)->text();
            }
            list->setCurrentRow(row);
            position = modal->pos();
            buttons.clear();
            for (QAbstractButton* each : modal->findChildren<QAbstractButton*>()) {
                buttons << each->text();
            }
            // A second loop, so that the list of buttons is complete before a click closes the
            // dialog.
            for (QAbstractButton* each : modal->findChildren<QAbstractButton*>()) {
                if (each->text() == button) {
                    each->click();
                }
            }
        });
    };
    const std::vector<std::string> recipes = {"Münchner Hell", "American Pale Ale"};
    choose(1, QStringLiteral("OK"));
    // Positions count from 0: row 1 is the second recipe.
    QCOMPARE(dialogs.ChooseFromList("Welches Rezept?", recipes), std::optional<std::size_t>(1));
    QCOMPARE(items, (QStringList{QStringLiteral("Münchner Hell"), QStringLiteral("American Pale Ale")}));
    buttons.sort();
    QCOMPARE(buttons, (QStringList{QStringLiteral("Abbrechen"), QStringLiteral("OK")}));
    QCOMPARE(position, mainWindow.pos() + QPoint(350, 250));
    // A row is selected here too, so cancelling must give an empty answer and not position 0.
    choose(0, QStringLiteral("Abbrechen"));
    QCOMPARE(dialogs.ChooseFromList("Welches Rezept?", recipes), std::optional<std::size_t>());
}

// A filter is a row of pairs, description|patterns. Each pair becomes "description (patterns)",
// the pairs are joined with ;; and a semicolon between patterns turns into a blank, so
// "Bilder|*.bmp;*.png" gives "Bilder (*.bmp *.png)". A description that already ends with its
// patterns in brackets does not get them twice, and an empty filter stays empty instead of
// becoming a pair of brackets.
void GermanDialogsTest::fileFiltersBecomeQtNameFilters_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("expected");
    QTest::newRow("pattern as description") << "*.rzt|*.rzt"
                                            << "*.rzt (*.rzt)";
    QTest::newRow("two pairs") << "Rezepte|*.rzt|Alle Dateien|*.*"
                               << "Rezepte (*.rzt);;Alle Dateien (*.*)";
    QTest::newRow("patterns listed") << "Logs (*.log)|*.log"
                                     << "Logs (*.log)";
    QTest::newRow("several patterns") << "Bilder|*.bmp;*.png"
                                      << "Bilder (*.bmp *.png)";
    QTest::newRow("the recipes") << "Rezept-Datei|*.rzt|BeerXML|*.xml|Rezept-JSON|*.json|Alle Dateien|*.*"
                                 << "Rezept-Datei (*.rzt);;BeerXML (*.xml);;Rezept-JSON (*.json);;Alle Dateien (*.*)";
    QTest::newRow("empty") << ""
                           << "";
}

void GermanDialogsTest::fileFiltersBecomeQtNameFilters() {
    QFETCH(QString, filter);
    QFETCH(QString, expected);
    QCOMPARE(QtDialogs::ToQtFilter(filter.toStdString()), expected);
}

// Gives the test out as a plain QObject, so the code that runs it needs no declaration of the
// class; this is also why no test main stands here.
std::unique_ptr<QObject> MakeGermanDialogsTest() { return std::make_unique<GermanDialogsTest>(); }

#include "GermanDialogsTest.moc"
