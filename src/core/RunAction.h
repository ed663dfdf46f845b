#pragma once

#include <cstddef>

namespace maischtakt {

// What the brewer may do to the process at a given moment; a remote
// command obeys the same rules as the window.
enum class RunAction {
    Start,
    Pause,
    Stop,
    // Skip back and forward, one minute more or less for the current rest.
    MoveInSchedule,
    LoadRecipe,
    TimedStart,
    ChooseExtraFunctions,
    // Refresh the chart of the brew log being written, once or cyclically.
    RefreshBrewLogChart,
};

inline constexpr std::size_t kRunActionCount = 8;

} // namespace maischtakt
