#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Result.h"

namespace maischtakt {

// What a connection to an MQTT broker is opened with. The last will is
// published by the broker, retained, when the connection ends without a
// proper close (the program killed, the network gone).
struct MqttConnectOptions {
    std::string host;
    std::uint16_t port = 1883;
    std::string clientId;
    // Empty: no login.
    std::string user;
    std::string password;
    std::string willTopic;
    std::string willPayload;
    // The broker counts the connection as dead after one and a half times
    // this without a packet, in seconds.
    int keepAliveSeconds = 30;

    bool operator==(const MqttConnectOptions&) const = default;
};

// How a connection, or the attempt to open one, ended.
struct MqttDrop {
    enum class Kind {
        // The broker answered the login with "bad user name or password" or
        // "not authorised".
        LoginRefused,
        // The broker answered with another refusal (protocol, client id).
        Refused,
        // The socket closed or failed.
        Lost,
    };
    Kind kind = Kind::Lost;
    // In German, for the message log.
    std::string reason;
};

// The program's client of one MQTT broker. Nothing here blocks: Connect
// starts the attempt and its outcome arrives later, on the window's thread,
// as a call of the connected or the dropped handler. A message on a
// subscribed topic arrives as a call of the message handler; one whose
// payload is longer than the limit the client was made with arrives
// without its payload, so that its size can be reported but never kept.
class MqttPort {
public:
    struct Handlers {
        std::function<void()> connected;
        std::function<void(const MqttDrop&)> dropped;
        std::function<void(const std::string& topic, std::string_view payload)> message;
        std::function<void(const std::string& topic, std::size_t payloadBytes)> oversized;
    };

    virtual ~MqttPort() = default;

    virtual void SetHandlers(Handlers handlers) = 0;
    // Drops any earlier connection without a proper close, then starts
    // connecting. Fails at once, with the reason in German, when the
    // attempt cannot even start (address unknown, connection refused).
    virtual Result<void> Connect(const MqttConnectOptions& options) = 0;
    // Closes the connection properly, after what was published before it
    // has gone out: the broker does not publish the last will. Calls no
    // handler.
    virtual void Disconnect() = 0;
    // Drops the connection or the attempt at once, as a lost network would:
    // the broker publishes the last will. Calls no handler.
    virtual void Abort() = 0;
    // QoS 0: what is lost with a connection is published anew on the next
    // one. Fails while not connected.
    virtual Result<void> Publish(const std::string& topic, std::string_view payload, bool retain) = 0;
    virtual Result<void> Subscribe(const std::string& topic) = 0;
};

} // namespace maischtakt
