#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/MqttPort.h"

namespace maischtakt {

// An MqttPort in memory for tests: it records the attempts, what is
// published and subscribed, and plays the broker's answers on request.
class FakeMqttPort : public MqttPort {
public:
    struct Published {
        std::string topic;
        std::string payload;
        bool retain = false;
    };

    void SetHandlers(Handlers handlers) override { handlers_ = std::move(handlers); }
    Result<void> Connect(const MqttConnectOptions& options) override;
    void Disconnect() override;
    void Abort() override;
    Result<void> Publish(const std::string& topic, std::string_view payload, bool retain) override;
    Result<void> Subscribe(const std::string& topic) override;

    // The broker's answers to the attempt under way.
    void Accept();
    void Drop(MqttDrop::Kind kind, std::string reason = "Verbindung vom Broker getrennt.");
    // A message on a subscribed topic, or one beyond the client's limit.
    void Deliver(const std::string& topic, std::string_view payload);
    void DeliverOversized(const std::string& topic, std::size_t payloadBytes);

    // The last payload published on topic; empty when none was.
    std::string LastOn(const std::string& topic) const;

    std::vector<MqttConnectOptions> attempts;
    std::vector<Published> published;
    std::vector<std::string> subscribed;
    std::size_t disconnects = 0;
    std::size_t aborts = 0;
    // What the next Connect reports at once; empty for an attempt under way.
    std::string connectFailure;
    bool connected = false;

private:
    Handlers handlers_;
};

} // namespace maischtakt
