/*
 * Counts each Load, failures included, then returns the client or the reason.
 */
#include "platform/FakeMqttClientSource.h"

namespace maischtakt {

Result<MqttClientSource::Client> FakeMqttClientSource::Load() {
    ++loads;
    if (!missing.empty()) {
        return Failed{missing};
    }
    return Client{port, lookup};
}

} // namespace maischtakt
