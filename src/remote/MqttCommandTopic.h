#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "remote/CommandGate.h"

namespace maischtakt {

class Clock;
class MessageLog;
class RemoteCommands;
struct BrewSnapshot;

// The command topic: "OK" answers the brewer call and "Pause" pauses, as the
// window's buttons would, and only while "Bedienung über MQTT erlauben" is
// on. Anything else is ignored with one line in the message log; a flood
// passes the gate only as fast as it lets through, and a payload beyond the
// client's limit is refused unread.
class MqttCommandTopic {
public:
    // The longest payload the client hands over; a command is a word.
    static constexpr std::size_t kMaxPayloadBytes = 64;

    MqttCommandTopic(RemoteCommands& commands, const Clock& clock, MessageLog& log)
        : commands_(commands), clock_(clock), log_(log) {}

    void Allow(bool allowed) { allowed_ = allowed; }
    // The automatic-mode questions that an OK would ask are answered No:
    // from outside, no output is put on automatic.
    void Take(std::string_view payload, const BrewSnapshot& snapshot);
    void Refuse(std::size_t payloadBytes);

private:
    bool Admitted();
    void Run(std::string_view name, const BrewSnapshot& snapshot);

    RemoteCommands& commands_;
    const Clock& clock_;
    MessageLog& log_;
    CommandGate gate_;
    bool allowed_ = false;
};

} // namespace maischtakt
