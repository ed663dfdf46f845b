#pragma once

#include <string>
#include <vector>

#include "remote/MqttMessage.h"

namespace maischtakt {

// The configuration messages by which Home Assistant finds the kettle:
// homeassistant/<component>/<node>/<object>/config, retained, one device
// with a sensor or binary sensor for every value the program publishes, each
// with a unique id, its unit and device class and the availability topic,
// and, while commands are allowed, the buttons "OK" and "Pause". An empty
// retained payload removes an entity, so a button goes when commands are no
// longer allowed, and everything goes when discovery is switched off.
class HomeAssistantDiscovery {
public:
    static constexpr const char* kDiscoveryPrefix = "homeassistant/";

    // prefix ends with "/" ("maischtakt/sudhaus/"); kettleName is shown as
    // the device's name.
    HomeAssistantDiscovery(std::string prefix, std::string kettleName, std::string version);

    std::vector<MqttMessage> Configuration(bool commandsAllowed) const;
    // Empty payloads for every configuration topic.
    std::vector<MqttMessage> Removal() const;

    // The node id of the configuration topics.
    const std::string& Node() const { return node_; }

private:
    std::string ConfigTopic(const std::string& component, const std::string& object) const;

    std::string prefix_;
    std::string kettleName_;
    std::string version_;
    std::string node_;
};

} // namespace maischtakt
