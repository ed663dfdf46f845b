#pragma once

#include <span>

namespace maischtakt {

// One value the program publishes under its topic prefix, and how Home
// Assistant is to show it. Empty texts are left out of its configuration.
struct MqttEntity {
    // The unique part of its ids, and its topic below the prefix.
    const char* object;
    const char* topic;
    // "sensor" or "binary_sensor".
    const char* component;
    const char* name;
    const char* deviceClass;
    const char* unit;
    const char* stateClass;
    const char* icon;
};

// Every value the program publishes, in the order a dashboard lists them.
std::span<const MqttEntity> MqttEntities();

} // namespace maischtakt
