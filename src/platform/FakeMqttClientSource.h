#pragma once

#include <cstddef>
#include <string>

#include "platform/FakeHostLookup.h"
#include "platform/FakeMqttPort.h"
#include "platform/MqttClientSource.h"

namespace maischtakt {

// The MQTT client in memory for tests, or, while missing holds a reason,
// a client whose library cannot be loaded.
class FakeMqttClientSource : public MqttClientSource {
public:
    Result<Client> Load() override;

    FakeMqttPort port;
    FakeHostLookup lookup;
    std::string missing;
    std::size_t loads = 0;
};

} // namespace maischtakt
