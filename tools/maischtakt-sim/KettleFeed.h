#pragma once

#include <cstdint>

#include "platform/KettleModel.h"

namespace maischtakt {

class BrewSession;
class VirtualClock;
class Scheduler;

// The kettle model playing the controller device of a brew session in
// virtual time: it reads the outputs the session decided and sends the
// probe's temperature once a second, feeding the sensor watchdog as a device
// link does.
class KettleFeed {
public:
    KettleFeed(const KettleParameters& kettle, VirtualClock& clock, Scheduler& scheduler)
        : kettle_(kettle), clock_(clock), scheduler_(scheduler) {}

    // The readings that arrive, and the send ticks that take them over,
    // before the brewer presses Start.
    void WarmUp(BrewSession& session);
    // kStepMs of virtual time, every timer due on the way, then the kettle.
    // A reading goes out on each whole second since startMs, the clock's
    // elapsed milliseconds when Start was pressed.
    void Step(BrewSession& session, std::uint64_t startMs);

    const KettleModel& Kettle() const { return kettle_; }

    static constexpr std::uint64_t kStepMs = 100;

private:
    void SendReading(BrewSession& session);

    KettleModel kettle_;
    VirtualClock& clock_;
    Scheduler& scheduler_;
};

} // namespace maischtakt
