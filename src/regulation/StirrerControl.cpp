#include "regulation/StirrerControl.h"

#include "core/BrewState.h"
#include "text/NumberText.h"
#include "core/RestTable.h"
#include "regulation/RegulationSettings.h"

namespace maischtakt {
namespace {

constexpr std::int64_t kTicksPerSecond = 10;
const std::string kEmpty;

} // namespace

const std::string& StirrerControl::RestCell(int column) const {
    const int row = brew_.CurrentRest;
    if (row < 1 || row >= table_.RowCount() || column >= table_.ColumnCount()) {
        return kEmpty;
    }
    return table_.Cell(row, column);
}

bool StirrerControl::StirrerEnabledForRest() const { return RestCell(RestTable::Stirrer) == "Ja"; }

void StirrerControl::ReadRestPulseTimes() {
    const int row = brew_.CurrentRest;
    if (!restPulseTimes_ || restPulseTimes_->row != row || restPulseTimes_->revision != table_.Revision()) {
        restPulseTimes_ = RestPulseTimes{row, table_.Revision(), ParseInteger(RestCell(RestTable::StirrerOn)),
                                         ParseInteger(RestCell(RestTable::StirrerOff))};
    }
    if (const auto on = restPulseTimes_->onSeconds) {
        onTicks_ = kTicksPerSecond * *on;
    }
    if (const auto off = restPulseTimes_->offSeconds) {
        offTicks_ = kTicksPerSecond * *off;
    }
}

void StirrerControl::RunContinuously() {
    onTicks_ = kContinuousTicks;
    offTicks_ = 0;
}

void StirrerControl::DecideStirrer(bool heatDemand) {
    if (settings_.StirrerPulsedWithHeater()) {
        PulseWithHeater(heatDemand);
    } else if (settings_.StirrerOnWithHeater()) {
        RunWithHeaterElsePulse(heatDemand);
    } else if (settings_.StirrerOnWhileHeatingUp() && RestCell(RestTable::StartTime).empty()) {
        FollowRest(true);
    } else {
        FollowRest(false);
    }
}

StirrerControl::CouplingPhase StirrerControl::StepDelays(bool heatDemand) {
    const int onDelay = brew_.StirrerOnDelay;
    const int offDelay = brew_.StirrerOffDelay;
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
void StirrerControl::PulseWithHeater(bool heatDemand) {
    if (!StirrerEnabledForRest()) {
        return;
    }
    ReadRestPulseTimes();
    const CouplingPhase phase = StepDelays(heatDemand);
    demand_ = phase == CouplingPhase::Heating || phase == CouplingPhase::OffDelay;
}

// Off during the on-delay, running while heating and through the off-delay,
// pulsing with the rest's times otherwise.
void StirrerControl::RunWithHeaterElsePulse(bool heatDemand) {
    if (!StirrerEnabledForRest()) {
        return;
    }
    ReadRestPulseTimes();
    const CouplingPhase phase = StepDelays(heatDemand);
    demand_ = phase == CouplingPhase::Heating || phase == CouplingPhase::OffDelay || phase == CouplingPhase::Idle;
    if (phase == CouplingPhase::Heating || phase == CouplingPhase::OffDelay) {
        RunContinuously();
    }
}

// Without coupling the stirrer follows the rest's cells; while heating up
// to a rest it may run continuously instead of pulsing.
void StirrerControl::FollowRest(bool continuous) {
    const std::string& stirrer = RestCell(RestTable::Stirrer);
    if (stirrer.empty() || RestCell(RestTable::StirrerOff).empty()) {
        demand_ = false;
        return;
    }
    if (continuous) {
        RunContinuously();
    } else {
        ReadRestPulseTimes();
    }
    demand_ = stirrer == "Ja";
}

void StirrerControl::DriveStirrer() {
    int& stirrer = brew_.Output(OutputChannel::Stirrer);
    stirrer = pulse_.Drive(demand_, onTicks_, offTicks_, stirrer);
}

} // namespace maischtakt
