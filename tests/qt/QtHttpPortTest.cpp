/*
 * Sends real HTTP requests through QtHttpPort to local server processes that play a Tasmota device
 * or an Edimax plug. Each test looks at the reply the client hands back, and several also at the
 * server's record of what arrived, which shows how many requests one Send caused. The cases cover
 * plain commands, Basic and Digest authentication, time-outs and a refused connection.
 */
#include <optional>
#include <string>

#include <QEventLoop>
#include <QJsonObject>
#include <QTimer>
#include <QtTest>

#include "DeviceServer.h"
#include "HttpReplyWait.h"
#include "qt/QtHttpPort.h"

namespace maischtakt {

namespace {

using Auth = HttpRequest::Authentication;

// Builds the switch-on command for the plug; only the authentication and the password vary, so a
// different result comes from these alone.
HttpRequest PlugPost(const DeviceServer& plug, Auth authentication, const std::string& password) {
    HttpRequest request;
    request.method = HttpRequest::Method::Post;
    request.url = "http://" + plug.Address() + "/smartplug.cgi";
    request.body = R"(<?xml version="1.0" encoding="utf-8"?><SMARTPLUG id="edimax"><CMD id="setup">)"
                   R"(<Device.System.Power.State>ON</Device.System.Power.State></CMD></SMARTPLUG>)";
    request.authentication = authentication;
    request.user = "admin";
    request.password = password;
    return request;
}

// The plug's verdict on each request, in the order of its record. Comparing the whole list also
// catches a request too many, such as an unexpected retry.
QStringList Outcomes(const DeviceServer& server) {
    QStringList outcomes;
    for (const QJsonObject& request : server.Requests()) {
        outcomes << request.value(QStringLiteral("outcome")).toString();
    }
    return outcomes;
}

// Holds a colon, which also separates user and password in Basic credentials, and an @, which ends
// the user part in a URL; mistaking either for a separator would garble the password.
constexpr const char* kPassword = "pa:ss@w0rd";

} // namespace

// The program's HTTP client against the test servers that play the devices.
class QtHttpPortTest : public QObject {
    Q_OBJECT

private slots:
    void aTasmotaCommandGoesOutAsBuiltAndItsReplyComesBack() {
        DeviceServer device(QStringLiteral("tasmota"), {QStringLiteral("--relays"), QStringLiteral("2")});
        QVERIFY(device.Port() != 0);
        QtHttpPort port;
        HttpRequest request;
        request.url = "http://" + device.Address() + "/cm?cmnd=Power2%20On";
        const Result<HttpReply> reply = SendAndWait(port, request);
        QVERIFY(reply);
        QCOMPARE(reply->status, 200);
        QCOMPARE(QString::fromStdString(reply->body), QStringLiteral(R"({"POWER2":"ON"})"));
        // The escape must arrive as written: neither decoded to a space nor escaped again to
        // %2520.
        QCOMPARE(device.Requests().at(0).value(QStringLiteral("path")).toString(),
                 QStringLiteral("/cm?cmnd=Power2%20On"));
        QCOMPARE(port.InFlight(), std::size_t{0});
    }

    void basicCredentialsReachThePlugIntact() {
        DeviceServer plug(QStringLiteral("edimax"), {QStringLiteral("--password"), QString::fromLatin1(kPassword)});
        QtHttpPort port;
        const Result<HttpReply> reply = SendAndWait(port, PlugPost(plug, Auth::Basic, kPassword));
        QVERIFY(reply);
        QCOMPARE(reply->status, 200);
        QVERIFY(reply->body.find("<CMD id=\"setup\">OK</CMD>") != std::string::npos);
        // A single entry means the credentials went out with the first request, without waiting
        // for a challenge.
        QCOMPARE(Outcomes(plug), QStringList{QStringLiteral("basic-ok")});
    }

    void digestAnswersThePlugsChallengeWithThePassword() {
        DeviceServer plug(QStringLiteral("edimax"), {QStringLiteral("--password"), QString::fromLatin1(kPassword),
                                                     QStringLiteral("--auth"), QStringLiteral("digest")});
        QtHttpPort port;
        const Result<HttpReply> reply = SendAndWait(port, PlugPost(plug, Auth::Digest, kPassword));
        QVERIFY(reply);
        QCOMPARE(reply->status, 200);
        // One Send makes two requests here: the first is answered with the challenge, the second
        // carries the digest computed from it.
        QCOMPARE(Outcomes(plug), (QStringList{QStringLiteral("challenge"), QStringLiteral("digest-ok")}));
    }

    void aWrongPasswordEndsInThePlugs401WithoutALoop() {
        DeviceServer plug(QStringLiteral("edimax"), {QStringLiteral("--password"), QString::fromLatin1(kPassword)});
        QtHttpPort port;
        const Result<HttpReply> digest = SendAndWait(port, PlugPost(plug, Auth::Digest, "wrong"));
        QVERIFY(digest);
        QCOMPARE(digest->status, 401);
        const Result<HttpReply> basic = SendAndWait(port, PlugPost(plug, Auth::Basic, "wrong"));
        QVERIFY(basic);
        QCOMPARE(basic->status, 401);
        // Three entries for two sends: challenge and one refused answer for Digest, one refusal
        // for Basic. A client that kept retrying would leave more.
        QCOMPARE(Outcomes(plug), (QStringList{QStringLiteral("challenge"), QStringLiteral("digest-refused"),
                                              QStringLiteral("basic-refused")}));
    }

    // After a password that worked, a changed password is the one that is
    // sent: the plug tells whether it is right.
    void eachRequestAuthenticatesWithItsOwnPassword() {
        DeviceServer plug(QStringLiteral("edimax"), {QStringLiteral("--password"), QString::fromLatin1(kPassword)});
        QtHttpPort port;
        // All four requests share one port and one plug, so credentials remembered from this
        // success would turn a later 401 into a 200. The last request carries none at all and must
        // be refused too.
        QCOMPARE(SendAndWait(port, PlugPost(plug, Auth::Digest, kPassword))->status, 200);
        QCOMPARE(SendAndWait(port, PlugPost(plug, Auth::Digest, "wrong"))->status, 401);
        QCOMPARE(SendAndWait(port, PlugPost(plug, Auth::Basic, "wrong"))->status, 401);
        QCOMPARE(SendAndWait(port, PlugPost(plug, Auth::None, ""))->status, 401);
    }

    void aDeviceThatNeverFinishesEndsAtTheTimeOut_data() {
        QTest::addColumn<QString>("behaviour");
        QTest::newRow("silent") << QStringLiteral("--silent");
        // A reply that keeps coming slowly never idles long enough for a
        // transfer time-out; the request still ends at its time-out.
        QTest::newRow("trickling") << QStringLiteral("--trickle");
    }

    // Runs once for each behaviour; both must end with the same error, as the limit covers the
    // whole request and not just the pauses within it.
    void aDeviceThatNeverFinishesEndsAtTheTimeOut() {
        QFETCH(QString, behaviour);
        DeviceServer device(QStringLiteral("tasmota"), {behaviour});
        QtHttpPort port;
        HttpRequest request;
        request.url = "http://" + device.Address() + "/cm?cmnd=status%2010";
        request.timeoutMs = 1000;
        std::optional<Result<HttpReply>> reply;
        // Sent directly rather than through SendAndWait, so that the request can be seen in flight
        // before its reply.
        port.Send(request, [&](const Result<HttpReply>& r) { reply = r; });
        QCOMPARE(port.InFlight(), std::size_t{1});
        // The guard only keeps a hanging test from waiting forever; the request's own limit is the
        // 1000 ms set above.
        QTRY_VERIFY_WITH_TIMEOUT(reply.has_value(), kReplyGuardMs);
        QVERIFY(!reply->Ok());
        QCOMPARE(QString::fromStdString(reply->Error()), QStringLiteral("keine Antwort in der Wartezeit"));
        QCOMPARE(port.InFlight(), std::size_t{0});
    }

    void aStoppedDeviceRefusesTheConnection() {
        std::string address;
        {
            // The block ends the server but keeps its address, so the request goes to a port where
            // nothing listens any more.
            DeviceServer device(QStringLiteral("tasmota"));
            address = device.Address();
        }
        QtHttpPort port;
        HttpRequest request;
        request.url = "http://" + address + "/cm?cmnd=Power1%20On";
        const Result<HttpReply> reply = SendAndWait(port, request);
        QCOMPARE(QString::fromStdString(reply.Error()), QStringLiteral("Verbindung abgelehnt"));
    }
};

} // namespace maischtakt

QTEST_GUILESS_MAIN(maischtakt::QtHttpPortTest)
#include "QtHttpPortTest.moc"
