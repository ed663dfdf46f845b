/*
 * Operates the settings, help and network pages with mouse and keyboard and checks that each
 * change arrives in the model, in the field and in the file. PagesRig supplies the window;
 * ShowPageOf must bring a widget's page to the front before keys or clicks are sent to it. Most
 * field checks run when a field is left, so the typing helpers end with Tab. Saved lets virtual
 * time pass and reads the file into a fresh model, while Shown reads the live one, so the two
 * together cover the round trip. Dialogs and web links are recorded by the rig instead of being
 * opened, and a notice is expected to find its answer queued beforehand.
 */
#include <filesystem>
#include <string>

#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

#include "GermanDesktopTest.h"
#include "qt/Conversions.h"
#include "qt/NetworkSettingsPage.h"
#include "qt/QrCode.h"
#include "qt/QrCodeLibrary.h"
#include "settings/CurrentNetworkSettings.h"
#include "settings/InstallDir.h"
#include "settings/RecordingFollowUp.h"
#include "settings/SettingDefs.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsModel.h"
#include "VirtualTimeWindow.h"

using namespace maischtakt;

namespace {

// The window, with the extra functions on so that their fields show.
struct PagesRig : VirtualTimeWindow {
    PagesRig() {
        // Without an active window the fields would not get the keyboard focus that typing and
        // leaving them depend on.
        QApplication::setActiveWindow(window.get());
        QTest::mouseClick(Find<QCheckBox>("UseExtraFunctions"), Qt::LeftButton);
    }

    // Brings the tab and the settings page that hold the widget to the front.
    static void ShowPageOf(QWidget* widget) {
        // Climbs from the widget to the window. A QTabWidget keeps its pages in an inner
        // QStackedWidget, so a page is recognised by a stack as parent and a tab widget as
        // grandparent. The climb goes on after a hit, because the settings tabs sit inside a page
        // of the outer tabs and both must be switched.
        for (QWidget* w = widget; w->parentWidget() != nullptr; w = w->parentWidget()) {
            auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
            if (stack != nullptr) {
                if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) {
                    tabs->setCurrentWidget(w);
                }
            }
        }
        QApplication::processEvents();
    }

    // The settings as the next start would read them from Setup.txt.
    std::string Saved(Setting setting) {
        // The 500 ms of virtual time and the Sync let a pending change reach the file before it is
        // read back.
        scheduler.RunFor(clock, 500);
        window->Sync();
        // A new model takes nothing from the live one but the credentials, so a value found in it
        // has really come through the file.
        SettingsModel reread(credentials);
        InstallDir install(form->InstallPath());
        RecordingFollowUp followUp;
        SettingsFile file(reread, install, followUp);
        if (!file.LoadSettings(install.SettingsFile())) {
            // QVERIFY would return without a value, which a function returning a string cannot do,
            // so a failed load aborts the program.
            qFatal("Setup.txt does not load");
        }
        return reread.Value(setting);
    }
    // Hands out a reference, while Saved returns a copy because its model ends with the call.
    const std::string& Shown(Setting setting) const { return form->Settings().Value(setting); }
};

// Selects everything in the field and types the text, then leaves it with Tab.
void TypeAndLeave(QWidget* field, QLineEdit* edit, const QString& text) {
    // For an editable list, field is the list and edit its inner line edit: focus and keys go to
    // the list, which passes the keys on, and only the selection is made on the edit. For a plain
    // field both are the same widget. The closing Tab takes the focus away and so starts the
    // check.
    field->setFocus(Qt::MouseFocusReason);
    edit->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Tab);
}

// Pastes the text over the field's content, as from another program.
void PasteAndLeave(QWidget* field, QLineEdit* edit, const QString& text) {
    field->setFocus(Qt::MouseFocusReason);
    // Uses the application's real clipboard and leaves the text there, so a test that reads the
    // clipboard must fill it itself first.
    QApplication::clipboard()->setText(text);
    edit->selectAll();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Tab);
}

// What the brewer types into a field: what each field's keys allow, and a
// value its check on leaving keeps.
QString TypedValue(const SettingDef& def) {
    // The named controls come first, since their checks would not keep the general value. After
    // them the order is address, password, function name, number. The general values are built
    // from def.line, so settings on different lines get different texts and a mix-up between two
    // of them would show.
    const std::string control(def.control);
    const struct {
        const char* control;
        const char* text;
    } special[] = {{"TemperatureOffset", "2.5"},
                   {"TemperatureFactor", "1.5"},
                   {"PidKp", "1.5"},
                   {"PidKi", "2.25"},
                   {"PidKd", "0.5"},
                   {"PidPeriod", "30"},
                   {"DeviceSendPort", "6001"},
                   {"DeviceReceivePort", "6002"},
                   {"KettleName", "Sud 12"}};
    for (const auto& s : special) {
        if (control == s.control) {
            return QString::fromLatin1(s.text);
        }
    }
    const bool address = control.ends_with("Address");
    if (address) {
        return QStringLiteral("10.0.0.%1").arg(def.line);
    }
    if (def.kind == SettingKind::Password) {
        return QStringLiteral("geheim%1").arg(def.line);
    }
    return def.escaped && def.line >= 71 && def.line <= 80 ? QStringLiteral("Nachguss %1").arg(def.line)
                                                           : QString::number(def.line + 7);
}

// Changes the setting on its widget with the mouse or the keyboard.
void Change(QWidget* widget, const SettingDef& def) {
    if (auto* check = qobject_cast<QCheckBox*>(widget)) {
        // On the box itself: the row may be wider than its caption.
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(widget)) {
        slider->setFocus(Qt::MouseFocusReason);
        // Steps back when the slider is already at its maximum, where a step to the right would
        // change nothing.
        QTest::keyClick(slider, slider->value() < slider->maximum() ? Qt::Key_Right : Qt::Key_Left);
    } else if (auto* box = qobject_cast<QComboBox*>(widget); box != nullptr && !box->isEditable()) {
        box->setFocus(Qt::MouseFocusReason);
        // The last entry steps up instead of down, so the choice changes as long as the list has
        // at least two entries.
        QTest::keyClick(box, box->currentIndex() + 1 < box->count() ? Qt::Key_Down : Qt::Key_Up);
    } else if (box != nullptr) {
        // box is still in scope from the condition above, and only an editable list arrives here.
        // It takes typed text like a field.
        TypeAndLeave(box, box->lineEdit(), TypedValue(def));
    } else {
        // What is left must be a QLineEdit, because the result of the cast is used without a
        // check. A new kind of control needs a branch of its own above.
        TypeAndLeave(widget, qobject_cast<QLineEdit*>(widget), TypedValue(def));
    }
}

// A click on the box itself: a check box as wide as its column takes no
// click beyond its caption.
void ClickCheckBox(QCheckBox* box) {
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
}

} // namespace

// Each test builds its own window, so no setting carries over from one to the next. The slot
// ending in _data is not a test: QTest calls it to fill the table and then runs the slot of the
// same name once for each row.
class SettingsPagesTest : public GermanDesktopTest {
    Q_OBJECT
private slots:
    void everySettingChangesInTheWindowAndReachesTheFile();
    void passwordFieldsHideWhatIsTyped();
    void theControllerIsChosenInTheFileOnly();
    void aLeftFieldKeepsOnlyWhatItMayHold_data();
    void aLeftFieldKeepsOnlyWhatItMayHold();
    void anAddressFieldTakesTheUsualEditingKeys();
    void helpShowsTheInstalledDocumentAndOpensWebLinksInTheBrowser();
    void theAccessCodeTypedOnTheHelpPageShowsTheDebugPage();
    void theNetworkPageShowsAndChangesTheNetworkSettings();
    void theQrCodeComesFromItsLibraryWithTheFirstLink();
};

void SettingsPagesTest::everySettingChangesInTheWindowAndReachesTheFile() {
    PagesRig rig;
    // The PID group shows only while its regulator is chosen, in the file.
    rig.form->Settings().SetValue(Setting::Regulator, "PID-Kontroller");
    rig.form->Effects().OnRegulatorChosen();
    rig.window->Sync();
    int walked = 0;
    for (const SettingDef& def : SettingDefs::All()) {
        // Constants are not changed in the window, and the regulator has no widget, which
        // theControllerIsChosenInTheFileOnly checks.
        if (def.kind == SettingKind::Constant || def.id == Setting::Regulator) {
            continue;
        }
        const QString control = QString::fromLatin1(def.control.data(), static_cast<qsizetype>(def.control.size()));
        QWidget* widget = rig.Find(control);
        PagesRig::ShowPageOf(widget);
        QVERIFY2(widget->isVisible(), qPrintable(control));
        QVERIFY2(widget->isEnabled(), qPrintable(control));
        // Shown returns a reference into the live model, so the old value is copied before the
        // change.
        const std::string before = rig.Shown(def.id);
        Change(widget, def);
        const std::string after = rig.Shown(def.id);
        QVERIFY2(after != before, qPrintable(control + QStringLiteral(" stays ") + ToQString(before)));
        // Saved and read back after each single change, so a failure points at the setting that
        // caused it.
        QCOMPARE(rig.Saved(def.id), after);
        // The rig starts with this box checked, so the first change has just switched it off.
        if (def.id == Setting::UseExtraFunctions) {
            // Back on, so that the extra-function names after it show.
            Change(widget, def);
        }
        ++walked;
    }
    // Guards the loop itself: a setting that drops out of the table or gets skipped would
    // otherwise go unnoticed. A new setting with a widget needs this number raised.
    QCOMPARE(walked, 99);
    // No answers were queued and no notice may appear, so the values from TypedValue must all pass
    // their fields' checks.
    QCOMPARE(rig.dialogs.notices.size(), std::size_t{0});
    // What the fields' checks made of the typed values.
    QCOMPARE(rig.Shown(Setting::PidKp), std::string("1.5000"));
    QCOMPARE(rig.Shown(Setting::KettleName), std::string("Sud 12"));
    // The task-bar text follows the kettle name at the next tick.
    QVERIFY2(rig.window->windowIconText().startsWith(QStringLiteral("Sud 12 - ")),
             qPrintable(rig.window->windowIconText()));
}

void SettingsPagesTest::passwordFieldsHideWhatIsTyped() {
    PagesRig rig;
    for (const char* name :
         {"EdimaxHeaterPassword", "EdimaxStirrerPassword", "EdimaxPumpPassword", "EdimaxAlarmPassword"}) {
        QCOMPARE(rig.Find<QLineEdit>(QString::fromLatin1(name))->echoMode(), QLineEdit::Password);
    }
    // The user name beside it stays readable, which shows that the hiding is not applied to the
    // whole group.
    QCOMPARE(rig.Find<QLineEdit>(QStringLiteral("EdimaxHeaterUser"))->echoMode(), QLineEdit::Normal);
}

void SettingsPagesTest::theControllerIsChosenInTheFileOnly() {
    PagesRig rig;
    // AllPages builds the pages first, so the missing widget cannot be explained by a page not
    // opened yet.
    QVERIFY(rig.AllPages().findChild<QWidget*>(QStringLiteral("Regulator")) == nullptr);
}

void SettingsPagesTest::aLeftFieldKeepsOnlyWhatItMayHold_data() {
    // The first three columns say what is done, the last two what must come of it. An empty notice
    // means that none may appear.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("notice");
    const QString none;
    const QString badAddress = QStringLiteral("Unerlaubte Eingabe!");
    // A pasted line break becomes a space, so the name stays on one line.
    QTest::addRow("line break in the kettle name") << "KettleName"
                                                   << "Sud\n12" << true << "Sud 12" << none;
    // The semicolon alone is dropped and the rest kept, without a notice. The next two rows check
    // the same for pasted text.
    QTest::addRow("typed ; in a name") << "ExtraFunction1Name"
                                       << "Sud;1" << false << "Sud1" << none;
    QTest::addRow("pasted ; in a name") << "ExtraFunction2Name"
                                        << "Würze;2" << true << "Würze2" << none;
    QTest::addRow("; in a user name") << "EdimaxHeaterUser"
                                      << "brau;er" << true << "brauer" << none;
    // Nothing may be cut: 10000 characters are well within the 32767 that a QLineEdit takes by
    // default.
    QTest::addRow("long name") << "ExtraFunction3Name" << QString(10000, QLatin1Char('x')) << true
                               << QString(10000, QLatin1Char('x')) << none;
    // Digits pass while typing, so 99999 is refused only on leaving, with a notice, and the field
    // then holds 1000.
    QTest::addRow("port beyond the list") << "DeviceSendPort"
                                          << "99999" << false << "1000" << QStringLiteral("Unerlaubte Wert!");
    // The letter is not taken at all, so what remains is the valid 5002 and no notice follows.
    QTest::addRow("letters in a port") << "DeviceReceivePort"
                                       << "50x02" << false << "5002" << none;
    // The address fields go back to the address they held.
    QTest::addRow("address of digits and points")
        << "DeviceAddress"
        << "192.168.1127.0.0.178.255" << false << "192.168.178.255" << badAddress;
    QTest::addRow("pasted host name") << "DeviceAddress"
                                      << "kessel.local" << true << "192.168.178.255" << badAddress;
    // This address field refuses a port after the address, while the Tasmota field in the last row
    // keeps it.
    QTest::addRow("port on the controller") << "DeviceAddress"
                                            << "127.0.0.1:5000" << true << "192.168.178.255" << badAddress;
    QTest::addRow("points only") << "EdimaxPumpAddress"
                                 << "..." << false << "192.168.178.56" << badAddress;
    QTest::addRow("plug beyond 255") << "EdimaxAlarmAddress"
                                     << "10.0.0.300" << false << "192.168.178.56" << badAddress;
    QTest::addRow("Tasmota with its port") << "TasmotaHeaterAddress"
                                           << "127.0.0.1:8080" << false << "127.0.0.1:8080" << none;
}

void SettingsPagesTest::aLeftFieldKeepsOnlyWhatItMayHold() {
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(bool, pasted);
    QFETCH(QString, kept);
    QFETCH(QString, notice);
    PagesRig rig;
    // Queued for each row, though only the rows with a notice use it up.
    rig.dialogs.answers.push_back(DialogAnswer::Ok);
    QWidget* widget = rig.Find(control);
    PagesRig::ShowPageOf(widget);
    auto* box = qobject_cast<QComboBox*>(widget);
    QLineEdit* edit = box != nullptr ? box->lineEdit() : qobject_cast<QLineEdit*>(widget);
    if (pasted) {
        PasteAndLeave(widget, edit, text);
    } else {
        TypeAndLeave(widget, edit, text);
    }
    // Turns the control's name back into its setting; the name must be in the table, as the result
    // is used at once.
    const Setting setting = SettingDefs::FindByControl(ToStdString(control))->id;
    // The kept value is checked in three places, the model, the field and the file, since a check
    // could correct one and leave another behind.
    QCOMPARE(ToQString(rig.Shown(setting)), kept);
    QCOMPARE(edit->text(), kept);
    QCOMPARE(ToQString(rig.Saved(setting)), kept);
    const std::vector<std::string> notices =
        notice.isEmpty() ? std::vector<std::string>{} : std::vector<std::string>{ToStdString(notice)};
    // The whole list is compared, so a second notice, or one in a row that expects none, fails
    // too.
    QCOMPARE(rig.dialogs.notices, notices);
}

void SettingsPagesTest::anAddressFieldTakesTheUsualEditingKeys() {
    PagesRig rig;
    auto* address = rig.Find<QLineEdit>(QStringLiteral("DeviceAddress"));
    PagesRig::ShowPageOf(address);
    address->setFocus(Qt::MouseFocusReason);
    QCOMPARE(address->text(), QStringLiteral("192.168.178.255"));
    // Typing over the whole address, as a brewer does.
    QTest::keyClick(address, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(address, QStringLiteral("127.0.0.1"));
    QCOMPARE(address->text(), QStringLiteral("127.0.0.1"));
    // Home and Delete take away the first 1, and the typed 2 makes it 227.0.0.1. End, Backspace
    // and 9 then change the last digit.
    QTest::keyClick(address, Qt::Key_Home);
    QTest::keyClick(address, Qt::Key_Delete);
    QTest::keyClicks(address, QStringLiteral("2"));
    QTest::keyClick(address, Qt::Key_End);
    QTest::keyClick(address, Qt::Key_Backspace);
    QTest::keyClicks(address, QStringLiteral("9"));
    QCOMPARE(address->text(), QStringLiteral("227.0.0.9"));
    // Two steps to the left with Shift select ".9", which Ctrl+X moves to the clipboard.
    QTest::keyClick(address, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(address, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(address, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(address->text(), QStringLiteral("227.0.0"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral(".9"));
    // Copies the leading 2, types ".1" at the end and pastes the 2 behind it: 227.0.0 becomes
    // 227.0.0.12.
    QTest::keyClick(address, Qt::Key_Home);
    QTest::keyClick(address, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(address, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(address, Qt::Key_End);
    QTest::keyClicks(address, QStringLiteral(".1"));
    QTest::keyClick(address, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(address->text(), QStringLiteral("227.0.0.12"));
    // Only now does the check on leaving run; the states in between were never judged.
    QTest::keyClick(address, Qt::Key_Tab);
    QCOMPARE(rig.dialogs.notices.size(), std::size_t{0});
    QCOMPARE(rig.Saved(Setting::DeviceAddress), std::string("227.0.0.12"));
}

void SettingsPagesTest::helpShowsTheInstalledDocumentAndOpensWebLinksInTheBrowser() {
    PagesRig rig;
    auto* view = rig.Find<QTextBrowser>(QStringLiteral("HelpBrowser"));
    QVERIFY(view->toPlainText().contains(QStringLiteral("Rastarten")));
    QCOMPARE(rig.Find<QLineEdit>(QStringLiteral("BuildField"))->text(), QStringLiteral(" Buildno.: 02020100"));
    QCOMPARE(rig.Find<QLineEdit>(QStringLiteral("DebugCodeField"))->text(), QStringLiteral("DebugCode"));

    // A changed document shows when a page comes up.
    QFile help(rig.dir.filePath(QStringLiteral("Help/Help.html")));
    // Overwrites the document in the rig's own directory after the view has already shown the
    // first one, so the new text can only come from loading it again.
    QVERIFY(help.open(QIODevice::WriteOnly));
    help.write("<html><body><a href=\"#unten\">Unten</a> <a href=\"https://brauen.example/\">Web</a>"
               "<p id=\"unten\">Neu</p></body></html>");
    help.close();
    rig.Find<QTabWidget>(QStringLiteral("PageTabs"))->setCurrentIndex(4);
    QCOMPARE(view->toPlainText().trimmed(), QStringLiteral("Unten Web\nNeu"));

    // The signal is emitted by hand, which saves finding the link's place in the laid-out text.
    emit view->anchorClicked(QUrl(QStringLiteral("#unten")));
    QCOMPARE(view->source().fragment(), QStringLiteral("unten"));
    // A link within the document moves the view and must not reach the browser; the web link below
    // must, and exactly once.
    QVERIFY(rig.browser.opened.empty());
    emit view->anchorClicked(QUrl(QStringLiteral("https://brauen.example/")));
    QCOMPARE(rig.browser.opened, std::vector<std::string>{"https://brauen.example/"});
}

void SettingsPagesTest::theAccessCodeTypedOnTheHelpPageShowsTheDebugPage() {
    PagesRig rig;
    auto* tabs = rig.Find<QTabWidget>(QStringLiteral("PageTabs"));
    tabs->setCurrentIndex(4);
    auto* code = rig.Find<QLineEdit>(QStringLiteral("DebugCodeField"));
    code->setFocus();
    code->selectAll();
    // No Return follows: the page appears as soon as the typed text matches.
    QTest::keyClicks(code, QStringLiteral("305172"));
    QVERIFY(tabs->isTabVisible(5));
    QCOMPARE(tabs->tabText(5), QStringLiteral("Debug"));
    tabs->setCurrentIndex(5);
    QApplication::processEvents();
    QDir().mkpath(QStringLiteral(MAISCHTAKT_SCREENSHOT_DIR));
    rig.window->grab().save(QStringLiteral(MAISCHTAKT_SCREENSHOT_DIR "/DebugTab.png"));
    tabs->setCurrentIndex(4);
    // One more digit makes the code wrong again, and the Debug tab must disappear at once.
    QTest::keyClick(code, Qt::Key_0);
    QVERIFY(!tabs->isTabVisible(5));
}

void SettingsPagesTest::theNetworkPageShowsAndChangesTheNetworkSettings() {
    PagesRig rig;
    // A reference to the live settings, so each later read sees the change made just before it.
    const CurrentNetworkSettings& network = rig.form->Network();
    auto* webView = rig.Find<QCheckBox>("WebViewCheck");
    PagesRig::ShowPageOf(webView);
    auto* link = rig.Find<QLineEdit>("WebLinkField");
    auto* qrCode = rig.Find<QLabel>("WebQrCode");
    auto* newKey = rig.Find<QPushButton>("NewKeyButton");
    // Before the web view is switched on there is no link, hence no key to renew and no code to
    // draw.
    QVERIFY(!newKey->isEnabled());
    QVERIFY(qrCode->pixmap().isNull());

    ClickCheckBox(webView);
    QVERIFY(network.Values().web.enabled);
    // Copied, because the key is replaced further down and the old one is needed for comparison.
    const std::string key = network.Values().web.accessKey;
    QCOMPARE(key.size(), std::size_t{32});
    QVERIFY2(link->text().startsWith(QStringLiteral("http://")), qPrintable(link->text()));
    // Only the beginning and the end of the link are compared; the host between them is left open.
    QVERIFY2(link->text().endsWith(QStringLiteral(":8080/?key=") + ToQString(key)), qPrintable(link->text()));
    QVERIFY(!qrCode->pixmap().isNull());
    QCOMPARE(qrCode->pixmap().width(), qrCode->pixmap().height());
    // Turned into an image so that single pixels can be read. With modules 4 pixels wide the quiet
    // zone covers pixels 0 to 15, and pixel 16 is the first of the dark pattern.
    const QImage code = qrCode->pixmap().toImage();
    QCOMPARE(code.pixelColor(0, 0), QColor(Qt::white));
    // The finder pattern begins after the quiet zone of four modules.
    QCOMPARE(code.pixelColor(16, 16), QColor(Qt::black));
    VirtualTimeWindow::Settle();
    QDir().mkpath(QStringLiteral(MAISCHTAKT_SCREENSHOT_DIR));
    rig.window->grab().save(QStringLiteral(MAISCHTAKT_SCREENSHOT_DIR "/NetworkSettingsTab-web-on.png"));

    QVERIFY(newKey->isEnabled());
    QTest::mouseClick(newKey, Qt::LeftButton);
    QVERIFY(network.Values().web.accessKey != key);
    // The link must follow the new key, or a copied link would carry the old one.
    QVERIFY(link->text().endsWith(ToQString(network.Values().web.accessKey)));

    auto* port = rig.Find<QLineEdit>("WebPortEdit");
    TypeAndLeave(port, port, QStringLiteral("8181"));
    QCOMPARE(network.Values().web.port, 8181);
    // The answer for the notice is queued before the refused port is typed. 99999 is not kept, and
    // the field goes back to 8181.
    rig.dialogs.answers.push_back(DialogAnswer::Ok);
    TypeAndLeave(port, port, QStringLiteral("99999"));
    QCOMPARE(network.Values().web.port, 8181);
    QCOMPARE(port->text(), QStringLiteral("8181"));
    QCOMPARE(rig.dialogs.notices, std::vector<std::string>{"Unerlaubte Wert!"});
    ClickCheckBox(rig.Find<QCheckBox>("WebControlCheck"));
    QVERIFY(network.Values().web.allowControl);

    // Switched on before the fields below are filled in, as they belong to this connection.
    ClickCheckBox(rig.Find<QCheckBox>("MqttCheck"));
    const struct {
        const char* field;
        const char* typed;
    } typed[] = {{"MqttBrokerEdit", "broker.fritz.box"},
                 {"MqttPortEdit", "8883"},
                 {"MqttUserEdit", "brauer"},
                 {"MqttPasswordEdit", "Hopfen-9073"},
                 {"MqttTopicPrefixEdit", "haus/sudkessel"}};
    for (const auto& t : typed) {
        auto* field = rig.Find<QLineEdit>(t.field);
        TypeAndLeave(field, field, QString::fromUtf8(t.typed));
    }
    ClickCheckBox(rig.Find<QCheckBox>("MqttDiscoveryCheck"));
    ClickCheckBox(rig.Find<QCheckBox>("MqttCommandsCheck"));
    const MqttSettings& mqtt = network.Values().mqtt;
    QVERIFY(mqtt.enabled);
    QCOMPARE(mqtt.host, std::string("broker.fritz.box"));
    QCOMPARE(mqtt.port, 8883);
    QCOMPARE(mqtt.user, std::string("brauer"));
    QCOMPARE(mqtt.password, std::string("Hopfen-9073"));
    // The prefix was typed without the slash at its end; the check adds it, and the field shows
    // the same text further down.
    QCOMPARE(mqtt.topicPrefix, std::string("haus/sudkessel/"));
    // One click has switched discovery off, so it was on to begin with, while the same click
    // switched the commands on.
    QVERIFY(!mqtt.discovery);
    QVERIFY(mqtt.allowCommands);
    QCOMPARE(rig.Find<QLineEdit>("MqttPasswordEdit")->echoMode(), QLineEdit::Password);
    QCOMPARE(rig.Find<QLineEdit>("MqttTopicPrefixEdit")->text(), QStringLiteral("haus/sudkessel/"));

    // Values changed elsewhere show at the next rendering.
    NetworkSettings elsewhere = network.Values();
    // Works on a copy, and nothing reaches the page until Change hands it over and Sync renders
    // it.
    elsewhere.mqtt.host = "broker.local";
    elsewhere.web.listenAddress = "127.0.0.1";
    rig.form->Network().Change(elsewhere);
    rig.window->Sync();
    QCOMPARE(rig.Find<QLineEdit>("MqttBrokerEdit")->text(), QStringLiteral("broker.local"));
    QCOMPARE(rig.Find<QComboBox>("ListenAddressList")->currentText(), QStringLiteral("127.0.0.1"));
    // The link is built anew from the chosen listen address and the port 8181 kept above.
    QVERIFY(link->text().startsWith(QStringLiteral("http://127.0.0.1:8181/?key=")));

    QFile file(rig.dir.filePath(QStringLiteral("Setup/Netzwerk.txt")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.contains("MQTT-Broker;broker.local\r\nMQTT-Port;8883\r\n"));
    // Neither the password nor the access key may stand in the file as plain text.
    QVERIFY(!bytes.contains("Hopfen"));
    QVERIFY(!bytes.contains(QByteArray::fromStdString(network.Values().web.accessKey)));
}

// The program loads the QR code's library when the page first draws a link;
// without it the page says so where the code would be, and the link stays.
void SettingsPagesTest::theQrCodeComesFromItsLibraryWithTheFirstLink() {
    // Given only a folder without the library, Draw returns no picture instead of failing.
    QrCodeLibrary nowhere({std::filesystem::path(MAISCHTAKT_INSTALL_DIR) / "log"});
    QVERIFY(!nowhere.Draw("http://127.0.0.1:8080/?key=0", 200).has_value());
    // The first folder is the one that just gave nothing, so this also checks that the search goes
    // on to the next.
    QrCodeLibrary installed({std::filesystem::path(MAISCHTAKT_INSTALL_DIR) / "log", MAISCHTAKT_INSTALL_DIR});
    const std::optional<QPixmap> drawn = installed.Draw("http://127.0.0.1:8080/?key=0", 200);
    QVERIFY(drawn.has_value());
    // The picture drawn through the library must equal, pixel for pixel, the one from the function
    // called directly.
    QCOMPARE(drawn->toImage(), QrCodePixmap("http://127.0.0.1:8080/?key=0", 200).toImage());

    VirtualTimeWindow rig;
    int asked = 0;
    // Takes the usual parts and replaces only the drawing, by one that counts its calls and
    // returns no picture, as when the library is absent.
    NetworkPageParts parts = VirtualTimeWindow::LinkedNetworkParts();
    parts.drawQrCode = [&asked](const std::string&, int) {
        ++asked;
        return std::optional<QPixmap>();
    };
    // The page stands alone, outside the window, but uses the fields of the rig's form. It is
    // declared after the rig and the counter, so it is destroyed before them.
    NetworkSettingsPage page(
        rig.form->NetworkFields(), [] {}, parts);
    page.show();
    // Showing the page must not ask for a code while there is no link.
    QCOMPARE(asked, 0);
    auto* qrCode = page.findChild<QLabel*>(QStringLiteral("WebQrCode"));
    QVERIFY(qrCode->text().isEmpty());
    ClickCheckBox(page.findChild<QCheckBox*>(QStringLiteral("WebViewCheck")));
    QCOMPARE(asked, 1);
    QVERIFY(page.findChild<QLineEdit*>(QStringLiteral("WebLinkField"))->text().startsWith(QStringLiteral("http://")));
    QVERIFY(qrCode->pixmap().isNull());
    QCOMPARE(qrCode->text(),
             QStringLiteral("Der QR-Code fehlt: die Bibliothek maischtakt-qrcode.so ist nicht installiert."));
    VirtualTimeWindow::Settle();
    QDir().mkpath(QStringLiteral(MAISCHTAKT_SCREENSHOT_DIR));
    page.grab().save(QStringLiteral(MAISCHTAKT_SCREENSHOT_DIR "/NetworkSettingsTab-no-qr-code.png"));
    // Rendering again with the same link must not ask a second time, even though the first attempt
    // gave no picture.
    page.Render();
    QCOMPARE(asked, 1);
}

// Supplies the main function and the QApplication that the widgets need. The include after it
// brings in the moc code, which must follow the class because the class is declared in this source
// file.
QTEST_MAIN(SettingsPagesTest)
#include "SettingsPagesTest.moc"
