#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/MqttClientSource.h"
#include "settings/NetworkSettings.h"

namespace maischtakt {

class BrewSnapshotSource;
class BrokerConnection;
class MessageLog;
class MqttCommandTopic;
class MqttPublisher;
class RemoteCommands;
class Scheduler;

// What the MQTT link works on; all of it is owned by the main form and
// outlives the link.
struct MqttLinkContext {
    BrewSnapshotSource& snapshots;
    RemoteCommands& commands;
    Scheduler& scheduler;
    MessageLog& messages;
};

// The brew in the smart home: while "MQTT" is on, the program keeps a
// connection to the broker of the page "Netzwerk", publishes the brew there
// as it changes and takes the commands that setting allows. The broker is
// never waited for: the brew goes on whatever it does.
class MqttLink {
public:
    explicit MqttLink(MqttLinkContext context);
    ~MqttLink();
    MqttLink(const MqttLink&) = delete;
    MqttLink& operator=(const MqttLink&) = delete;

    // Where the client the program runs comes from; it is loaded when MQTT
    // is first on. Until then nothing is published.
    void Attach(MqttClientSource& clients);
    // At start and on every change of the settings.
    void Apply(const MqttSettings& settings);
    // A proper close: "offline" goes out before the program ends.
    void ProgramClosing();

    // What the broker hears under: the settings' prefix, or, where that is
    // not usable, "maischtakt/" and the kettle's name.
    static std::string TopicPrefix(const MqttSettings& settings, const std::string& kettleName);

private:
    void Follow();
    // Loads the client once MQTT is on; a client that cannot be had is told
    // in the message log once each time MQTT is switched on.
    void LoadClient();
    // The connection and what works on it, on the loaded client.
    void MakeBroker(const MqttClientSource::Client& client);
    void OnConnected();
    void OnMessage(const std::string& topic, std::string_view payload);

    MqttLinkContext c_;
    MqttClientSource* clients_ = nullptr;
    // Whether the missing client was told since MQTT was switched on.
    bool missingTold_ = false;
    MqttSettings settings_;
    std::string prefix_;
    std::unique_ptr<BrokerConnection> broker_;
    std::unique_ptr<MqttPublisher> publisher_;
    std::unique_ptr<MqttCommandTopic> commandTopic_;
};

} // namespace maischtakt
