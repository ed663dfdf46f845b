#pragma once

#include <optional>
#include <string>

#include "core/BrewState.h"
#include "core/RunAction.h"

namespace maischtakt {

// How the process shows itself to the brewer: the window around it turns
// these into its controls.
class RunDisplay {
public:
    virtual ~RunDisplay() = default;

    virtual void ShowAllowed(RunAction action, bool allowed) = 0;
    // The task-bar text: brew name, temperature and process state.
    virtual void ShowApplicationTitle(const std::string& title) = 0;
    virtual void ShowProcessState(ProcessState state) = 0;

    // The edit layout shows the rest editor above the grid, the run layout
    // lets the grid grow over it. tableRows counts the header row too.
    virtual void ShowEditLayout(int tableRows) = 0;
    virtual void ShowRunLayout() = 0;
    virtual void HideRestHints() = 0;
    // A locked schedule keeps its selection on the current rest and offers
    // no context menu.
    virtual void LockSchedule(bool locked) = 0;

    // In whole degrees, as the rest's temperature cell reads.
    virtual void ShowSetTemperature(const std::string& degrees) = 0;
    virtual void ShowNoSetTemperature() = 0;
    virtual void ShowSetTemperatureArrows(bool shown) = 0;
    virtual void MoveSetTemperatureArrows(int degrees) = 0;

    // No text: the banner keeps the one it showed last.
    virtual void ShowBrewerCall(std::optional<std::string> text) = 0;
    virtual void HideBrewerCall() = 0;
    virtual void HideAlarm() = 0;
    virtual void HideTimedStartCountdown() = 0;
    virtual void ShowBrewLogAutoUpdateOff() = 0;
};

} // namespace maischtakt
