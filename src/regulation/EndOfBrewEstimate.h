#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/BrewState.h"
#include "platform/DateTime.h"
#include "platform/Result.h"
#include "regulation/BrewEstimate.h"
#include "regulation/KettleProfileStore.h"

namespace maischtakt {

class RestTable;
class RegulationSettings;
class HeaterControl;
class Clock;
class InstallDir;
class MessageLog;

// The end-of-brew estimate as it follows the brew: each new brew starts from
// the kettle profile of the installation, every sequencer tick of a running
// process is observed, and a click that moved the brew on lays the schedule
// out again from that moment. While no process runs nothing is estimated.
// What a brew teaches goes into the profile at its end, and at most once a
// minute into the file while it runs, so a crash loses a minute of it.
class EndOfBrewEstimate {
public:
    struct Ports {
        const Clock& clock;
        const InstallDir& installDir;
        MessageLog& messages;
    };

    EndOfBrewEstimate(const RestTable& table, const BrewState& brew, const RegulationSettings& settings,
                      const HeaterControl& heater, Ports ports)
        : brew_(brew), heater_(heater), clock_(ports.clock), estimate_(table, brew, settings),
          profile_(ports.installDir, ports.messages) {}

    // At start-up, once the installation folder is settled.
    void LoadKettleProfile();
    // After each sequencer tick.
    void ProcessTick();
    // After a click that may have moved the brew on (the OK of a brewer
    // call, a skip, +1/-1): nothing estimated before it stands.
    void BrewMovedOn();
    // Whether the estimate has followed the running process since its start.
    bool Following() const {
        return brew_.processState == ProcessState::Running && previousState_ == ProcessState::Running;
    }

    // Whether earlier brews left a kettle profile.
    bool HasKettleProfile() const { return profile_.HasProfile(); }
    // Removes Setup/Kessel.txt, and from the estimate what it had from it; a
    // running brew goes on from its own readings alone.
    Result<void> ForgetKettleProfile();
    // When to press Start, with the water at waterC now, for the first rest
    // (mash-in) to begin at mashInAt; none without a profile or where the
    // first rest cannot be foreseen. Asked again as the reading changes.
    std::optional<DateTime> SwitchOnTime(DateTime mashInAt, double waterC);
    // The estimated course of the rest of the schedule, as tick values and °C.
    std::vector<BrewEstimate::CoursePoint> EstimatedCourse() const { return estimate_.Course(); }

    const BrewEstimate& Estimate() const { return estimate_; }

private:
    // Minutes of readings a brew's profile rests on.
    static double LearnedMinutes(const KettleProfile& learned);
    // The brew as the profile names it while it runs: its brew log's file
    // name, or kBrewWithoutLog.
    std::string BrewName() const;
    // The installation's profile with a brew that learned this added; for a
    // resumed brew, added to the share it wrote before it was interrupted.
    KettleProfile ProfileWith(KettleProfile learned) const;
    void SaveProgress(std::int64_t nowMs);
    void EndBrew();

    // The profile file is written at most this often while a brew runs.
    static constexpr std::int64_t kSaveEveryMs = 60'000;
    // Halvings of the wait until the switch-on: a day to some seconds.
    static constexpr int kSwitchOnRounds = 20;
    // A brew that taught less than this counts as none.
    static constexpr double kLeastLearnedMinutes = 1.0;
    static constexpr std::string_view kBrewWithoutLog = "ohne Brauprotokoll";

    const BrewState& brew_;
    const HeaterControl& heater_;
    const Clock& clock_;
    BrewEstimate estimate_;
    KettleProfileStore profile_;
    ProcessState previousState_ = ProcessState::Stopped;
    std::int64_t savedAtMs_ = 0;
    // What the brew had learned at the last write during it.
    KettleProfile savedLearned_;
    // The running brew was resumed after a kill, and the profile loaded at
    // start-up already holds what it learned before: it counts as no new brew.
    bool resumedBrew_ = false;
};

} // namespace maischtakt
