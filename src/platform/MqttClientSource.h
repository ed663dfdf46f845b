#pragma once

#include "platform/HostLookup.h"
#include "platform/MqttPort.h"
#include "platform/Result.h"

namespace maischtakt {

// Where the program's MQTT client and the resolver of its broker's name come
// from. They live in a library of their own, loaded when MQTT is first
// switched on, so that a program that never uses MQTT never loads the MQTT
// library and the TLS libraries below it.
class MqttClientSource {
public:
    struct Client {
        MqttPort& port;
        HostLookup& lookup;
    };

    virtual ~MqttClientSource() = default;
    // The same client at every call once it is there; fails, with the
    // reason in German, while it cannot be had.
    virtual Result<Client> Load() = 0;
};

} // namespace maischtakt
