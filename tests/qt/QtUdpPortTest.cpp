#include <algorithm>
#include <string>
#include <vector>

#include <QNetworkDatagram>
#include <QProcess>
#include <QSignalSpy>
#include <QUdpSocket>
#include <QtTest>

#include "qt/QtUdpPort.h"

namespace maischtakt {

namespace {

const QHostAddress kLoopback(QHostAddress::LocalHost);
// The loopback network's broadcast address: a broadcast that stays on this machine.
const QHostAddress kLoopbackBroadcast(QStringLiteral("127.255.255.255"));

struct Received {
    std::string bytes;
    std::string sender;
};

// A port that was free a moment ago.
std::uint16_t FreePort() {
    QUdpSocket probe;
    if (!probe.bind(QHostAddress::AnyIPv4, 0)) {
        qFatal("no free UDP port");
    }
    return probe.localPort();
}

// The port under test, bound to a free port, recording what it hands over.
struct BoundPort {
    BoundPort() {
        port.SetReceiveHandler([this](std::string_view bytes, const std::string& sender) {
            received.push_back({std::string(bytes), sender});
        });
        number = FreePort();
        const std::string failure = port.Bind(number).Error();
        if (!failure.empty()) {
            qFatal("%s", failure.c_str());
        }
    }

    QtUdpPort port;
    std::uint16_t number = 0;
    std::vector<Received> received;
};

void SendTo(std::uint16_t port, const QByteArray& bytes, const QHostAddress& to = kLoopback) {
    QUdpSocket device;
    QCOMPARE(device.writeDatagram(bytes, to, port), bytes.size());
}

} // namespace

class QtUdpPortTest : public QObject {
    Q_OBJECT

private slots:
    void handsDatagramsOverWithTheSender() {
        BoundPort bound;
        QSignalSpy handled(&bound.port, &QtUdpPort::DatagramsHandled);
        // Raw bytes as they come: a zero byte and a byte above 127 included.
        const QByteArray reading("T65.3t\0\xB0", 8);
        SendTo(bound.number, reading);
        QTRY_COMPARE(bound.received.size(), std::size_t{1});
        QCOMPARE(bound.received[0].bytes, reading.toStdString());
        QCOMPARE(bound.received[0].sender, std::string("127.0.0.1"));
        QCOMPARE(handled.count(), 1);

        // A broadcast on the receiver's network reaches it too.
        SendTo(bound.number, "T65.4t", kLoopbackBroadcast);
        QTRY_COMPARE(bound.received.size(), std::size_t{2});
        QCOMPARE(bound.received[1].bytes, std::string("T65.4t"));
    }

    void dropsADatagramLongerThanTheDevicesBuffer() {
        BoundPort bound;
        // Each too long one is sent before one that fits: when the one that
        // fits has arrived, the one before it had its turn.
        for (const int tooLong : {65, 1000}) {
            SendTo(bound.number, QByteArray(tooLong, 'T'));
        }
        SendTo(bound.number, QByteArray(64, 'x'));
        QTRY_COMPARE(bound.received.size(), std::size_t{1});
        QCOMPARE(bound.received[0].bytes, std::string(64, 'x'));
    }

    void aFloodArrivesWholeInBatchesBetweenWhichTheEventLoopRuns() {
        BoundPort bound;
        QSignalSpy handled(&bound.port, &QtUdpPort::DatagramsHandled);
        constexpr int kCount = 2 * QtUdpPort::kBatch + 1;
        QUdpSocket device;
        for (int i = 0; i < kCount; ++i) {
            device.writeDatagram(QByteArray::number(i), kLoopback, bound.number);
        }
        QTRY_COMPARE(bound.received.size(), std::size_t{kCount});
        for (int i = 0; i < kCount; ++i) {
            QCOMPARE(bound.received[static_cast<std::size_t>(i)].bytes, std::to_string(i));
        }
        QVERIFY(handled.count() >= 3);
    }

    // A handler that opens a modal question runs a nested event loop: what
    // arrives meanwhile waits in the socket, and the handler is not entered
    // again before it returns.
    void aHandlerWaitingInANestedLoopIsNotEnteredAgain() {
        QtUdpPort port;
        const std::uint16_t number = FreePort();
        QVERIFY(port.Bind(number).Ok());
        int depth = 0;
        int deepest = 0;
        std::vector<std::string> received;
        port.SetReceiveHandler([&](std::string_view bytes, const std::string&) {
            ++depth;
            deepest = std::max(deepest, depth);
            received.emplace_back(bytes);
            if (received.size() == 1) {
                // On the loopback the datagram waits in the socket once sent.
                SendTo(number, "second");
                for (int round = 0; round < 10; ++round) {
                    QCoreApplication::processEvents();
                }
                QCOMPARE(received.size(), std::size_t{1});
            }
            --depth;
        });
        SendTo(number, "first");
        QTRY_COMPARE(received.size(), std::size_t{2});
        QCOMPARE(received[1], std::string("second"));
        QCOMPARE(deepest, 1);
    }

    // A datagram that makes the link close the port ends the batch there.
    void aHandlerThatClosesThePortGetsNothingMore() {
        QtUdpPort port;
        const std::uint16_t number = FreePort();
        QVERIFY(port.Bind(number).Ok());
        int received = 0;
        port.SetReceiveHandler([&](std::string_view, const std::string&) {
            ++received;
            port.Close();
        });
        QSignalSpy handled(&port, &QtUdpPort::DatagramsHandled);
        for (int i = 0; i < 3; ++i) {
            SendTo(number, "T20.1t");
        }
        QTRY_COMPARE(handled.count(), 1);
        QCOMPARE(received, 1);
        QUdpSocket reuse;
        QVERIFY(reuse.bind(QHostAddress::AnyIPv4, number));
    }

    void sendsTheBytesAsTheyAre() {
        QUdpSocket device;
        QVERIFY(device.bind(QHostAddress::AnyIPv4, 0));
        QtUdpPort port;
        // A status datagram: raw bytes with zeros among them.
        const std::string status("C\x09R\x48\x02\x8D\x80\x01----------c", 19);
        QVERIFY(port.Send("127.0.0.1", device.localPort(), status).Ok());
        QTRY_VERIFY(device.hasPendingDatagrams());
        QCOMPARE(device.receiveDatagram().data().toStdString(), status);

        // To a broadcast address as well.
        QVERIFY(port.Send(kLoopbackBroadcast.toString().toStdString(), device.localPort(), "x").Ok());
        QTRY_VERIFY(device.hasPendingDatagrams());
        QCOMPARE(device.receiveDatagram().data(), QByteArray("x"));
    }

    void aDestinationThatIsNoIpv4AddressIsReported() {
        QtUdpPort port;
        for (const char* address : {"", "192.168.178", "192.168.178.040", "kessel.local", "::1"}) {
            const std::string reason = port.Send(address, 5000, "C").Error();
            QVERIFY2(reason.find("Keine gültige IPv4-Adresse") == 0, address);
        }
    }

    void aPortThatCannotBeBoundIsReportedAndTheNextBindWorks() {
        // Another program on a port, also one that would share it: the
        // device's datagrams would go to one of the two.
        QUdpSocket other;
        QVERIFY(other.bind(QHostAddress::AnyIPv4, 0));
        QUdpSocket sharing;
        QVERIFY(
            sharing.bind(QHostAddress::AnyIPv4, 0, QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint));
        // Both are this test's own sockets.
        const std::string holder = "“ (PID " + std::to_string(QCoreApplication::applicationPid()) + ") belegt.";
        BoundPort bound;
        for (const std::uint16_t held : {other.localPort(), sharing.localPort()}) {
            const std::string reason = bound.port.Bind(held).Error();
            QVERIFY2(reason.rfind("er ist schon von „", 0) == 0 && reason.find(holder) != std::string::npos,
                     reason.c_str());
        }
        QCOMPARE(bound.port.Bind(0).Error(), std::string("bitte einen Port von 1 bis 65535 eintragen."));
        // The failed binds left nothing open: the earlier port is free again
        // and a good port receives.
        QUdpSocket reuse;
        QVERIFY(reuse.bind(QHostAddress::AnyIPv4, bound.number));
        reuse.close();
        QVERIFY(bound.port.Bind(bound.number).Ok());
        SendTo(bound.number, "T20.1t");
        QTRY_COMPARE(bound.received.size(), std::size_t{1});
        QCOMPARE(bound.received[0].bytes, std::string("T20.1t"));
    }

    // A second installation on this machine, as another process.
    void aPortHeldByAnotherProgramNamesIt() {
        QProcess other;
        other.start(QStringLiteral("python3"),
                    {QStringLiteral("-c"), QStringLiteral("import os, socket, sys\n"
                                                          "s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)\n"
                                                          "s.bind(('0.0.0.0', 0))\n"
                                                          "print(s.getsockname()[1], os.getpid(), flush=True)\n"
                                                          "sys.stdin.read()\n")});
        QVERIFY(other.waitForStarted());
        while (!other.canReadLine()) {
            QVERIFY2(other.waitForReadyRead(), other.readAllStandardError().constData());
        }
        // Its port and its own PID, which a launcher in front of it may not share.
        const QByteArray line = other.readLine().trimmed();
        const QList<QByteArray> told = line.split(' ');
        QVERIFY2(told.size() == 2, line.constData());
        QtUdpPort port;
        const std::string reason = port.Bind(static_cast<std::uint16_t>(told[0].toUInt())).Error();
        other.closeWriteChannel();
        QVERIFY(other.waitForFinished());
        // "python3", or "python3.11" where that is the program's own name.
        const std::string pid = "“ (PID " + told[1].toStdString() + ") belegt.";
        QVERIFY2(reason.rfind("er ist schon von „python3", 0) == 0 && reason.size() > pid.size() &&
                     reason.compare(reason.size() - pid.size(), pid.size(), pid) == 0,
                 reason.c_str());
    }

    void aPrivilegedPortNeedsThePermission() {
        QUdpSocket probe;
        if (probe.bind(QHostAddress::AnyIPv4, 1)) {
            QSKIP("this user may bind port 1");
        }
        QtUdpPort port;
        QCOMPARE(port.Bind(1).Error(), std::string("keine Berechtigung für diesen Port."));
    }

    void aNewBindReleasesTheEarlierPortAndCloseTheLast() {
        BoundPort bound;
        const std::uint16_t second = FreePort();
        QVERIFY(bound.port.Bind(second).Ok());
        QUdpSocket first;
        QVERIFY(first.bind(QHostAddress::AnyIPv4, bound.number));
        bound.port.Close();
        QUdpSocket last;
        QVERIFY(last.bind(QHostAddress::AnyIPv4, second));
    }
};

} // namespace maischtakt

QTEST_GUILESS_MAIN(maischtakt::QtUdpPortTest)
#include "QtUdpPortTest.moc"
