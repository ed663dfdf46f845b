#include "regulation/EndOfBrewEstimate.h"

#include "platform/Clock.h"
#include "regulation/HeaterControl.h"

namespace maischtakt {

void EndOfBrewEstimate::ProcessTick() {
    const ProcessState state = brew_.processState;
    if (state != ProcessState::Running) {
        previousState_ = state;
        return;
    }
    if (previousState_ == ProcessState::Stopped) {
        estimate_.Begin();
    }
    previousState_ = state;
    estimate_.Observe(clock_.TickMs(), heater_.HeatDemand());
}

void EndOfBrewEstimate::BrewMovedOn() {
    // Only a run the estimate has followed since its start has anything to lay out.
    if (!Following()) {
        return;
    }
    estimate_.Relayout(clock_.TickMs(), heater_.HeatDemand());
}

} // namespace maischtakt
