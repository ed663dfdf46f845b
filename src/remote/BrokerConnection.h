#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/MqttPort.h"
#include "platform/Result.h"
#include "remote/ReconnectDelay.h"

namespace maischtakt {

class HostLookup;
class MessageLog;
class Scheduler;
class Timer;

// The one connection of the program to its MQTT broker, kept up on the
// scheduler's clock: after a failure or a lost connection it tries again
// with a growing delay, after a refused login only every 60 s, and it drops
// an attempt that the broker leaves unanswered. The broker's name is looked
// up before each attempt without holding the window up. The availability topic (the
// connection's last will) says "online" while connected and "offline" after
// a proper close, or, from the broker, after the connection died. Each streak
// of failures gives one line in the message log, so a broker that is away
// for hours does not fill it.
class BrokerConnection {
public:
    static constexpr const char* kOnline = "online";
    static constexpr const char* kOffline = "offline";
    // How long an attempt may wait for the broker's answer, in ms.
    static constexpr std::uint32_t kAnswerWaitMs = 10'000;

    BrokerConnection(MqttPort& port, HostLookup& lookup, Scheduler& scheduler, MessageLog& log);
    BrokerConnection(const BrokerConnection&) = delete;
    BrokerConnection& operator=(const BrokerConnection&) = delete;

    // Connects with these options (their will topic is the availability
    // topic), dropping any connection of earlier options first.
    void Open(MqttConnectOptions options);
    // Says "offline" and closes properly; no further attempts until Open.
    void Close();
    bool IsOpen() const { return open_; }
    const MqttConnectOptions& Options() const { return options_; }
    bool IsConnected() const { return connected_; }

    // Fails while not connected: what matters is published again on the
    // next connection.
    Result<void> Publish(const std::string& topic, std::string_view payload, bool retain);
    Result<void> Subscribe(const std::string& topic);

    // After each new connection, "online" published.
    void SetOnConnected(std::function<void()> handler) { onConnected_ = std::move(handler); }
    void SetOnMessage(std::function<void(const std::string&, std::string_view)> handler) {
        onMessage_ = std::move(handler);
    }
    void SetOnOversized(std::function<void(const std::string&, std::size_t)> handler) {
        onOversized_ = std::move(handler);
    }

private:
    // Looks the broker's name up first, so the window never waits for the
    // resolver; the answer wait covers the lookup too.
    void Attempt();
    void Connect(const std::string& address);
    void OnConnected();
    void OnDropped(const MqttDrop& drop);
    void OnAnswerOverdue();
    void RetryAfter(std::uint32_t delayMs);
    // The first line of a streak of failures; the others stay quiet.
    void ReportOnce(const std::string& line);
    std::string Broker() const;

    MqttPort& port_;
    HostLookup& lookup_;
    MessageLog& log_;
    Timer& retry_;
    Timer& answerWait_;
    MqttConnectOptions options_;
    ReconnectDelay delay_;
    bool open_ = false;
    bool connected_ = false;
    bool reported_ = false;
    std::function<void()> onConnected_;
    std::function<void(const std::string&, std::string_view)> onMessage_;
    std::function<void(const std::string&, std::size_t)> onOversized_;
};

} // namespace maischtakt
