/*
 * Opens a client against either a real mosquitto or a bare TCP server that plays a failing broker,
 * then lets the event loop run in the QTRY macros until the expected state, log line or message
 * appears. What the broker holds or passes on is checked from outside by a separate subscriber,
 * while failures are checked by the exact wording in the client's log. Handlers are set before
 * Open, so they are in place when the connection comes up.
 */
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <csignal>
#include <memory>
#include <string>
#include <vector>

#include "BrokerClient.h"
#include "MosquittoBroker.h"
#include "MqttSubscriber.h"

namespace maischtakt {

namespace {

// An upper bound for a wait, not a delay: the QTRY macros go on as soon as their condition holds.
// It has to outlast the client's retries, whose first three add up to 7 s.
constexpr int kGuardMs = 20'000;
const std::string kStatus = "maischtakt/test/status";

} // namespace

// The program's MQTT client on the window's event loop against a real
// mosquitto, watched by mosquitto_sub.
class MosquittoClientTest : public QObject {
    Q_OBJECT

private slots:
    void publishesRetainedAndTheBrokerKeepsItForALateSubscriber() {
        MosquittoBroker broker;
        QVERIFY(broker.Running());
        BrokerClient client;
        // A QVERIFY inside the lambda leaves only the lambda; the failure is still recorded for
        // the test.
        client.connection.SetOnConnected(
            [&] { QVERIFY(client.connection.Publish("maischtakt/test/temperatur/ist", "63.4", true)); });
        client.Open(broker.Port(), kStatus);
        QTRY_VERIFY_WITH_TIMEOUT(client.connection.IsConnected(), kGuardMs);
        // Subscribes only after the client is connected: without the retain flag, a value
        // published earlier would not reach it.
        MqttSubscriber late(broker.Port(), QStringLiteral("maischtakt/#"));
        QVERIFY(late.WaitFor("maischtakt/test/temperatur/ist", "63.4"));
        QVERIFY(late.WaitFor(kStatus, "online"));
    }

    void aBrokerGivenByNameIsFoundWithoutHoldingTheWindow() {
        MosquittoBroker broker;
        QVERIFY(broker.Running());
        BrokerClient client;
        client.Open(broker.Port(), kStatus, {}, {}, "localhost");
        // No events have been processed since Open, so this shows that Open returned before the
        // connection was made.
        QVERIFY(!client.connection.IsConnected());
        QTRY_VERIFY_WITH_TIMEOUT(client.connection.IsConnected(), kGuardMs);
        QCOMPARE(QString::fromStdString(client.log.Lines().front()),
                 QStringLiteral("MQTT: verbunden mit localhost:%1").arg(broker.Port()));
    }

    void aCloseSaysOfflineAndTheWillOfAKilledProgramSaysItToo() {
        MosquittoBroker broker;
        QVERIFY(broker.Running());
        MqttSubscriber watcher(broker.Port(), QStringLiteral("maischtakt/#"));
        {
            BrokerClient client;
            client.Open(broker.Port(), kStatus);
            QVERIFY(watcher.WaitFor(kStatus, "online"));
            client.connection.Close();
        }
        QVERIFY(watcher.WaitFor(kStatus, "offline"));

        QProcess holder;
        // The client needs a process of its own, as SIGKILL would otherwise end the test too. A
        // killed process sends nothing more, so "offline" has to come from the will the broker
        // holds.
        holder.start(QStringLiteral(MAISCHTAKT_WILL_HOLDER),
                     {QString::number(broker.Port()), QString::fromStdString(kStatus)});
        QVERIFY(holder.waitForStarted());
        QVERIFY(holder.waitForReadyRead(kGuardMs));
        // MQTT hands over the will while connecting, so the kill must wait for this line; earlier,
        // the broker might have no will to publish.
        QCOMPARE(holder.readLine().trimmed(), QByteArray("CONNECTED"));
        QVERIFY(watcher.WaitFor(kStatus, "online"));
        ::kill(static_cast<pid_t>(holder.processId()), SIGKILL);
        QVERIFY(holder.waitForFinished(kGuardMs));
        // The broker notices the closed socket at once and publishes the will.
        QVERIFY(watcher.WaitFor(kStatus, "offline"));
    }

    void aRestartedBrokerGetsTheRetainedStateAgain() {
        MosquittoBroker broker;
        QVERIFY(broker.Running());
        BrokerClient client;
        int connections = 0;
        // Runs at each connection, which is what restores the retained value: the broker runs
        // without persistence and loses it when killed.
        client.connection.SetOnConnected([&] {
            ++connections;
            QVERIFY(client.connection.Publish("maischtakt/test/prozess", "Läuft", true));
        });
        client.Open(broker.Port(), kStatus);
        QTRY_COMPARE_WITH_TIMEOUT(connections, 1, kGuardMs);
        broker.Kill();
        // The loss must be noticed before the broker returns on the same port, so that the second
        // connection is a real reconnect.
        QTRY_VERIFY_WITH_TIMEOUT(!client.connection.IsConnected(), kGuardMs);
        QVERIFY(broker.Start());
        // The first retries come after 1, 2 and 4 s.
        QTRY_COMPARE_WITH_TIMEOUT(connections, 2, kGuardMs);
        MqttSubscriber late(broker.Port(), QStringLiteral("maischtakt/#"));
        QVERIFY(late.WaitFor("maischtakt/test/prozess", "Läuft"));
        QVERIFY(late.WaitFor(kStatus, "online"));
        QCOMPARE(client.log.Lines().at(1).rfind("MQTT: Verbindung zu 127.0.0.1:", 0), std::size_t{0});
    }

    void aWrongPasswordIsOneLineAndNoConnection() {
        MosquittoBroker broker(QStringLiteral("brauer"), QStringLiteral("richtig"));
        QVERIFY(broker.Running());
        BrokerClient client;
        client.Open(broker.Port(), kStatus, "brauer", "falsch");
        // With 60 s between attempts after a refused login, no second attempt falls into the 20 s
        // wait, so the count stays at one.
        QTRY_COMPARE_WITH_TIMEOUT(client.log.Lines().size(), std::size_t{1}, kGuardMs);
        QCOMPARE(QString::fromStdString(client.log.Lines().front()),
                 QStringLiteral("MQTT: 127.0.0.1:%1 lehnt die Anmeldung ab (Benutzername oder Passwort falsch.), "
                                "neuer Versuch alle 60 s")
                     .arg(broker.Port()));
        QVERIFY(!client.connection.IsConnected());

        // The same broker accepts the right password, which ties the refusal above to the login
        // and not to the broker's setup.
        BrokerClient rightful;
        rightful.Open(broker.Port(), kStatus, "brauer", "richtig");
        QTRY_VERIFY_WITH_TIMEOUT(rightful.connection.IsConnected(), kGuardMs);
    }

    void aBrokerThatClosesAtOnceIsAFailedAttempt() {
        QTcpServer closer;
        QVERIFY(closer.listen(QHostAddress::LocalHost, 0));
        connect(&closer, &QTcpServer::newConnection, [&] {
            // One signal may stand for several waiting connections; the loop takes them until
            // nextPendingConnection returns null.
            while (QTcpSocket* socket = closer.nextPendingConnection()) {
                socket->close();
                socket->deleteLater();
            }
        });
        BrokerClient client;
        client.Open(closer.serverPort(), kStatus);
        QTRY_COMPARE_WITH_TIMEOUT(client.log.Lines().size(), std::size_t{1}, kGuardMs);
        QCOMPARE(QString::fromStdString(client.log.Lines().front()),
                 QStringLiteral("MQTT: keine Verbindung zu 127.0.0.1:%1 (Verbindung vom Broker getrennt.)")
                     .arg(closer.serverPort()));
        QVERIFY(!client.connection.IsConnected());
    }

    void aBrokerThatNeverAnswersIsDroppedAfterTheWait() {
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        // Keeps the accepted sockets open without a reply. They are also children of the server,
        // so this must be declared after it: destroyed first, it deletes them before their parent
        // could do so again.
        std::vector<std::unique_ptr<QTcpSocket>> held;
        connect(&silent, &QTcpServer::newConnection, [&] {
            while (QTcpSocket* socket = silent.nextPendingConnection()) {
                held.emplace_back(socket);
            }
        });
        BrokerClient client;
        client.Open(silent.serverPort(), kStatus);
        QTRY_COMPARE_WITH_TIMEOUT(held.size(), std::size_t{1}, kGuardMs);
        // The line comes only once the answer wait has run out, so the guard is added on top of
        // it.
        QTRY_COMPARE_WITH_TIMEOUT(client.log.Lines().size(), std::size_t{1},
                                  static_cast<int>(BrokerConnection::kAnswerWaitMs) + kGuardMs);
        QCOMPARE(QString::fromStdString(client.log.Lines().front()),
                 QStringLiteral("MQTT: keine Verbindung zu 127.0.0.1:%1 (Der Broker antwortet nicht.)")
                     .arg(silent.serverPort()));
        // Dropped, and tried again a second later.
        QTRY_COMPARE_WITH_TIMEOUT(held.size(), std::size_t{2}, kGuardMs);
    }

    void aMessageBeyondTheLimitArrivesWithoutItsPayload() {
        MosquittoBroker broker;
        QVERIFY(broker.Running());
        BrokerClient client;
        const std::string topic = "maischtakt/test/befehl";
        std::vector<std::string> messages;
        std::size_t oversized = 0;
        client.connection.SetOnConnected([&] { QVERIFY(client.connection.Subscribe(topic)); });
        client.connection.SetOnMessage(
            [&](const std::string&, std::string_view payload) { messages.emplace_back(payload); });
        // Gets the topic and the size only, so a dropped payload can be checked by its length.
        client.connection.SetOnOversized([&](const std::string&, std::size_t bytes) { oversized = bytes; });
        client.Open(broker.Port(), kStatus);
        QTRY_VERIFY_WITH_TIMEOUT(client.connection.IsConnected(), kGuardMs);
        // The subscription is on its way; a message published before it is
        // missed, so the small one is sent until it arrives.
        const auto publish = [&](const QString& payloadFile, const QString& payload) {
            QStringList arguments{QStringLiteral("-h"), QStringLiteral("127.0.0.1"),
                                  QStringLiteral("-p"), QString::number(broker.Port()),
                                  QStringLiteral("-t"), QString::fromStdString(topic)};
            arguments += payloadFile.isEmpty() ? QStringList{QStringLiteral("-m"), payload}
                                               : QStringList{QStringLiteral("-f"), payloadFile};
            return QProcess::execute(QStringLiteral("mosquitto_pub"), arguments);
        };
        // The condition is evaluated anew on each pass, so each pass publishes once more. The call
        // blocks until mosquitto_pub ends; the message is received when the macro next runs the
        // event loop.
        QTRY_VERIFY_WITH_TIMEOUT(publish({}, QStringLiteral("OK")) == 0 && !messages.empty(), kGuardMs);
        QTemporaryFile big;
        QVERIFY(big.open());
        big.write(QByteArray(1024 * 1024, 'x'));
        // Closing flushes the data for mosquitto_pub to read; the file itself stays until the
        // object is destroyed.
        big.close();
        QCOMPARE(publish(big.fileName(), {}), 0);
        // The full 1048576 bytes are reported, not the part up to the limit.
        QTRY_COMPARE_WITH_TIMEOUT(oversized, std::size_t{1024 * 1024}, kGuardMs);
        QVERIFY(client.connection.IsConnected());
        // Only the first message is compared, since the repeated publishing may have delivered
        // "OK" more than once.
        QCOMPARE(messages.front(), std::string("OK"));
    }
};

} // namespace maischtakt

// Provides the event loop that timers and sockets need without requiring a display.
QTEST_GUILESS_MAIN(maischtakt::MosquittoClientTest)
#include "MosquittoClientTest.moc"
