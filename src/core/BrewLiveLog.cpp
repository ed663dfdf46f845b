/*
 * Answers from the brew's state at each call, so nothing here needs updating.
 */
#include "core/BrewLiveLog.h"

#include "core/BrewState.h"

namespace maischtakt {

bool BrewLiveLog::Running() const { return brew_.processState == ProcessState::Running; }

const std::string& BrewLiveLog::FileName() const { return brew_.BrewLogFileName; }

} // namespace maischtakt
