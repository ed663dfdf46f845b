#pragma once

#include <cstdint>
#include <filesystem>

#include "maischtakt-sim/KettleFeed.h"
#include "platform/CoarseSystemClock.h"
#include "platform/FakeHttpPort.h"
#include "platform/FakeUdpPort.h"
#include "platform/RecordingSoundPort.h"
#include "platform/Scheduler.h"
#include "platform/ScriptedDialogs.h"
#include "platform/VirtualClock.h"
#include "session/HeadlessSession.h"
#include "settings/InMemoryCredentialStore.h"
#include "window/MessageLines.h"

namespace maischtakt {

// A brew session without a window, brewing on a kettle model in virtual
// time; the kettle plays the controller device.
class SimulatedBrew {
public:
    // wallClock is the local date and time at which the program starts.
    SimulatedBrew(const std::filesystem::path& installDir, const KettleParameters& kettle,
                  DateTime wallClock = kDefaultStart);
    SimulatedBrew(const SimulatedBrew&) = delete;
    SimulatedBrew& operator=(const SimulatedBrew&) = delete;

    // The program's start-up; false when it would not go on with the
    // settings it found (a damaged settings file). The brew log is written
    // only when asked for.
    bool StartProgram(bool writeBrewLog, bool keepBrewState);
    // Loads the recipe as the "  Laden    " button does; false when the
    // program found it damaged.
    bool LoadRecipe(const std::filesystem::path& recipe);
    // Presses Start after the first readings have arrived; false when the
    // process did not start.
    bool StartBrew();
    // The brewer's OK on the banner of a brewer call, and on the alarm's.
    void PressBrewerCallOk();
    void PressAlarmOk();
    void PressPause();
    // 100 ms of virtual time: every timer due on the way, then the kettle.
    void Step();
    // Milliseconds of virtual time since StartBrew.
    std::uint64_t Ms() const { return clock_.ElapsedMs() - startMs_; }
    // The simulated clock's date and time.
    DateTime Now() const { return clock_.Now(); }
    // The program's tick value when Start was pressed.
    std::uint64_t StartTickMs() const { return startMs_; }

    BrewSession& Session() { return headless_.Session(); }
    const HeadlessSession& Headless() const { return headless_; }
    // What the program asked, and the answers it will get.
    ScriptedDialogs& Dialogs() { return dialogs_; }
    const KettleModel& Kettle() const { return feed_.Kettle(); }

    static constexpr std::uint64_t kStepMs = KettleFeed::kStepMs;
    static inline const DateTime kDefaultStart = DateTime::FromCivil(2026, 1, 10, 8, 0, 0);

private:
    VirtualClock clock_;
    // The looks at the settings file on the disk: a brew of hours in
    // virtual time takes milliseconds of it.
    CoarseSystemClock diskClock_;
    Scheduler scheduler_{clock_};
    ScriptedDialogs dialogs_;
    InMemoryCredentialStore credentials_;
    FakeUdpPort udp_;
    RecordingSoundPort sound_;
    FakeHttpPort http_;
    MessageLines messages_;
    HeadlessSession headless_;
    KettleFeed feed_;
    std::uint64_t startMs_ = 0;
};

} // namespace maischtakt
