#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include "platform/RecordingBrowser.h"
#include "platform/ScriptedDialogs.h"
#include "qt/QtHttpPort.h"
#include "ui/VersionCheck.h"
#include "window/WindowState.h"

using namespace maischtakt;

namespace {

// A port that no one listens on right now.
quint16 FreePort() {
    // Port 0 lets the system pick a free port. The probe closes on return, which releases the port
    // for the web server to bind.
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0)) {
        qFatal("no free port");
    }
    return probe.serverPort();
}

} // namespace

// The version check through the program's own HTTP client against a web
// server on 127.0.0.1 that serves a folder with the version page.
class VersionCheckOverHttpTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void aCurrentPageSaysSo();
    void aPageOfAnOlderVersionOffersTheDownload();
    // Has to stay the last test: Qt Test runs the slots in declaration order, and this one stops
    // the server.
    void aMissingPageOrAStoppedServerIsNamedByItsHost();

private:
    // Runs the check and waits for its reply on the event loop.
    void Check(const QString& server);
    void WriteVersionPage(const QByteArray& text);

    QTemporaryDir folder_;
    QProcess server_;
    QString address_;
    ScriptedDialogs dialogs_;
    RecordingBrowser browser_;
    WindowState window_;
};

void VersionCheckOverHttpTest::initTestCase() {
    QVERIFY(QDir(folder_.path()).mkpath(QStringLiteral("site/Help")));
    const quint16 port = FreePort();
    address_ = QStringLiteral("http://127.0.0.1:%1/").arg(port);
    server_.setProgram(QStringLiteral("python3"));
    server_.setArguments({QStringLiteral("-m"), QStringLiteral("http.server"), QString::number(port),
                          QStringLiteral("--bind"), QStringLiteral("127.0.0.1"), QStringLiteral("--directory"),
                          folder_.filePath(QStringLiteral("site"))});
    server_.start();
    QVERIFY(server_.waitForStarted());
    // The server takes a moment to listen; each try waits for its answer.
    bool listening = false;
    // Up to 100 tries of at most 100 ms connecting and 50 ms pausing, so about 15 s in the worst
    // case. The pause waits on the process.
    for (int attempt = 0; attempt < 100 && !listening; ++attempt) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        listening = socket.waitForConnected(100);
        if (!listening) {
            server_.waitForFinished(50);
        }
    }
    QVERIFY2(listening, "the web server did not start");
}

void VersionCheckOverHttpTest::cleanupTestCase() {
    // The last test normally has stopped the server already; this catches a run that ended before
    // that.
    if (server_.state() != QProcess::NotRunning) {
        server_.kill();
        server_.waitForFinished();
    }
}

// Opening for writing truncates the page of the test before, and the file is closed on return, so
// the server reads the complete text.
void VersionCheckOverHttpTest::WriteVersionPage(const QByteArray& text) {
    QFile page(folder_.filePath(QStringLiteral("site/Help/version.html")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    QCOMPARE(page.write(text), text.size());
}

// An old question or result would end the wait at once, hence the clearing first. Either one
// counts as the outcome, because an unreachable page leaves the result empty and only asks. The
// HTTP port and the check are locals that must live until the wait is over.
void VersionCheckOverHttpTest::Check(const QString& server) {
    QtHttpPort http;
    dialogs_.questions.clear();
    window_[ControlId::VersionCheckResult].text.clear();
    VersionCheck check(http, dialogs_, browser_, window_, server.toStdString());
    check.Run();
    QTRY_VERIFY_WITH_TIMEOUT(!window_[ControlId::VersionCheckResult].text.empty() || !dialogs_.questions.empty(), 5000);
}

void VersionCheckOverHttpTest::aCurrentPageSaysSo() {
    WriteVersionPage("<html>\r\nMaischtakt\r\nV 2.02\r\n</html>\r\n");
    Check(address_);
    QCOMPARE(window_[ControlId::VersionCheckResult].text, std::string("Version aktuell"));
    QVERIFY(dialogs_.questions.empty());
}

void VersionCheckOverHttpTest::aPageOfAnOlderVersionOffersTheDownload() {
    WriteVersionPage("V 2.03\n");
    dialogs_.answers = {DialogAnswer::Yes};
    Check(address_);
    QCOMPARE(window_[ControlId::VersionCheckResult].text, std::string("Version nicht aktuell"));
    QCOMPARE(browser_.opened.back(), (address_ + QStringLiteral("Download.html")).toStdString());
}

void VersionCheckOverHttpTest::aMissingPageOrAStoppedServerIsNamedByItsHost() {
    // The server runs but has no such folder, so this is an error reply; after the kill the
    // connection itself fails. Both give the same message.
    Check(address_ + QStringLiteral("elsewhere/"));
    QCOMPARE(dialogs_.questions.at(0).text, std::string("127.0.0.1 nicht erreichbar!"));
    server_.kill();
    server_.waitForFinished();
    Check(address_);
    QCOMPARE(dialogs_.questions.at(0).text, std::string("127.0.0.1 nicht erreichbar!"));
    QCOMPARE(window_[ControlId::VersionCheckResult].text, std::string());
}

QTEST_GUILESS_MAIN(VersionCheckOverHttpTest)
#include "VersionCheckOverHttpTest.moc"
