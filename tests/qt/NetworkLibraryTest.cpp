#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTcpServer>
#include <QTimer>
#include <QtTest>

#include "HttpReplyWait.h"
#include "qt/Conversions.h"
#include "qt/LazyHttpPort.h"
#include "qt/LazyLocalAddresses.h"
#include "qt/LazyWebServerPort.h"
#include "qt/NetworkLibrary.h"

namespace maischtakt {

namespace {

// A web server that answers every request with "fertig" and closes.
struct Answering : WebConnectionEvents {
    explicit Answering(WebServerPort& port) : server(port) { server.SetEvents(*this); }
    void OnConnected(ConnectionId, const std::string&) override {}
    void OnReceived(ConnectionId id, std::string_view bytes) override {
        received += bytes;
        if (received.find("\r\n\r\n") != std::string::npos) {
            server.Send(id, "HTTP/1.1 200 OK\r\nContent-Length: 6\r\nConnection: close\r\n\r\nfertig");
            server.Close(id);
        }
    }
    void OnDisconnected(ConnectionId) override {}

    WebServerPort& server;
    std::string received;
};

// A port that was free a moment ago.
int FreePort() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0)) {
        qFatal("no free TCP port");
    }
    return probe.serverPort();
}

const std::filesystem::path kInstalled = MAISCHTAKT_INSTALL_DIR;

} // namespace

// The program's loading path: the parts come from the library beside the
// program, the first time one is used; a folder without it gives the reason.
class NetworkLibraryTest : public QObject {
    Q_OBJECT

private slots:
    void thePartsComeFromTheLibraryWhereItLies() {
        NetworkLibrary library({kInstalled / "log", kInstalled});
        LazyWebServerPort server(library);
        Answering answering(server);
        const int port = FreePort();
        QVERIFY2(server.Listen("127.0.0.1", port).Ok(), "the web server does not listen");
        LazyHttpPort http(library);
        HttpRequest request;
        request.url = "http://127.0.0.1:" + std::to_string(port) + "/status";
        const Result<HttpReply> reply = SendAndWait(http, request);
        QVERIFY2(reply.Ok(), reply.Error().c_str());
        QCOMPARE(reply.Value().status, 200);
        QCOMPARE(reply.Value().body, std::string("fertig"));
        QVERIFY(answering.received.rfind("GET /status HTTP/1.1\r\n", 0) == 0);
        QCOMPARE(http.InFlight(), std::size_t{0});

        LazyLocalAddresses addresses(library);
        QVERIFY(addresses.List().empty());
        addresses.Refresh();
        const std::vector<std::string> listed = addresses.List();
        QVERIFY(std::find(listed.begin(), listed.end(), "127.0.0.1") != listed.end());
    }

    void withoutTheLibraryEveryPartSaysWhy() {
        NetworkLibrary library({kInstalled / "log"});
        const std::string reason = "die Bibliothek maischtakt-network.so ist nicht installiert";
        LazyHttpPort http(library);
        QVERIFY(!http.LoadNow());
        // The reply comes later, as any reply does, and counts until then.
        bool replied = false;
        http.Send(HttpRequest{}, [&](const Result<HttpReply>& reply) {
            replied = true;
            QCOMPARE(reply.Error(), reason);
        });
        QVERIFY(!replied);
        QCOMPARE(http.InFlight(), std::size_t{1});
        QTRY_VERIFY(replied);
        QCOMPARE(http.InFlight(), std::size_t{0});

        LazyWebServerPort server(library);
        Answering answering(server);
        QCOMPARE(server.Listen("", 8080).Error(), reason);
        server.StopListening();
        QCOMPARE(server.Unsent(1), std::size_t{0});

        LazyLocalAddresses addresses(library);
        addresses.Refresh();
        QVERIFY(addresses.List().empty());
    }

    // The guard loads the library at its start, not when a dead program's
    // plugs are to be switched off, and says at once when it is missing.
    void theGuardSaysAtItsStartWhenTheLibraryIsMissing() {
        QTemporaryDir folder;
        const QString program = folder.filePath(QStringLiteral("maischtakt"));
        std::filesystem::copy_file(MAISCHTAKT_PROGRAM, ToPath(program));
        QProcess guard;
        guard.setReadChannel(QProcess::StandardError);
        guard.start(program, {QStringLiteral("--guard")});
        QVERIFY(guard.waitForStarted());
        // Its first words, before it has read anything of the program.
        const QByteArray missing = "maischtakt --guard: die Bibliothek maischtakt-network.so ist nicht installiert: "
                                   "Tasmota-Geräte und Edimax-Steckdosen kann der Wachdienst nicht abschalten\n";
        QByteArray said;
        while (said.size() < missing.size() && guard.waitForReadyRead(kReplyGuardMs)) {
            said += guard.readAll();
        }
        guard.kill();
        QVERIFY(guard.waitForFinished());
        QCOMPARE(said, missing);
    }
};

} // namespace maischtakt

QTEST_GUILESS_MAIN(maischtakt::NetworkLibraryTest)
#include "NetworkLibraryTest.moc"
