#include "maischtakt-sim/KettleFeed.h"

#include "platform/Scheduler.h"
#include "platform/Timer.h"
#include "platform/VirtualClock.h"
#include "session/BrewSession.h"

namespace maischtakt {
namespace {

constexpr std::uint64_t kReadingIntervalMs = 1000;
// Readings arrive and the send tick takes them over before Start is pressed.
constexpr std::uint64_t kWarmUpMs = 2000;

bool On(const BrewState& brew, OutputChannel channel) { return brew.Outputs[static_cast<std::size_t>(channel)] != 0; }

} // namespace

void KettleFeed::SendReading(BrewSession& session) {
    BrewState& brew = session.Brew();
    session.KettleThermometer().TakeReading(static_cast<long double>(kettle_.Reading()));
    // Every reading of the model is usable: as after the device link's
    // stop and start, the watchdog's minute begins anew while the process
    // runs under supervision, and the watchdog is off otherwise.
    Timer& watchdog = session.SensorWatchdog();
    if (session.Settings().Checked(Setting::SuperviseSensor) && brew.processState == ProcessState::Running) {
        watchdog.Restart();
    } else {
        watchdog.SetEnabled(false);
    }
}

void KettleFeed::WarmUp(BrewSession& session) {
    for (std::uint64_t ms = 0; ms < kWarmUpMs; ms += kReadingIntervalMs) {
        SendReading(session);
        scheduler_.RunFor(clock_, kReadingIntervalMs);
    }
}

void KettleFeed::Step(BrewSession& session, std::uint64_t startMs) {
    scheduler_.RunFor(clock_, kStepMs);
    const BrewState& brew = session.Brew();
    kettle_.Step(static_cast<double>(kStepMs) / 1000.0, On(brew, OutputChannel::Heater),
                 On(brew, OutputChannel::Cooling));
    if ((clock_.ElapsedMs() - startMs) % kReadingIntervalMs == 0) {
        SendReading(session);
    }
}

} // namespace maischtakt
