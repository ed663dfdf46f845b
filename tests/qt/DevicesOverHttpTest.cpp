#include <filesystem>
#include <memory>
#include <string>

#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "DeviceServer.h"
#include "VirtualTimeWindow.h"
#include "platform/FakeUdpPort.h"
#include "platform/RecordingBrowser.h"
#include "platform/RecordingSoundPort.h"
#include "platform/Scheduler.h"
#include "platform/ScriptedDialogs.h"
#include "platform/VirtualClock.h"
#include "qt/QtHttpPort.h"
#include "qt/RequestDrain.h"
#include "settings/InMemoryCredentialStore.h"
#include "ui/MainForm.h"

namespace maischtakt {

namespace {

// Far beyond every time-out of a request: a guard against a test that hangs.
constexpr int kGuardMs = 20'000;

// The program on virtual time with the real HTTP client: its ticks run when
// the test says, its requests travel over 127.0.0.1 to the test servers.
struct RealHttpProgram {
    // The form works in its own copy of the data folder, so what one test changes in the settings
    // cannot reach the next. The folders and Setup.txt are in place before the form is built on
    // them. copy_file throws if Setup.txt is already there, which would end the test run instead
    // of using other settings.
    RealHttpProgram() {
        const std::filesystem::path install(dir.path().toStdString());
        std::filesystem::copy(MAISCHTAKT_DATA_DIR, install, std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(install / "log");
        std::filesystem::copy_file(install / "Setup" / "Standard_Setup.txt", install / "Setup" / "Setup.txt");
        form = std::make_unique<MainForm>(clock, scheduler, dialogs, credentials, udp, sound, http, browser, install);
        if (!form->FormCreate()) {
            qFatal("the start-up did not go through");
        }
    }
    void RunSeconds(int seconds) { scheduler.RunFor(clock, static_cast<std::uint64_t>(seconds) * 1000u); }
    // Automatik, Aus, An.
    void ForceOn(ControlId modeButton) {
        // Two clicks reach An only from Automatik, so this belongs on a form whose mode button has
        // not been clicked yet.
        form->ClickButton(modeButton);
        form->ClickButton(modeButton);
    }
    // Compares whole lines: a part of a line is not found, and a message with its time must be
    // given with that time.
    bool MemoHas(const std::string& line) const {
        for (const std::string& shown : form->Window().messageLog.Lines()) {
            if (shown == line) {
                return true;
            }
        }
        return false;
    }
    QStringList MemoLines() const {
        QStringList lines;
        for (const std::string& shown : form->Window().messageLog.Lines()) {
            lines << QString::fromStdString(shown);
        }
        return lines;
    }

    // The order matters: the scheduler is built on the clock, and the form, declared last, is
    // destroyed first, while the ports, the clock and the folder it was given still exist.
    QTemporaryDir dir;
    VirtualClock clock{DateTime::FromCivil(2026, 3, 14, 9, 0, 0), 0};
    Scheduler scheduler{clock};
    ScriptedDialogs dialogs;
    InMemoryCredentialStore credentials;
    FakeUdpPort udp;
    RecordingSoundPort sound;
    RecordingBrowser browser;
    QtHttpPort http;
    std::unique_ptr<MainForm> form;
};

// Gives one entry per recorded request, oldest first. A request without the field adds an empty
// string, so the positions still match and the size is the number of requests.
QStringList Field(const DeviceServer& server, const char* name) {
    QStringList values;
    for (const QJsonObject& request : server.Requests()) {
        values << request.value(QLatin1String(name)).toString();
    }
    return values;
}

void UseStirrerPlug(RealHttpProgram& program, const DeviceServer& plug, const std::string& password) {
    SettingsModel& settings = program.form->Settings();
    settings.SetChecked(Setting::UseEdimaxStirrer, true);
    settings.SetValue(Setting::EdimaxStirrerAddress, plug.Address());
    settings.SetValue(Setting::EdimaxStirrerUser, "admin");
    settings.SetValue(Setting::EdimaxStirrerPassword, password);
}

// Basic joins user and password with a colon, so a password that itself holds a colon also checks
// that it is not cut there.
constexpr const char* kPassword = "pa:ss@w0rd";

} // namespace

class DevicesOverHttpTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { font_ = VirtualTimeWindow::LoadTheProgramsFont(); }
    void aTasmotaHeaterIsSwitchedAndATasmotaTemperatureRead() {
        DeviceServer device(QStringLiteral("tasmota"));
        QVERIFY(device.Port() != 0);
        RealHttpProgram program;
        SettingsModel& settings = program.form->Settings();
        settings.SetChecked(Setting::UseTasmotaHeater, true);
        settings.SetValue(Setting::TasmotaHeaterAddress, device.Address());
        settings.SetValue(Setting::TemperatureSource, "Tasmota Device - Heizung");
        program.ForceOn(ControlId::HeaterModeButton);
        // Waiting after every second lets a reply be handled at the virtual time of its request.
        // That keeps the order of the recorded paths and the time in the message the same on every
        // run.
        for (int tick = 0; tick < 10; ++tick) {
            program.RunSeconds(1);
            QTRY_COMPARE_WITH_TIMEOUT(program.http.InFlight(), std::size_t{0}, kGuardMs);
        }
        // The heater was forced on once, yet the command goes out three times in ten seconds, with
        // two readings between and after the repeats.
        QCOMPARE(Field(device, "path"),
                 (QStringList{QStringLiteral("/cm?cmnd=Power1%20On"), QStringLiteral("/cm?cmnd=Power1%20On"),
                              QStringLiteral("/cm?cmnd=status%2010"), QStringLiteral("/cm?cmnd=Power1%20On"),
                              QStringLiteral("/cm?cmnd=status%2010")}));
        QCOMPARE(static_cast<double>(program.form->Brew().RawTemperature), 63.4);
        // The first reading is 63.4 K away from the 0 °C before it.
        QVERIFY(program.MemoHas("TASMOTA-IN - 14 03 2026 09:00:10 - 63.4 °C"));
        // Failure lines start with "Tasmota " and the address, as the next test shows. The search
        // heeds upper and lower case, so the TASMOTA-IN line does not count as one.
        QVERIFY(!program.MemoLines().join('\n').contains(QStringLiteral("Tasmota ")));
    }

    void aRelayThatDidNotSwitchIsToldOnce() {
        DeviceServer device(QStringLiteral("tasmota"),
                            {QStringLiteral("--power-reply"), QStringLiteral("power-off-single-relay.json")});
        RealHttpProgram program;
        program.form->Settings().SetChecked(Setting::UseTasmotaHeater, true);
        program.form->Settings().SetValue(Setting::TasmotaHeaterAddress, device.Address());
        program.ForceOn(ControlId::HeaterModeButton);
        for (int tick = 0; tick < 8; ++tick) {
            program.RunSeconds(1);
            QTRY_COMPARE_WITH_TIMEOUT(program.http.InFlight(), std::size_t{0}, kGuardMs);
        }
        const QString line = QString::fromStdString("Tasmota " + device.Address() +
                                                    " Heizung: Relais 1 hat nicht geschaltet: meldet AUS statt EIN");
        QCOMPARE(program.MemoLines().count(line), 1);
        // Three commands got the same wrong reply, so the single line counted above shows that
        // repeats stay silent, not that only one reply came.
        QCOMPARE(Field(device, "path").size(), 3);
    }

    // Both rows expect three requests: one with Basic, one that fetches the challenge and one that
    // answers it with Digest. The Digest pair follows even where Basic has already succeeded.
    void anEdimaxPlugIsSwitchedWithBasicThenDigest_data() {
        QTest::addColumn<QString>("auth");
        QTest::addColumn<QStringList>("outcomes");
        QTest::newRow("firmware before 2017")
            << QStringLiteral("both")
            << QStringList{QStringLiteral("basic-ok"), QStringLiteral("challenge"), QStringLiteral("digest-ok")};
        QTest::newRow("firmware since 2017")
            << QStringLiteral("digest")
            << QStringList{QStringLiteral("basic-refused"), QStringLiteral("challenge"), QStringLiteral("digest-ok")};
    }

    void anEdimaxPlugIsSwitchedWithBasicThenDigest() {
        QFETCH(QString, auth);
        QFETCH(QStringList, outcomes);
        DeviceServer plug(QStringLiteral("edimax"), {QStringLiteral("--password"), QString::fromLatin1(kPassword),
                                                     QStringLiteral("--auth"), auth});
        RealHttpProgram program;
        UseStirrerPlug(program, plug, kPassword);
        program.ForceOn(ControlId::StirrerModeButton);
        program.RunSeconds(1);
        QTRY_COMPARE_WITH_TIMEOUT(program.http.InFlight(), std::size_t{0}, kGuardMs);
        QCOMPARE(Field(plug, "outcome"), outcomes);
        QVERIFY(Field(plug, "body").at(0).contains(QStringLiteral("<Device.System.Power.State>ON<")));
        QVERIFY(!program.MemoLines().join('\n').contains(QStringLiteral("Edimax")));
        // Basic sends the password in base64 and Digest only a hash made with it, so the plain
        // text must not turn up in any recorded header.
        for (const QString& authorization : Field(plug, "authorization")) {
            QVERIFY(!authorization.contains(QString::fromLatin1(kPassword)));
        }
    }

    void aWrongPlugPasswordIsTold() {
        DeviceServer plug(QStringLiteral("edimax"), {QStringLiteral("--password"), QString::fromLatin1(kPassword)});
        RealHttpProgram program;
        UseStirrerPlug(program, plug, "9073");
        program.ForceOn(ControlId::StirrerModeButton);
        program.RunSeconds(1);
        QTRY_COMPARE_WITH_TIMEOUT(program.http.InFlight(), std::size_t{0}, kGuardMs);
        QVERIFY(program.MemoHas("Edimax " + plug.Address() + " Rührwerk: Passwort falsch"));
    }

    // The reply is held back for 300 ms, so the on command is still open when the form is asked to
    // close. The drain then has to wait for the on and the off, and the record shows them in this
    // order.
    void closingWaitsUntilTheOffHasReachedTheDevice() {
        DeviceServer device(QStringLiteral("tasmota"), {QStringLiteral("--delay-ms"), QStringLiteral("300")});
        RealHttpProgram program;
        program.form->Settings().SetChecked(Setting::UseTasmotaHeater, true);
        program.form->Settings().SetValue(Setting::TasmotaHeaterAddress, device.Address());
        program.ForceOn(ControlId::HeaterModeButton);
        program.RunSeconds(1);
        QCOMPARE(program.http.InFlight(), std::size_t{1});
        // The answer has to be ready before FormCloseQuery, which asks its question and goes on
        // within the same call.
        program.dialogs.answers = {DialogAnswer::Yes};
        QVERIFY(program.form->FormCloseQuery());
        QVERIFY(RequestDrain::Wait(program.http, kGuardMs));
        QCOMPARE(Field(device, "path"),
                 (QStringList{QStringLiteral("/cm?cmnd=Power1%20On"), QStringLiteral("/cm?cmnd=Power1%20Off")}));
    }

    // The window closes only after the devices' requests have ended, here
    // answered while the window waits.
    void theWindowClosesAfterTheRequestsInFlight() {
        VirtualTimeWindow program;
        program.form->Settings().SetChecked(Setting::UseTasmotaHeater, true);
        program.form->ClickButton(ControlId::HeaterModeButton);
        program.form->ClickButton(ControlId::HeaterModeButton);
        program.scheduler.RunFor(program.clock, 1000);
        QCOMPARE(program.http.InFlight(), std::size_t{1});
        // close() returns only when the requests have ended, so the replies must come from a timer
        // that fires while it waits. One tick answers one open request, so the on and the off take
        // two ticks. The timer is declared after the program and is therefore gone before the port
        // it answers.
        QTimer device;
        QObject::connect(&device, &QTimer::timeout, [&] {
            if (!program.http.open.empty()) {
                program.http.Answer(0, HttpReply{200, R"({"POWER":"OFF"})"});
            }
        });
        device.start(100);
        program.dialogs.answers = {DialogAnswer::Yes};
        QVERIFY(program.window->close());
        QCOMPARE(program.http.InFlight(), std::size_t{0});
        QCOMPARE(program.http.sent.size(), std::size_t{2});
        // The last request sent must be the off; a window that merely waited for the on command
        // would leave the heater running.
        QVERIFY(program.http.sent.back().url.ends_with("Power1%20Off"));
    }

private:
    std::unique_ptr<LayoutFont> font_;
};

} // namespace maischtakt

// One test shows a real window, so this main has to create the GUI application and not just the
// core one.
QTEST_MAIN(maischtakt::DevicesOverHttpTest)
#include "DevicesOverHttpTest.moc"
