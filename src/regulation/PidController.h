#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "regulation/RegulationSettings.h"

namespace maischtakt {

struct BrewState;
class RegulationDisplay;
class Scheduler;
class Timer;

// The second regulator: full heat below the dead band, and inside it a PID
// output in percent turned into a time-proportioned on/off signal over one
// period of the PID tick's loop position, with at least 5 s on and off.
class PidController {
public:
    PidController(BrewState& brew, RegulationDisplay& display, const RegulationSettings& settings,
                  Scheduler& scheduler);
    PidController(const PidController&) = delete;
    PidController& operator=(const PidController&) = delete;

    // One 100 ms step while PID regulation heats; returns the heater state
    // and writes the debug line PidReadout.
    int PidStep();
    // Advances the loop position 0..100 and round again; runs all the time.
    void OnPidTick();
    // Heat demand has ended at the target; inline, as every tick without
    // demand clears it. The two sums are written only when a step has
    // moved them since the last clear: long double stores are slow.
    void ClearState() {
        if (!stateCleared_) {
            integral_ = 0;
            previousError_ = 0;
            stateCleared_ = true;
        }
    }

    int PidLoopPosition() const { return loopPosition_; }
    long double PidIntegral() const { return integral_; }
    long double PidPreviousError() const { return previousError_; }
    // The output of the last step in percent, after the minimum on/off clamps.
    long double PidOutput() const { return output_; }
    const Timer& PidTick() const { return pidTick_; }

private:
    long double ComputeOutput(const RegulationSettings::Values& settings, long double error);
    void ShowDebugLine();

    BrewState& brew_;
    RegulationDisplay& display_;
    const RegulationSettings& settings_;
    Timer& pidTick_;
    long double integral_ = 0;      // sum of errors in K
    long double previousError_ = 0; // K
    bool stateCleared_ = true;      // integral_ and previousError_ are 0
    long double output_ = 0;        // %
    int loopPosition_ = 0;
    // What the debug line shows: loop position and rounded output in %.
    std::optional<std::pair<int, std::int64_t>> shownDebug_;
};

} // namespace maischtakt
