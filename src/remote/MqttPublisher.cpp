/*
 * Sends the brew's state to the broker, each topic only when its payload differs from the one last
 * sent. Show stores the snapshot and offers the temperatures to their throttles; PublishChanges
 * then takes what is due and puts out the values and the JSON state. The same path runs from the
 * timer when a temperature was held back. PublishEverything must follow each new connection, since
 * it drops the record of what was sent.
 */
#include "remote/MqttPublisher.h"

#include "platform/Scheduler.h"
#include "remote/BrewPayloads.h"
#include "remote/BrokerConnection.h"
#include "remote/HomeAssistantDiscovery.h"
#include "remote/MqttTopics.h"

namespace maischtakt {

MqttPublisher::MqttPublisher(BrokerConnection& broker, Scheduler& scheduler, UtcOffset utcOffset)
    : broker_(broker), clock_(scheduler.GetClock()), utcOffset_(utcOffset),
      // A temperature held back by the throttle goes out when its second has
      // passed, whether or not anything else changes by then.
      heldBack_(scheduler.AddTimer("mqttHeldBack", TemperatureThrottle::kGapMs, false, [this] { PublishChanges(); })) {}

void MqttPublisher::Configure(Options options) {
    // Kept because the decision below, and the removal of discovery, depend on what was in force
    // until now.
    const Options before = options_;
    options_ = std::move(options);
    // A new prefix comes with a new connection (its will is under the
    // prefix), which publishes everything anew.
    if (!broker_.IsConnected() || options_.prefix != before.prefix) {
        return;
    }
    if (options_.discovery != before.discovery || options_.commandsAllowed != before.commandsAllowed) {
        PublishDiscovery(before.discovery);
    }
}

void MqttPublisher::Show(const BrewSnapshot& snapshot) {
    // Stored even without a connection, so that the next one can publish the latest state.
    snapshot_ = snapshot;
    actual_.Offer(snapshot.actualTemperature ? std::optional<double>(static_cast<double>(*snapshot.actualTemperature))
                                             : std::nullopt);
    set_.Offer(snapshot.setTemperature ? std::optional<double>(*snapshot.setTemperature) : std::nullopt);
    PublishChanges();
}

void MqttPublisher::PublishEverything() {
    // With the record empty, Put finds nothing to compare with and sends every topic.
    published_.clear();
    actual_.Forget();
    set_.Forget();
    if (options_.discovery) {
        // False because entities are not removed here: with discovery on, only the configuration
        // goes out.
        PublishDiscovery(false);
    }
    PublishChanges();
}

void MqttPublisher::PublishChanges() {
    if (!broker_.IsConnected()) {
        heldBack_.SetEnabled(false);
        return;
    }
    // Must come first: the payloads and the JSON state below both read temperatures_.
    PublishTemperatures();
    const MqttTopics topics(options_.prefix);
    // The offset is the one for the finish time, which can differ from today's when the clocks
    // change in between.
    const int offset = snapshot_.finish ? utcOffset_(*snapshot_.finish) : 0;
    for (const auto& [topic, payload] : BrewPayloads(snapshot_, temperatures_, offset)) {
        Put(topics.Of(topic.c_str()), payload);
    }
    Put(topics.State(), BrewStateJson(snapshot_, temperatures_, offset));
    // The timer runs on only while a throttle still holds a temperature back.
    heldBack_.SetEnabled(actual_.Waiting() || set_.Waiting());
}

void MqttPublisher::PublishTemperatures() {
    const std::uint64_t now = clock_.ElapsedMs();
    if (actual_.Due(now)) {
        temperatures_.actual = actual_.Take(now);
    }
    if (set_.Due(now)) {
        temperatures_.set = set_.Take(now);
    }
}

void MqttPublisher::PublishDiscovery(bool wasOn) {
    const HomeAssistantDiscovery discovery(options_.prefix, snapshot_.kettleName, options_.version);
    if (options_.discovery) {
        for (const MqttMessage& message : discovery.Configuration(options_.commandsAllowed)) {
            static_cast<void>(broker_.Publish(message.topic, message.payload,
                                              true)); // lost with the connection: the next one sends it again
        }
    } else if (wasOn) {
        // Removal is sent only if discovery was on before, under the same prefix, which Configure
        // has checked.
        for (const MqttMessage& message : discovery.Removal()) {
            static_cast<void>(broker_.Publish(message.topic, message.payload, true)); // as above
        }
    }
}

void MqttPublisher::Put(const std::string& topic, const std::string& payload) {
    const auto known = published_.find(topic);
    if (known != published_.end() && known->second == payload) {
        return;
    }
    // Recorded only after success, so a failed payload is tried again at the next change or timer
    // run.
    if (broker_.Publish(topic, payload, true)) {
        published_[topic] = payload;
    }
}

} // namespace maischtakt
