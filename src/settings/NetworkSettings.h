#pragma once

#include <string>

namespace maischtakt {

// The web view as the page "Netzwerk" sets it (Setup/Netzwerk.txt).
struct WebViewSettings {
    bool enabled = false;
    int port = 8080;
    bool allowControl = false;
    // An address of this machine to listen on; empty: all of them.
    std::string listenAddress;
    // 128 bits as 32 lower-case hex digits, kept like the passwords; empty
    // until the view is first switched on.
    std::string accessKey;

    bool operator==(const WebViewSettings&) const = default;
};

// The MQTT client as the page "Netzwerk" sets it.
struct MqttSettings {
    bool enabled = false;
    std::string host;
    int port = 1883;
    std::string user;
    // Kept like the other passwords, never written to Netzwerk.txt in the clear.
    std::string password;
    // Ends with "/": "maischtakt/" + the kettle name, lower case, blanks as "-".
    std::string topicPrefix;
    bool discovery = true;
    bool allowCommands = false;

    bool operator==(const MqttSettings&) const = default;
};

struct NetworkSettings {
    WebViewSettings web;
    MqttSettings mqtt;

    bool operator==(const NetworkSettings&) const = default;
};

} // namespace maischtakt
