/*
 * Checks the retained MQTT messages that announce sensors, binary sensors and buttons to Home
 * Assistant. A discovery object is built from a base topic and a name, among others; Configuration
 * yields the messages, with the buttons filled in or emptied according to its argument, and
 * Removal yields those that take them back. Payloads are parsed as JSON, so a malformed one fails
 * the test by an exception.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>
#include <string>

#include "remote/HomeAssistantDiscovery.h"

namespace maischtakt {
namespace {

TEST(HomeAssistantDiscovery, EveryConfigurationIsValidJsonWithWhatHomeAssistantNeeds) {
    const HomeAssistantDiscovery discovery("maischtakt/sudhaus-1/", "Sudhaus 1", "2.02");
    // The slash inside the base topic becomes an underscore and the last one is dropped.
    EXPECT_EQ(discovery.Node(), "maischtakt_sudhaus-1");
    std::set<std::string> uniqueIds;
    std::set<std::string> devices;
    for (const MqttMessage& message : discovery.Configuration(false)) {
        SCOPED_TRACE(message.topic);
        EXPECT_TRUE(message.retain);
        ASSERT_EQ(message.topic.rfind("homeassistant/", 0), 0u);
        ASSERT_EQ(message.topic.substr(message.topic.size() - 7), "/config");
        if (message.topic.rfind("homeassistant/button/", 0) == 0) {
            // An empty retained payload makes the broker forget the stored configuration, so
            // buttons announced earlier disappear.
            EXPECT_EQ(message.payload, "") << "no buttons while commands are not allowed";
            continue;
        }
        const nlohmann::json config = nlohmann::json::parse(message.payload);
        EXPECT_EQ(config.at("availability_topic"), "maischtakt/sudhaus-1/status");
        EXPECT_EQ(config.at("state_topic").get<std::string>().rfind("maischtakt/sudhaus-1/", 0), 0u);
        EXPECT_FALSE(config.at("name").get<std::string>().empty());
        // insert reports false for an id already seen, and Home Assistant needs them unique.
        EXPECT_TRUE(uniqueIds.insert(config.at("unique_id").get<std::string>()).second);
        // The JSON objects keep their keys sorted, so equal device blocks give equal text and the
        // set stays at one entry.
        devices.insert(config.at("device").dump());
    }
    EXPECT_EQ(devices.size(), 1u) << "one device for all";
    EXPECT_EQ(nlohmann::json::parse(*devices.begin()).at("name"), "Maischtakt Sudhaus 1");
}

TEST(HomeAssistantDiscovery, TheValuesCarryTheirUnitsAndClasses) {
    const HomeAssistantDiscovery discovery("maischtakt/kessel/", "Kessel", "2.02");
    const auto config = [&](const std::string& topic) {
        for (const MqttMessage& message : discovery.Configuration(false)) {
            if (message.topic == topic) {
                return nlohmann::json::parse(message.payload);
            }
        }
        // A topic not found gives a null value, on which at() throws and so fails the test.
        return nlohmann::json();
    };
    const nlohmann::json actual = config("homeassistant/sensor/maischtakt_kessel/temperatur_ist/config");
    EXPECT_EQ(actual.at("device_class"), "temperature");
    EXPECT_EQ(actual.at("unit_of_measurement"), "°C");
    EXPECT_EQ(actual.at("state_class"), "measurement");
    EXPECT_EQ(actual.at("state_topic"), "maischtakt/kessel/temperatur/ist");
    EXPECT_EQ(config("homeassistant/binary_sensor/maischtakt_kessel/heizung/config").at("device_class"), "heat");
    EXPECT_EQ(config("homeassistant/sensor/maischtakt_kessel/fertig/config").at("device_class"), "timestamp");
    const nlohmann::json left = config("homeassistant/sensor/maischtakt_kessel/rast_restzeit/config");
    EXPECT_EQ(left.at("device_class"), "duration");
    EXPECT_EQ(left.at("unit_of_measurement"), "min");
}

TEST(HomeAssistantDiscovery, ButtonsComeWithCommandsAndEverythingGoesWithDiscovery) {
    const HomeAssistantDiscovery discovery("maischtakt/kessel/", "Kessel", "2.02");
    std::set<std::string> presses;
    for (const MqttMessage& message : discovery.Configuration(true)) {
        if (message.topic.rfind("homeassistant/button/", 0) == 0) {
            const nlohmann::json config = nlohmann::json::parse(message.payload);
            EXPECT_EQ(config.at("command_topic"), "maischtakt/kessel/befehl");
            presses.insert(config.at("payload_press").get<std::string>());
        }
    }
    EXPECT_EQ(presses, (std::set<std::string>{"OK", "Pause"}));
    const auto removal = discovery.Removal();
    // Counted against the configuration with commands, so the buttons are removed too.
    EXPECT_EQ(removal.size(), discovery.Configuration(true).size());
    for (const MqttMessage& message : removal) {
        EXPECT_TRUE(message.payload.empty() && message.retain) << message.topic;
    }
}

} // namespace
} // namespace maischtakt
