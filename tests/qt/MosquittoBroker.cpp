#include "MosquittoBroker.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>

#include <pwd.h>
#include <unistd.h>

#include <csignal>

namespace {

constexpr int kStartLimitMs = 10'000;

quint16 FreePort() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0)) {
        return 0;
    }
    return probe.serverPort();
}

} // namespace

MosquittoBroker::MosquittoBroker(const QString& user, const QString& password) : port_(FreePort()) {
    QFile config(dir_.filePath(QStringLiteral("mosquitto.conf")));
    if (port_ == 0 || !config.open(QIODevice::WriteOnly)) {
        return;
    }
    // Started as root, mosquitto would read the password file as the user
    // "mosquitto", who may not enter the test's folder: it stays who it is.
    const passwd* self = ::getpwuid(::getuid());
    QString text = QStringLiteral("listener %1 127.0.0.1\npersistence false\nuser %2\n")
                       .arg(port_)
                       .arg(QString::fromLocal8Bit(self != nullptr ? self->pw_name : "mosquitto"));
    if (user.isEmpty()) {
        text += QStringLiteral("allow_anonymous true\n");
    } else {
        const QString passwords = dir_.filePath(QStringLiteral("passwords"));
        if (QProcess::execute(QStringLiteral("mosquitto_passwd"),
                              {QStringLiteral("-b"), QStringLiteral("-c"), passwords, user, password}) != 0) {
            return;
        }
        text += QStringLiteral("allow_anonymous false\npassword_file %1\n").arg(passwords);
    }
    config.write(text.toUtf8());
    config.close();
    Start();
}

MosquittoBroker::~MosquittoBroker() { Kill(); }

void MosquittoBroker::Kill() {
    if (process_.processId() > 0) {
        ::kill(static_cast<pid_t>(process_.processId()), SIGKILL);
        process_.waitForFinished(kStartLimitMs);
    }
    running_ = false;
}

bool MosquittoBroker::Start() {
    // Its log goes to a file beside its configuration, for a failing test to read.
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.setStandardOutputFile(dir_.filePath(QStringLiteral("mosquitto.log")), QIODevice::Append);
    process_.start(QStringLiteral("mosquitto"),
                   {QStringLiteral("-c"), dir_.filePath(QStringLiteral("mosquitto.conf"))});
    running_ = process_.waitForStarted(kStartLimitMs) && WaitUntilListening();
    return running_;
}

bool MosquittoBroker::WaitUntilListening() {
    const QDeadlineTimer deadline(kStartLimitMs);
    while (!deadline.hasExpired() && process_.state() == QProcess::Running) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, port_);
        if (probe.waitForConnected(static_cast<int>(deadline.remainingTime()))) {
            return true;
        }
        // Refused at once while the broker is still starting: wait for it to
        // say something or end before trying again.
        process_.waitForFinished(50);
    }
    return false;
}
