#pragma once

#include <string>

namespace maischtakt {

// One message for the broker.
struct MqttMessage {
    std::string topic;
    std::string payload;
    bool retain = true;

    bool operator==(const MqttMessage&) const = default;
};

} // namespace maischtakt
