/*
 * Keeps one MQTT connection up from Open until Close. An attempt looks up the host, connects to
 * the address found and then waits for the port's connected or dropped handler; a failure at any
 * of these steps leads to RetryAfter with the next delay. The answer timer bounds the whole
 * attempt, and the retry timer starts the next one. The log gets one line per outage, however many
 * attempts fail.
 */
#include "remote/BrokerConnection.h"

#include "platform/HostLookup.h"
#include "platform/MessageLog.h"
#include "platform/Scheduler.h"

namespace maischtakt {

BrokerConnection::BrokerConnection(MqttPort& port, HostLookup& lookup, Scheduler& scheduler, MessageLog& log)
    : port_(port), lookup_(lookup), log_(log), retry_(scheduler.AddTimer("mqttRetry", ReconnectDelay::kFirstMs, false,
                                                                         [this] {
                                                                             // Switched off before the attempt and not after it:
                                                                             // an attempt that fails at once arms the timer
                                                                             // again, and that must stand.
                                                                             retry_.SetEnabled(false);
                                                                             Attempt();
                                                                         })),
      answerWait_(scheduler.AddTimer("mqttAnswerWait", kAnswerWaitMs, false, [this] { OnAnswerOverdue(); })) {
    MqttPort::Handlers handlers;
    handlers.connected = [this] { OnConnected(); };
    handlers.dropped = [this](const MqttDrop& drop) { OnDropped(drop); };
    handlers.message = [this](const std::string& topic, std::string_view payload) {
        // Tested at each message, so the receiver may be set after construction.
        if (onMessage_) {
            onMessage_(topic, payload);
        }
    };
    handlers.oversized = [this](const std::string& topic, std::size_t bytes) {
        if (onOversized_) {
            onOversized_(topic, bytes);
        }
    };
    port_.SetHandlers(std::move(handlers));
}

void BrokerConnection::Open(MqttConnectOptions options) {
    // The former lookup and connection are given up before options_ changes, so they do not mix
    // with the new broker.
    if (open_) {
        lookup_.Forget();
        port_.Abort();
    }
    options_ = std::move(options);
    open_ = true;
    connected_ = false;
    reported_ = false;
    delay_.Reset();
    retry_.SetEnabled(false);
    Attempt();
}

void BrokerConnection::Close() {
    if (!open_) {
        return;
    }
    // Cleared first, so that a drop reported while closing finds RetryAfter shut and starts no new
    // attempt.
    open_ = false;
    retry_.SetEnabled(false);
    answerWait_.SetEnabled(false);
    lookup_.Forget();
    // After an orderly disconnect an MQTT broker does not send the will, so the offline state is
    // published here, before Disconnect.
    if (connected_) {
        static_cast<void>(
            port_.Publish(options_.willTopic, kOffline, true)); // gone with the connection: the will says the same
        port_.Disconnect();
    } else {
        port_.Abort();
    }
    connected_ = false;
}

Result<void> BrokerConnection::Publish(const std::string& topic, std::string_view payload, bool retain) {
    if (!connected_) {
        return Failed{"Nicht mit dem Broker verbunden."};
    }
    return port_.Publish(topic, payload, retain);
}

Result<void> BrokerConnection::Subscribe(const std::string& topic) {
    if (!connected_) {
        return Failed{"Nicht mit dem Broker verbunden."};
    }
    return port_.Subscribe(topic);
}

void BrokerConnection::Attempt() {
    // Off and on again starts the full wait anew; enabling a running timer would keep its old
    // interval.
    answerWait_.SetEnabled(false);
    answerWait_.SetEnabled(true);
    lookup_.Find(options_.host, [this](const Result<std::string>& address) {
        if (!address) {
            answerWait_.SetEnabled(false);
            ReportOnce("MQTT: keine Verbindung zu " + Broker() + " (" + address.Error() + ")");
            RetryAfter(delay_.Next());
            return;
        }
        Connect(*address);
    });
}

void BrokerConnection::Connect(const std::string& address) {
    // Only the copy gets the address: options_ keeps the host name for the next lookup and for the
    // log lines.
    MqttConnectOptions options = options_;
    options.host = address;
    const Result<void> started = port_.Connect(options);
    // Success means only that connecting has begun; the outcome comes through OnConnected or
    // OnDropped.
    if (!started) {
        answerWait_.SetEnabled(false);
        ReportOnce("MQTT: keine Verbindung zu " + Broker() + " (" + started.Error() + ")");
        RetryAfter(delay_.Next());
    }
}

void BrokerConnection::OnConnected() {
    answerWait_.SetEnabled(false);
    // Set before the callback below, as Publish and Subscribe refuse while it is false.
    connected_ = true;
    reported_ = false;
    delay_.Reset();
    log_.Append("MQTT: verbunden mit " + Broker());
    static_cast<void>(
        port_.Publish(options_.willTopic, kOnline,
                      true)); // connected just now: it cannot fail but by a lost connection, which reports itself
    if (onConnected_) {
        onConnected_();
    }
}

void BrokerConnection::OnDropped(const MqttDrop& drop) {
    answerWait_.SetEnabled(false);
    const bool wasConnected = connected_;
    connected_ = false;
    if (drop.kind == MqttDrop::Kind::LoginRefused) {
        ReportOnce("MQTT: " + Broker() + " lehnt die Anmeldung ab (" + drop.reason + "), neuer Versuch alle 60 s");
        // A refused login waits the longest delay at once and leaves the growing delay_ untouched.
        RetryAfter(ReconnectDelay::kLongestMs);
        return;
    }
    if (wasConnected) {
        log_.Append("MQTT: Verbindung zu " + Broker() + " getrennt (" + drop.reason + ")");
        // The loss is this outage's one line, so the failed retries that follow stay silent until
        // a connection succeeds.
        reported_ = true;
    } else {
        ReportOnce("MQTT: keine Verbindung zu " + Broker() + " (" + drop.reason + ")");
    }
    RetryAfter(delay_.Next());
}

void BrokerConnection::OnAnswerOverdue() {
    answerWait_.SetEnabled(false);
    lookup_.Forget();
    port_.Abort();
    ReportOnce("MQTT: keine Verbindung zu " + Broker() + " (Der Broker antwortet nicht.)");
    RetryAfter(delay_.Next());
}

void BrokerConnection::RetryAfter(std::uint32_t delayMs) {
    // A late failure after Close ends here.
    if (!open_) {
        return;
    }
    retry_.SetInterval(delayMs);
    retry_.SetEnabled(true);
}

void BrokerConnection::ReportOnce(const std::string& line) {
    if (!reported_) {
        log_.Append(line);
        reported_ = true;
    }
}

std::string BrokerConnection::Broker() const { return options_.host + ":" + std::to_string(options_.port); }

} // namespace maischtakt
