#pragma once

#include <cstddef>
#include <functional>

#include "platform/MosquittoClient.h"
#include "qt/MqttClient.h"
#include "qt/QtHostLookup.h"
#include "qt/QtMosquittoDriver.h"

namespace maischtakt {

// libmosquitto driven by the window's event loop, and Qt's resolver for the
// broker's name.
class QtMqttClient : public MqttClient {
public:
    QtMqttClient(std::size_t maxPayloadBytes, std::function<void()> handled);

    MqttPort& Port() override { return mosquitto_; }
    HostLookup& Lookup() override { return lookup_; }

private:
    MosquittoClient mosquitto_;
    QtMosquittoDriver driver_;
    QtHostLookup lookup_;
};

} // namespace maischtakt
