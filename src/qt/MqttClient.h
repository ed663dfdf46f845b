#pragma once

#include <cstddef>
#include <functional>

#include "platform/HostLookup.h"
#include "platform/MqttPort.h"

namespace maischtakt {

// The MQTT client on the window's event loop with the resolver of the
// broker's name. It lives in a library of its own, loaded when MQTT is first
// switched on, so a program that never uses MQTT loads neither libmosquitto
// nor the TLS libraries below it.
class MqttClient {
public:
    virtual ~MqttClient() = default;
    virtual MqttPort& Port() = 0;
    virtual HostLookup& Lookup() = 0;
};

// The library's one entry point: a new client, owned by the caller. Payloads
// of received messages beyond maxPayloadBytes are reported without their
// content; handled is called after the client's handlers have run for what
// the socket brought, so that the window renders what they changed.
using MakeMqttClient = MqttClient* (*)(std::size_t maxPayloadBytes, std::function<void()> handled);
inline constexpr const char* kMakeMqttClientSymbol = "maischtakt_make_mqtt_client";

} // namespace maischtakt

extern "C" maischtakt::MqttClient* maischtakt_make_mqtt_client(std::size_t maxPayloadBytes,
                                                               std::function<void()> handled);
