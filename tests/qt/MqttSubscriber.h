#pragma once

#include <QProcess>
#include <QString>

#include <map>
#include <string>
#include <vector>

// The test's own subscriber of a broker: mosquitto_sub on every topic below
// a filter, retained messages included, each message kept with its topic.
class MqttSubscriber {
public:
    MqttSubscriber(quint16 port, const QString& filter);
    ~MqttSubscriber();
    MqttSubscriber(const MqttSubscriber&) = delete;
    MqttSubscriber& operator=(const MqttSubscriber&) = delete;

    // Waits, for at most timeoutMs, until topic's latest payload is payload.
    bool WaitFor(const std::string& topic, const std::string& payload, int timeoutMs = 15'000);
    // Waits until something arrived on topic; its latest payload, or empty.
    std::string WaitForAny(const std::string& topic, int timeoutMs = 15'000);
    // Every message so far, oldest first, as "topic\tpayload".
    const std::vector<std::string>& Messages() const { return messages_; }
    // The latest payload of each topic.
    const std::map<std::string, std::string>& Latest() const { return latest_; }

private:
    void ReadLines();

    QProcess process_;
    QByteArray pending_;
    std::vector<std::string> messages_;
    std::map<std::string, std::string> latest_;
};
