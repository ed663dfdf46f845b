/*
 * Carries brew snapshots out to an MQTT broker and brings commands from it back to the brew.
 * Attach and Apply may come in either order, as both end in Follow, which loads the client when
 * needed and then opens, keeps or closes the connection to match the settings. The broker
 * connection, publisher and command topic are made together in MakeBroker, so a set broker_
 * vouches for the other two.
 */
#include "ui/MqttLink.h"

#include "platform/MessageLog.h"
#include "platform/Scheduler.h"
#include "platform/UtcOffset.h"
#include "remote/BrokerConnection.h"
#include "remote/MqttCommandTopic.h"
#include "remote/MqttPublisher.h"
#include "remote/MqttTopics.h"
#include "settings/TopicPrefix.h"
#include "ui/BrewSnapshotSource.h"

namespace maischtakt {

MqttLink::MqttLink(MqttLinkContext context) : c_(context) {
    c_.snapshots.Subscribe([this](const BrewSnapshot& snapshot) {
        // Snapshots that arrive before the client is loaded are dropped; MakeBroker hands over the
        // current one.
        if (publisher_) {
            publisher_->Show(snapshot);
        }
    });
}

// Defined here because the header only forward-declares the types its unique_ptr members must
// destroy.
MqttLink::~MqttLink() = default;

void MqttLink::Attach(MqttClientSource& clients) {
    clients_ = &clients;
    Follow();
}

void MqttLink::Apply(const MqttSettings& settings) {
    settings_ = settings;
    Follow();
}

void MqttLink::ProgramClosing() {
    if (broker_) {
        broker_->Close();
    }
}

std::string MqttLink::TopicPrefix(const MqttSettings& settings, const std::string& kettleName) {
    // The namespace is spelled out because inside this class the bare name means this function.
    return maischtakt::TopicPrefix::Usable(settings.topicPrefix)
        .value_or(maischtakt::TopicPrefix::ForKettle(kettleName));
}

void MqttLink::Follow() {
    if (!settings_.enabled) {
        // Switching MQTT off arms the next switching on to try the load, and report its failure,
        // again.
        missingTold_ = false;
    } else if (!broker_) {
        LoadClient();
    }
    if (!broker_) {
        return;
    }
    // Comes before the returns below, so a changed permission counts even when the connection is
    // kept.
    commandTopic_->Allow(settings_.allowCommands);
    if (!settings_.enabled || settings_.host.empty()) {
        broker_->Close();
        return;
    }
    const std::string prefix = TopicPrefix(settings_, c_.snapshots.Current().kettleName);
    MqttConnectOptions options;
    options.host = settings_.host;
    options.port = static_cast<std::uint16_t>(settings_.port);
    options.clientId = MqttTopics(prefix).Node();
    options.user = settings_.user;
    options.password = settings_.password;
    options.willTopic = MqttTopics(prefix).Status();
    // The broker sends this will itself when the connection breaks without a proper close.
    options.willPayload = BrokerConnection::kOffline;
    publisher_->Configure({prefix, settings_.discovery, settings_.allowCommands, MAISCHTAKT_VERSION});
    // A change of discovery alone has reached the publisher by now and needs no new connection;
    // another host or port does.
    if (broker_->IsOpen() && prefix == prefix_ && broker_->Options() == options) {
        return;
    }
    // Set before opening, since OnConnected and the message handlers build their topics from it.
    prefix_ = prefix;
    broker_->Open(std::move(options));
}

void MqttLink::LoadClient() {
    if (clients_ == nullptr || missingTold_) {
        return;
    }
    const Result<MqttClientSource::Client> client = clients_->Load();
    if (!client) {
        c_.messages.Append("MQTT ist nicht verfügbar: " + client.Error());
        missingTold_ = true;
        return;
    }
    MakeBroker(*client);
}

void MqttLink::MakeBroker(const MqttClientSource::Client& client) {
    broker_ = std::make_unique<BrokerConnection>(client.port, client.lookup, c_.scheduler, c_.messages);
    publisher_ = std::make_unique<MqttPublisher>(*broker_, c_.scheduler, &UtcOffsetMinutesAt);
    commandTopic_ = std::make_unique<MqttCommandTopic>(c_.commands, c_.scheduler.GetClock(), c_.messages);
    broker_->SetOnConnected([this] { OnConnected(); });
    broker_->SetOnMessage([this](const std::string& topic, std::string_view payload) { OnMessage(topic, payload); });
    broker_->SetOnOversized([this](const std::string& topic, std::size_t bytes) {
        if (topic == MqttTopics(prefix_).Command()) {
            commandTopic_->Refuse(bytes);
        }
    });
    // The subscription passes on only later snapshots, so the publisher gets its first one here.
    publisher_->Show(c_.snapshots.Current());
}

void MqttLink::OnConnected() {
    static_cast<void>(
        broker_->Subscribe(MqttTopics(prefix_).Command())); // connected just now; a lost connection reports itself
    publisher_->PublishEverything();
}

void MqttLink::OnMessage(const std::string& topic, std::string_view payload) {
    if (topic == MqttTopics(prefix_).Command()) {
        commandTopic_->Take(payload, c_.snapshots.Current());
        // Refreshed after Take, so that the snapshot sees what the command did.
        c_.snapshots.Refresh();
    }
}

} // namespace maischtakt
