#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <string>

#include "MosquittoBroker.h"
#include "MqttSubscriber.h"
#include "platform/Scheduler.h"
#include "platform/SystemClock.h"
#include "qt/Conversions.h"
#include "qt/MqttClientLibrary.h"
#include "qt/QtTimerDriver.h"
#include "remote/BrokerConnection.h"
#include "window/MessageLines.h"

namespace maischtakt {

namespace {

constexpr int kGuardMs = 20'000;
constexpr std::size_t kMaxPayload = 4096;
const std::string kStatus = "maischtakt/test/status";
const std::filesystem::path kInstalled =
    std::filesystem::path(MAISCHTAKT_INSTALL_DIR) / MqttClientLibrary::kLibraryName;

} // namespace

// The MQTT library found as the program looks for it, beside the program in
// the build's installation, and not found in a folder without it.
class MqttClientLibraryTest : public QObject {
    Q_OBJECT

private slots:
    // The loaded client looks the broker's name up, connects and publishes,
    // and tells the window after its handlers have run.
    void theLibraryBesideTheProgramConnectsToTheBroker() {
        MosquittoBroker broker;
        QVERIFY(broker.Running());
        MqttClientLibrary library({MAISCHTAKT_INSTALL_DIR}, kMaxPayload);
        const QSignalSpy handled(&library, &MqttClientLibrary::Handled);
        const Result<MqttClientSource::Client> client = library.Load();
        QVERIFY2(client.Ok(), client.Error().c_str());
        const Result<MqttClientSource::Client> again = library.Load();
        QVERIFY(again.Ok());
        QCOMPARE(&again->port, &client->port);

        SystemClock clock;
        Scheduler scheduler(clock);
        QtTimerDriver timers(scheduler, [] {});
        MessageLines log;
        BrokerConnection connection(client->port, client->lookup, scheduler, log);
        MqttConnectOptions options;
        options.host = "localhost";
        options.port = broker.Port();
        options.clientId = "maischtakt-test";
        options.willTopic = kStatus;
        options.willPayload = BrokerConnection::kOffline;
        MqttSubscriber watcher(broker.Port(), QStringLiteral("maischtakt/#"));
        connection.Open(options);
        QTRY_VERIFY_WITH_TIMEOUT(connection.IsConnected(), kGuardMs);
        QVERIFY(!handled.isEmpty());
        QVERIFY(watcher.WaitFor(kStatus, "online"));
        connection.Close();
        QVERIFY(watcher.WaitFor(kStatus, "offline"));
    }

    // Missing, it says so in German; put there later, the next call finds it.
    void aMissingLibraryIsToldAndLookedForAgain() {
        const QTemporaryDir empty;
        MqttClientLibrary library({ToPath(empty.path())}, kMaxPayload);
        const Result<MqttClientSource::Client> missing = library.Load();
        QVERIFY(!missing.Ok());
        QCOMPARE(missing.Error(), std::string("die Bibliothek maischtakt-mqtt.so ist nicht installiert."));
        QVERIFY(QFile::copy(ToQString(kInstalled), empty.filePath(MqttClientLibrary::kLibraryName)));
        QVERIFY(library.Load().Ok());
    }
};

} // namespace maischtakt

QTEST_GUILESS_MAIN(maischtakt::MqttClientLibraryTest)
#include "MqttClientLibraryTest.moc"
