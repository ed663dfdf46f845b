#pragma once

#include <map>
#include <optional>
#include <string>

#include "remote/BrewPayloads.h"
#include "remote/BrewSnapshot.h"
#include "remote/TemperatureThrottle.h"

namespace maischtakt {

class BrokerConnection;
class Clock;
class Scheduler;
class Timer;

// What the broker hears of the brew: each value on its topic below the
// prefix, retained, whenever it changes (the temperatures throttled), the
// whole state as JSON beside them, and, with discovery on, Home Assistant's
// configuration. A new connection gets everything anew, since a broker that
// restarted has forgotten what was retained.
class MqttPublisher {
public:
    struct Options {
        // Ends with "/".
        std::string prefix;
        bool discovery = true;
        bool commandsAllowed = false;
        std::string version;

        bool operator==(const Options&) const = default;
    };
    using UtcOffset = int (*)(const DateTime&);

    MqttPublisher(BrokerConnection& broker, Scheduler& scheduler, UtcOffset utcOffset);
    MqttPublisher(const MqttPublisher&) = delete;
    MqttPublisher& operator=(const MqttPublisher&) = delete;

    // On a running connection under the same prefix, a change of discovery
    // or of the buttons goes out at once.
    void Configure(Options options);
    void Show(const BrewSnapshot& snapshot);
    // After each new connection.
    void PublishEverything();

private:
    void PublishChanges();
    void PublishTemperatures();
    void PublishDiscovery(bool wasOn);
    void Put(const std::string& topic, const std::string& payload);

    BrokerConnection& broker_;
    const Clock& clock_;
    UtcOffset utcOffset_;
    Timer& heldBack_;
    Options options_;
    BrewSnapshot snapshot_;
    TemperatureThrottle actual_;
    TemperatureThrottle set_;
    PublishedTemperatures temperatures_;
    // What the broker holds of this connection, by topic.
    std::map<std::string, std::string> published_;
};

} // namespace maischtakt
