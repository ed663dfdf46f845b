#pragma once

#include <string>

namespace maischtakt {

// The program's own topics below its prefix ("maischtakt/sudhaus/"); the
// values' topics are those of MqttEntities().
class MqttTopics {
public:
    explicit MqttTopics(std::string prefix) : prefix_(std::move(prefix)) {}

    // "online" or "offline", retained; the connection's last will.
    std::string Status() const { return prefix_ + "status"; }
    // Everything in one JSON object, retained.
    std::string State() const { return prefix_ + "zustand"; }
    // "OK" answers a brewer call, "Pause" pauses; nothing else is taken.
    std::string Command() const { return prefix_ + "befehl"; }
    std::string Of(const char* entityTopic) const { return prefix_ + entityTopic; }
    // The prefix as one id, for Home Assistant's node and the client id:
    // every character but letters, digits and "-" as "_", none at the end
    // ("maischtakt/kessel-1/" -> "maischtakt_kessel-1").
    std::string Node() const;

private:
    std::string prefix_;
};

} // namespace maischtakt
