#pragma once

#include "core/ProcessEnvironment.h"

namespace maischtakt {

// What a brew session asks of the window around it, besides what the
// process asks and what the displays show: the moments at which the
// window's own objects follow the brew.
class SessionWindow : public ProcessEnvironment {
public:
    // After each sequencer tick, every 500 ms.
    virtual void ProcessTicked() = 0;
    // At the start of each send tick, once a second, before the outputs are
    // decided: what came in meanwhile is taken in first.
    virtual void BeforeOutputsDecided() = 0;
    // Then the reading as it stands now.
    virtual void ShowActualTemperature() = 0;
    // In the send tick, once the manual overrides have been applied.
    virtual void ShowOutputImages() = 0;
    // The live log view, every 30 s while AutoUpdate is on.
    virtual void OnLogUpdateTick() = 0;
    // Once a second while a timed start is armed.
    virtual void TimedStartTick() = 0;
    // The brew's recipe name changed: a recipe was loaded or a brew resumed.
    virtual void ShowRecipeName() = 0;
};

} // namespace maischtakt
