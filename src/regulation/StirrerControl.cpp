/*
 * Decides whether the stirrer is wanted and with which on and off times, from the current rest's
 * cells and, where set so, from the heater's demand. DecideStirrer picks one of three modes, and
 * each leaves its outcome in demand_, onTicks_ and offTicks_, which DriveStirrer hands to the
 * pulse train. The two modes coupled to the heater share the delay counters of StepDelays, which
 * count calls and not time, so DecideStirrer has to come once per tick.
 */
#include "regulation/StirrerControl.h"

#include "core/BrewState.h"
#include "text/NumberText.h"
#include "core/RestTable.h"
#include "regulation/RegulationSettings.h"

namespace maischtakt {
namespace {

constexpr std::int64_t kTicksPerSecond = 10;
// Outlives every call, so RestCell can return a reference to it.
const std::string kEmpty;

} // namespace

const std::string& StirrerControl::RestCell(int column) const {
    const int row = brew_.CurrentRest;
    if (row < 1 || row >= table_.RowCount() || column >= table_.ColumnCount()) {
        return kEmpty;
    }
    return table_.Cell(row, column);
}

const StirrerControl::RestStirring& StirrerControl::CurrentRestStirring() {
    // Both are compared: the revision alone would miss the step to the next rest, the row alone an
    // edited cell.
    if (!restStirring_ || restStirring_->row != brew_.CurrentRest || restStirring_->revision != table_.Revision())
        [[unlikely]] {
        ReadRestStirring();
    }
    return *restStirring_;
}

void StirrerControl::ReadRestStirring() {
    const std::string& stirrer = RestCell(RestTable::Stirrer);
    const std::string& offTime = RestCell(RestTable::StirrerOff);
    // Only exactly "Ja" sets stirrerOn; any other text counts as filled in but off.
    restStirring_ = RestStirring{brew_.CurrentRest,
                                 table_.Revision(),
                                 stirrer.empty(),
                                 stirrer == "Ja",
                                 offTime.empty(),
                                 RestCell(RestTable::StartTime).empty(),
                                 ParseInteger(RestCell(RestTable::StirrerOn)),
                                 ParseInteger(offTime)};
}

void StirrerControl::ReadRestPulseTimes(const RestStirring& rest) {
    if (rest.onSeconds) {
        // The factor is 64 bits wide, so no 32-bit cell value overflows; 30 s give 300 ticks.
        onTicks_ = kTicksPerSecond * *rest.onSeconds;
    }
    if (rest.offSeconds) {
        offTicks_ = kTicksPerSecond * *rest.offSeconds;
    }
}

void StirrerControl::RunContinuously() {
    onTicks_ = kContinuousTicks;
    offTicks_ = 0;
}

void StirrerControl::DecideStirrer(bool heatDemand) {
    const RestStirring& rest = CurrentRestStirring();
    const RegulationSettings::Values& settings = settings_.Current();
    // With both couplings set, pulsing around heating wins.
    if (settings.stirrerPulsedWithHeater) {
        PulseWithHeater(rest, heatDemand);
    } else if (settings.stirrerOnWithHeater) {
        RunWithHeaterElsePulse(rest, heatDemand);
    } else {
        FollowRest(rest, settings.stirrerOnWhileHeatingUp && rest.startTimeEmpty);
    }
}

StirrerControl::CouplingPhase StirrerControl::StepDelays(bool heatDemand) {
    const int onDelay = brew_.StirrerOnDelay;
    const int offDelay = brew_.StirrerOffDelay;
    // With an on-delay of 3, three calls with demand return OnDelay and take the counter from 0 to
    // 3, and the fourth returns Heating. Each branch clears the opposite counter, so the next turn
    // of the demand counts its delay from the start.
    if (heatDemand && onDelayCounter_ < onDelay) {
        ++onDelayCounter_;
        offDelayCounter_ = 0;
        return CouplingPhase::OnDelay;
    }
    if (heatDemand && onDelayCounter_ == onDelay) {
        offDelayCounter_ = 0;
        return CouplingPhase::Heating;
    }
    if (!heatDemand && offDelayCounter_ < offDelay) {
        ++offDelayCounter_;
        onDelayCounter_ = 0;
        return CouplingPhase::OffDelay;
    }
    if (!heatDemand && offDelayCounter_ == offDelay) {
        onDelayCounter_ = 0;
        return CouplingPhase::Idle;
    }
    return CouplingPhase::Beyond;
}

// Pulses from the on-delay after heat demand begins until the off-delay
// after it ends; off otherwise. A rest without stirring changes nothing.
void StirrerControl::PulseWithHeater(const RestStirring& rest, bool heatDemand) {
    if (!rest.stirrerOn) {
        return;
    }
    ReadRestPulseTimes(rest);
    const CouplingPhase phase = StepDelays(heatDemand);
    demand_ = phase == CouplingPhase::Heating || phase == CouplingPhase::OffDelay;
}

// Off during the on-delay, running while heating and through the off-delay,
// pulsing with the rest's times otherwise.
void StirrerControl::RunWithHeaterElsePulse(const RestStirring& rest, bool heatDemand) {
    if (!rest.stirrerOn) {
        return;
    }
    ReadRestPulseTimes(rest);
    const CouplingPhase phase = StepDelays(heatDemand);
    demand_ = phase == CouplingPhase::Heating || phase == CouplingPhase::OffDelay || phase == CouplingPhase::Idle;
    // Has to follow ReadRestPulseTimes, whose times it overrides; in the Idle phase those of the
    // rest stand.
    if (phase == CouplingPhase::Heating || phase == CouplingPhase::OffDelay) {
        RunContinuously();
    }
}

// Without coupling the stirrer follows the rest's cells; while heating up
// to a rest it may run continuously instead of pulsing.
void StirrerControl::FollowRest(const RestStirring& rest, bool continuous) {
    // An off time of "0" is not empty and lets the stirrer run; an empty cell keeps it off even
    // with "Ja".
    if (rest.stirrerEmpty || rest.offTimeEmpty) {
        demand_ = false;
        return;
    }
    if (continuous) {
        RunContinuously();
    } else {
        ReadRestPulseTimes(rest);
    }
    demand_ = rest.stirrerOn;
}

} // namespace maischtakt
