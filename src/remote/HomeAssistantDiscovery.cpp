/*
 * Builds the retained messages that announce the program's entities to Home Assistant. The table
 * of MqttEntities() gives the sensors and a small table here gives the buttons; both share one
 * device block and the ids made from the node. Configuration and Removal go through the same list
 * of topics, so what one announces the other can clear. The object only builds messages, and
 * sending them is left to the caller.
 */
#include "remote/HomeAssistantDiscovery.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string_view>

#include "remote/MqttEntity.h"
#include "remote/MqttTopics.h"

namespace maischtakt {

namespace {

struct Button {
    const char* object;
    const char* name;
    const char* payload;
    const char* icon;
};

// Each payload must match, letter for letter, a word that MqttCommandTopic accepts.
constexpr std::array kButtons{
    Button{"ok", "OK", "OK", "mdi:check"},
    Button{"pause", "Pause", "Pause", "mdi:pause"},
};

// Leaves the key out entirely for an empty text, so the configuration carries no blank unit or
// device class.
void PutIfSet(nlohmann::json& config, const char* key, std::string_view value) {
    if (!value.empty()) {
        config[key] = value;
    }
}

} // namespace

// node_ is computed from the member prefix_, not from the parameter, which has been moved from by
// then. This relies on prefix_ being declared before node_ in the class.
HomeAssistantDiscovery::HomeAssistantDiscovery(std::string prefix, std::string kettleName, std::string version)
    : prefix_(std::move(prefix)), kettleName_(std::move(kettleName)), version_(std::move(version)),
      node_(MqttTopics(prefix_).Node()) {}

std::vector<MqttMessage> HomeAssistantDiscovery::Configuration(bool commandsAllowed) const {
    const MqttTopics topics(prefix_);
    nlohmann::json device = {
        {"identifiers", {node_}},
        {"name", kettleName_.empty() ? std::string("Maischtakt") : "Maischtakt " + kettleName_},
        {"manufacturer", "Maischtakt"},
        {"model", "Maischtakt"},
        {"sw_version", version_},
    };
    // The fields every entity needs. With the prefix "maischtakt/sudhaus/" the object "ok" gets
    // the unique id "maischtakt_sudhaus_ok".
    const auto common = [&](const std::string& object, const char* name) {
        return nlohmann::json{
            {"name", name},
            {"unique_id", node_ + "_" + object},
            {"object_id", node_ + "_" + object},
            {"availability_topic", topics.Status()},
            {"device", device},
        };
    };
    std::vector<MqttMessage> messages;
    for (const MqttEntity& entity : MqttEntities()) {
        nlohmann::json config = common(entity.object, entity.name);
        config["state_topic"] = prefix_ + entity.topic;
        PutIfSet(config, "device_class", entity.deviceClass);
        PutIfSet(config, "unit_of_measurement", entity.unit);
        PutIfSet(config, "state_class", entity.stateClass);
        PutIfSet(config, "icon", entity.icon);
        // Compared as a string_view, since == on two const char* would compare addresses.
        if (std::string_view(entity.object) == "prozess") {
            // The whole state as the process sensor's attributes.
            config["json_attributes_topic"] = topics.State();
        }
        messages.push_back({ConfigTopic(entity.component, entity.object), config.dump(), true});
    }
    // A button that is not allowed still gets its message, with an empty payload, which clears a
    // configuration retained earlier.
    for (const Button& button : kButtons) {
        std::string payload;
        if (commandsAllowed) {
            nlohmann::json config = common(button.object, button.name);
            config["command_topic"] = topics.Command();
            config["payload_press"] = button.payload;
            config["icon"] = button.icon;
            payload = config.dump();
        }
        messages.push_back({ConfigTopic("button", button.object), payload, true});
    }
    return messages;
}

std::vector<MqttMessage> HomeAssistantDiscovery::Removal() const {
    // Only the topics matter here: the buttons come out empty already and the sensors' payloads
    // are cleared below.
    std::vector<MqttMessage> messages = Configuration(false);
    for (MqttMessage& message : messages) {
        message.payload.clear();
    }
    return messages;
}

std::string HomeAssistantDiscovery::ConfigTopic(const std::string& component, const std::string& object) const {
    return std::string(kDiscoveryPrefix) + component + "/" + node_ + "/" + object + "/config";
}

} // namespace maischtakt
