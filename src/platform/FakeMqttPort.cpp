/*
 * Acts as a broker connection whose every step the test triggers. Connect only records the
 * attempt; the link counts as up once Accept is called, and until then Publish and Subscribe fail
 * and record nothing. Accept, Drop and the two Deliver methods call the handlers directly, before
 * they return.
 */
#include "platform/FakeMqttPort.h"

#include <utility>

namespace maischtakt {

Result<void> FakeMqttPort::Connect(const MqttConnectOptions& options) {
    connected = false;
    attempts.push_back(options);
    if (!connectFailure.empty()) {
        return Failed{connectFailure};
    }
    return {};
}

// Ends the link without calling the dropped handler, as Abort does; only Drop reports a loss.
void FakeMqttPort::Disconnect() {
    connected = false;
    ++disconnects;
}

void FakeMqttPort::Abort() {
    connected = false;
    ++aborts;
}

Result<void> FakeMqttPort::Publish(const std::string& topic, std::string_view payload, bool retain) {
    if (!connected) {
        return Failed{"Nicht mit dem Broker verbunden."};
    }
    published.push_back({topic, std::string(payload), retain});
    return {};
}

Result<void> FakeMqttPort::Subscribe(const std::string& topic) {
    if (!connected) {
        return Failed{"Nicht mit dem Broker verbunden."};
    }
    subscribed.push_back(topic);
    return {};
}

void FakeMqttPort::Accept() {
    connected = true;
    if (handlers_.connected) {
        handlers_.connected();
    }
}

void FakeMqttPort::Drop(MqttDrop::Kind kind, std::string reason) {
    // Set before the handler runs, so a Publish from inside it already fails.
    connected = false;
    if (handlers_.dropped) {
        handlers_.dropped(MqttDrop{kind, std::move(reason)});
    }
}

// Checks neither the connection nor the subscriptions, so the test decides what arrives.
void FakeMqttPort::Deliver(const std::string& topic, std::string_view payload) {
    if (handlers_.message) {
        handlers_.message(topic, payload);
    }
}

void FakeMqttPort::DeliverOversized(const std::string& topic, std::size_t payloadBytes) {
    if (handlers_.oversized) {
        handlers_.oversized(topic, payloadBytes);
    }
}

// Searches from the newest entry back; an empty payload looks the same as none.
std::string FakeMqttPort::LastOn(const std::string& topic) const {
    for (auto it = published.rbegin(); it != published.rend(); ++it) {
        if (it->topic == topic) {
            return it->payload;
        }
    }
    return {};
}

} // namespace maischtakt
