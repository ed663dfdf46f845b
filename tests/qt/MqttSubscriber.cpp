#include "MqttSubscriber.h"

#include <QTest>

#include <csignal>

MqttSubscriber::MqttSubscriber(quint16 port, const QString& filter) {
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Topic and payload on one line; the payloads of the program hold no line break.
    process_.start(QStringLiteral("mosquitto_sub"),
                   {QStringLiteral("-h"), QStringLiteral("127.0.0.1"), QStringLiteral("-p"), QString::number(port),
                    QStringLiteral("-t"), filter, QStringLiteral("-F"), QStringLiteral("%t\t%p")});
    process_.waitForStarted();
}

MqttSubscriber::~MqttSubscriber() {
    if (process_.processId() > 0) {
        ::kill(static_cast<pid_t>(process_.processId()), SIGKILL);
        process_.waitForFinished();
    }
}

bool MqttSubscriber::WaitFor(const std::string& topic, const std::string& payload, int timeoutMs) {
    // The event loop runs while waiting: the client under test lives on it.
    return QTest::qWaitFor(
        [&] {
            ReadLines();
            const auto found = latest_.find(topic);
            return found != latest_.end() && found->second == payload;
        },
        timeoutMs);
}

std::string MqttSubscriber::WaitForAny(const std::string& topic, int timeoutMs) {
    static_cast<void>(QTest::qWaitFor( // what arrived is looked up below either way
        [&] {
            ReadLines();
            return latest_.count(topic) > 0;
        },
        timeoutMs));
    const auto found = latest_.find(topic);
    return found == latest_.end() ? std::string() : found->second;
}

void MqttSubscriber::ReadLines() {
    pending_ += process_.readAllStandardOutput();
    qsizetype end = 0;
    while ((end = pending_.indexOf('\n')) >= 0) {
        const std::string line = pending_.left(end).toStdString();
        pending_.remove(0, end + 1);
        messages_.push_back(line);
        const std::size_t tab = line.find('\t');
        if (tab != std::string::npos) {
            latest_[line.substr(0, tab)] = line.substr(tab + 1);
        }
    }
}
