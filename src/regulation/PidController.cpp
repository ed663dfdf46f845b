/*
 * Two clocks decide the heater's state: the timer made in the constructor moves a loop position
 * round, and each PidStep compares the output it computes with that position. The integral and the
 * last error carry over from step to step until ClearState.
 */
#include "regulation/PidController.h"

#include <string>

#include "core/BrewState.h"
#include "text/NumberText.h"
#include "platform/Scheduler.h"
#include "platform/Timer.h"
#include "regulation/RegulationDisplay.h"
#include "regulation/RegulationSettings.h"

namespace maischtakt {
namespace {

constexpr std::uint32_t kInitialLoopIntervalMs = 300;
constexpr int kLastLoopPosition = 100;
// Fixed factors of the integral and derivative terms for the 100 ms step.
constexpr long double kIntegralFactor = 5;
constexpr long double kDerivativeDivisor = 5;
// 5 s of minimum on- and off-time, as percent-seconds of a period.
constexpr long double kMinimumSwitchPercentSeconds = 500;

} // namespace

PidController::PidController(BrewState& brew, RegulationDisplay& display, const RegulationSettings& settings,
                             Scheduler& scheduler)
    : brew_(brew), display_(display), settings_(settings),
      pidTick_(scheduler.AddTimer("PidTick", kInitialLoopIntervalMs, true, [this] { OnPidTick(); })) {}

void PidController::OnPidTick() { loopPosition_ = loopPosition_ >= kLastLoopPosition ? 0 : loopPosition_ + 1; }

long double PidController::ComputeOutput(const RegulationSettings::Values& settings, long double error) {
    // Marks the sums as moved, or the next ClearState would skip them.
    stateCleared_ = false;
    integral_ += error;
    long double output = settings.kp * error + settings.ki * kIntegralFactor * integral_ +
                         settings.kd * (error - previousError_) / kDerivativeDivisor;
    previousError_ = error;
    // With a period of 20 s this is 25 %: 75 and above become 100, while 25 and below, negatives
    // included, become 0.
    const long double minimum = kMinimumSwitchPercentSeconds / settings.periodSeconds;
    if (output >= 100 - minimum) {
        output = 100;
    }
    if (output <= minimum) {
        output = 0;
    }
    return output;
}

int PidController::PidStep() {
    const RegulationSettings::Values& settings = settings_.Current();
    // A hundredth of the period in ms: 20 s gives 200 ms a position.
    pidTick_.SetInterval(static_cast<std::uint32_t>(settings.periodSeconds) * 10u);
    const long double set = brew_.SetTemperature;
    const long double actual = brew_.ActualTemperature;
    int heater = 1;
    output_ = 0;
    // Below the dead band the heater stays on, output_ reads 0 and no error piles up.
    if (DecimalLess(actual, set - settings.deadBand)) {
        ClearState();
    } else {
        output_ = ComputeOutput(settings, set - actual);
        // An output of 30 heats at positions 71 to 100, an output of 0 at none.
        heater = loopPosition_ > kLastLoopPosition - output_ ? 1 : 0;
    }
    ShowDebugLine();
    return heater;
}

void PidController::ShowDebugLine() {
    // Compared after rounding, so a change that leaves the rounded percent alone is not shown.
    const std::pair<int, std::int64_t> shown{loopPosition_, RoundToInteger(static_cast<double>(output_))};
    if (shownDebug_ == shown) {
        return;
    }
    shownDebug_ = shown;
    display_.ShowPidState(shown.first, shown.second);
}

} // namespace maischtakt
