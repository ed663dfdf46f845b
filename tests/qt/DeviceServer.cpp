/*
 * Starts a Python script as a child process, learns its port from its standard output and reads
 * back the requests it recorded. The constructor blocks until the port line has come or a wait has
 * run out, so the port does not change afterwards. The record file lies in the object's temporary
 * folder, and its name must be the same in the constructor and in Requests.
 */
#include "DeviceServer.h"

#include <QFile>
#include <QJsonDocument>

#include <csignal>

namespace {

constexpr int kStartLimitMs = 10'000;

} // namespace

DeviceServer::DeviceServer(const QString& kind, const QStringList& options) {
    const QString record = dir_.filePath(QStringLiteral("requests.jsonl"));
    QStringList arguments{QStringLiteral(MAISCHTAKT_DEVICE_SERVER),
                          kind,
                          QStringLiteral("--shared"),
                          QStringLiteral(MAISCHTAKT_SHARED_DIR),
                          QStringLiteral("--record"),
                          record};
    arguments += options;
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QStringLiteral("python3"), arguments);
    if (!process_.waitForStarted(kStartLimitMs)) {
        return;
    }
    // Output can arrive in pieces, so the loop goes on until a whole line is there; the limit
    // counts anew for each wait.
    while (!process_.canReadLine() && process_.waitForReadyRead(kStartLimitMs)) {
    }
    const QByteArray line = process_.readLine().trimmed();
    if (line.startsWith("PORT ")) {
        port_ = static_cast<quint16>(line.mid(5).toUInt());
    }
}

DeviceServer::~DeviceServer() {
    // Without a running child the id is 0, and kill with 0 would hit the test's own process group.
    if (process_.processId() > 0) {
        ::kill(static_cast<pid_t>(process_.processId()), SIGKILL);
        process_.waitForFinished(kStartLimitMs);
    }
}

std::string DeviceServer::Address() const { return "127.0.0.1:" + std::to_string(port_); }

std::vector<QJsonObject> DeviceServer::Requests() const {
    std::vector<QJsonObject> requests;
    QFile file(dir_.filePath(QStringLiteral("requests.jsonl")));
    if (!file.open(QIODevice::ReadOnly)) {
        return requests;
    }
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (!line.isEmpty()) {
            requests.push_back(QJsonDocument::fromJson(line).object());
        }
    }
    return requests;
}
