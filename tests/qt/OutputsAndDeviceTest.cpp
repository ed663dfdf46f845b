/*
 * Drives the main window through the test rig and checks both what the operator sees and what the
 * device receives. The first test writes control states directly and looks at the buttons after a
 * sync; the second clicks through the heater modes and parses the datagram that follows each
 * click. The third joins the window to a real loopback socket, plays the device itself and sends
 * readings and commands in. Its steps build on each other: each expects the temperature and
 * process state that the step before it left behind.
 */
#include <filesystem>
#include <memory>
#include <optional>

#include <QAbstractButton>
#include <QByteArray>
#include <QFile>
#include <QLineEdit>
#include <QNetworkDatagram>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QUdpSocket>

#include "core/RestTable.h"
#include "devices/StatusDatagram.h"
#include "GermanDesktopTest.h"
#include "qt/Conversions.h"
#include "qt/MainWindow.h"
#include "qt/Panel.h"
#include "qt/QtUdpPort.h"
#include "Rig.h"
#include "ui/MainForm.h"
#include "window/ControlId.h"
#include "window/WindowState.h"
#include "WindowTestGroups.h"

using namespace maischtakt;

namespace {

// Gives a setting of a settings file another value.
void SetSetting(const std::filesystem::path& path, const QByteArray& key, const QByteArray& value) {
    QFile file(ToQString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("cannot read %s", path.c_str());
    }
    QByteArray bytes = file.readAll();
    file.close();
    // The key counts only directly after a line feed, so a longer key with the same ending is not
    // hit, and the setting must not stand on the file's first line. Adding 1 moves from the line
    // feed to the key; a failed search gives -1 + 1 = 0, which the check below reads as missing.
    const qsizetype start = bytes.indexOf("\n" + key + ";") + 1;
    const qsizetype end = bytes.indexOf("\r\n", start);
    if (start == 0 || end < 0) {
        qFatal("no setting %s", key.constData());
    }
    // Replaces everything from the key up to the line's CR LF, which stays, so the neighbouring
    // settings keep their lines.
    bytes.replace(start, end - start, key + ";" + value);
    // WriteOnly truncates the file, so a shorter value leaves no old bytes at the end.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qFatal("cannot write %s", path.c_str());
    }
}

} // namespace

// Each test builds its own Rig, so no brew or button mode carries over from one to the next.
class OutputsAndDeviceTest : public GermanDesktopTest {
    Q_OBJECT

private slots:
    void modeButtonsShowTheirModeInItsColour();
    void aClickCyclesTheHeaterModeAndTheNextDatagramFollowsIt();
    void theDeviceTalksToTheWindowOverLoopback();
};

void OutputsAndDeviceTest::modeButtonsShowTheirModeInItsColour() {
    Rig rig;
    // Taken from the heater button before any change; all four buttons must return to this same
    // colour.
    const QColor normal = rig.Find("HeaterModeButton")->palette().color(QPalette::Button);
    for (const char* name :
         {"HeaterModeButton", "AlarmModeButton", "ExtraFunction1ModeButton", "ExtraFunction10ModeButton"}) {
        auto* button = rig.Find<QAbstractButton>(name);
        QCOMPARE(button->text(), QStringLiteral("Automatik"));
        // The state is set without a click, so what the button shows after Sync comes from the
        // state alone.
        ControlState& state = rig.form->Window()[*FindControl(name)];
        state.text = "Aus";
        state.colour = kLightRed;
        rig.window->Sync();
        QCOMPARE(button->text(), QStringLiteral("Aus"));
        QCOMPARE(button->palette().color(QPalette::Button), ToQColor(kLightRed));
        state.text = "Automatik";
        // No colour in the state means the button's ordinary palette colour, not a stored one.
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
        // Both rectangles are mapped to the window, as positions inside different parents could
        // not be compared.
        const QRect picture(rig.Find(output.picture)->mapTo(rig.window.get(), QPoint()),
                            rig.Find(output.picture)->size());
        const QRect button(rig.Find(output.button)->mapTo(rig.window.get(), QPoint()), rig.Find(output.button)->size());
        // QRect's bottom is its last row: a picture with top 10 and height 20 ends at 29, so a
        // button from 30 on passes. Across, the button only has to span the picture's centre, not
        // share it.
        QVERIFY2(button.top() > picture.bottom() && button.left() <= picture.center().x() &&
                     button.right() >= picture.center().x(),
                 output.button);
    }
}

// Runs the mode cycle once stopped and once heating, so Aus is seen to override a regulation that
// wants heat, and An to heat without one.
void OutputsAndDeviceTest::aClickCyclesTheHeaterModeAndTheNextDatagramFollowsIt() {
    // Stopped, nothing heats; a cold brew that runs makes the regulation heat.
    const struct {
        const char* what;
        bool running;
        bool heatsInAutomatic;
    } cases[] = {{"stopped", false, false}, {"heating", true, true}};
    for (const auto& c : cases) {
        Rig rig;
        if (c.running) {
            rig.Click("SimulationButton");
            rig.Find<QScrollBar>("SimulationSlider")->setValue(200);
            rig.Click("StartButton");
        }
        rig.Run(1000);
        auto* button = rig.Find<QAbstractButton>("HeaterModeButton");
        const QColor normal = button->palette().color(QPalette::Button);
        // The button starts at Automatik, so three clicks lead through Aus and An back to the
        // start, where the regulation decides again.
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
            // Exactly one more datagram per 1000 ms shows that the last one in the list was sent
            // after this click, not before it.
            const std::size_t before = rig.udp.sent.size();
            rig.Run(1000);
            QVERIFY2(rig.udp.sent.size() == before + 1, qPrintable(where));
            const std::optional<StatusDatagram> status = ParseStatusDatagram(rig.udp.sent.back().bytes);
            QVERIFY2(status && status->outputs[0] == step.heater, qPrintable(where));
        }
    }
}

// Covers the whole way in both directions: datagram to window and process state, and window to the
// status datagram, with a change in the editor and a foreign sender as the cases in which a
// command must not act.
void OutputsAndDeviceTest::theDeviceTalksToTheWindowOverLoopback() {
    // The device's socket, to which the status datagram goes.
    QUdpSocket device;
    QVERIFY(device.bind(QHostAddress::LocalHost, 0));
    // The window's receive port: one that was free a moment ago.
    quint16 in = 0;
    {
        // The inner block closes the probe before the window binds the same port; an open probe
        // would hold it.
        QUdpSocket probe;
        QVERIFY(probe.bind(QHostAddress::AnyIPv4, 0));
        in = probe.localPort();
    }
    // Declared before the rig, which gets a pointer to it, so that it is destroyed after the rig.
    QtUdpPort link;
    Rig rig(
        [&](const std::filesystem::path& install) {
            const std::filesystem::path setup = install / "Setup" / "Setup.txt";
            SetSetting(setup, "Arduino-IP-Port-Nummer", "127.0.0.1");
            SetSetting(setup, "Arduino-UDP-Port-OUT", QByteArray::number(device.localPort()));
            SetSetting(setup, "Arduino-UDP-Port-IN", QByteArray::number(in));
        },
        &link);
    QSignalSpy handled(&link, &QtUdpPort::DatagramsHandled);
    // Waiting runs the event loop, in which the link receives, and ends with DatagramsHandled or
    // after 5 seconds. What follows a successful send can therefore check its effect at once.
    const auto send = [&](QUdpSocket& from, const QByteArray& bytes) {
        handled.clear();
        return from.writeDatagram(bytes, QHostAddress::LocalHost, in) == bytes.size() && handled.wait(5000);
    };
    // The status datagram of the next send tick.
    std::optional<StatusDatagram> status;
    const auto nextStatus = [&] {
        // A failed check in here leaves only the lambda, not the test. The reset makes such a
        // failure visible to the caller, whose own check of status then ends the test instead of
        // using an old datagram.
        status.reset();
        rig.Run(1000);
        QTRY_VERIFY(device.hasPendingDatagrams());
        const QByteArray bytes = device.receiveDatagram().data();
        QCOMPARE(bytes.size(), qsizetype{StatusDatagram::kSize});
        status = ParseStatusDatagram(bytes.toStdString());
        QVERIFY(status);
        // Nothing may be left over, or the next call would read a datagram from before its own
        // step.
        QVERIFY(!device.hasPendingDatagrams());
    };
    // Rounded tenths avoid comparing binary fractions: a reading of 58.2 becomes 582.
    const auto tenths = [&status] { return qRound(static_cast<double>(status->rawTemperature * 10)); };

    nextStatus();
    QVERIFY(status);
    QCOMPARE(status->processState, ProcessState::Stopped);
    QCOMPARE(tenths(), 0);

    // A reading that ends in t changes the temperature but starts nothing: the process stays
    // stopped and all four outputs stay off.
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
    QVERIFY(send(device, "T58.3s"));
    QCOMPARE(rig.form->Brew().processState, ProcessState::Stopped);
    QVERIFY(!rig.form->Brew().StopAcknowledged);
    rig.Click("DiscardRestButton");
    QVERIFY(rig.Enabled("StartButton"));
    // The same kind of command that was ignored a moment ago now starts the brew, since the editor
    // no longer holds a change.
    QVERIFY(send(device, "T58.4s"));
    QCOMPARE(rig.form->Brew().processState, ProcessState::Running);
    nextStatus();
    QVERIFY(status);
    QCOMPARE(status->processState, ProcessState::Running);
    QCOMPARE(status->setTemperature, rig.Cell(1, RestTable::Temperature).toInt());
    QCOMPARE(tenths(), 584);
    QVERIFY(!rig.Enabled("StartButton"));

    // Another sender on this machine is not the device: its stop and its
    // reading change nothing, and the log names it.
    QUdpSocket stranger;
    QVERIFY(stranger.bind(QHostAddress(QStringLiteral("127.0.0.2")), 0));
    // Either half would show if it were accepted: the stop in the process state, the reading as
    // 600 instead of 584 tenths.
    QVERIFY(send(stranger, "T60.0e"));
    QCOMPARE(rig.form->Brew().processState, ProcessState::Running);
    QCOMPARE(QString::fromStdString(rig.form->Window().messageLog.Lines().back()),
             QStringLiteral("UDP-IN - 127.0.0.2 ist nicht das Gerät 127.0.0.1: seine Datagramme werden nicht "
                            "ausgewertet"));
    nextStatus();
    QVERIFY(status);
    QCOMPARE(status->processState, ProcessState::Running);
    QCOMPARE(tenths(), 584);
    QCOMPARE(rig.Find<Panel>("ActualTemperaturePanel")->Text(), QStringLiteral("58.4 °C"));
}

// The class is local to this source file; callers get it as a plain QObject and own it.
std::unique_ptr<QObject> MakeOutputsAndDeviceTest() { return std::make_unique<OutputsAndDeviceTest>(); }

#include "OutputsAndDeviceTest.moc"
