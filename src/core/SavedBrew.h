#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/BrewState.h"
#include "platform/DateTime.h"

namespace maischtakt {

// What a brew needs to go on after the program was killed or the power
// failed: the rest table with its run-time columns and the sequencer's
// position in it. Holding time is kept as the part already done, because the
// tick values of the program that wrote it mean nothing to the next one.
struct SavedBrew {
    DateTime written;
    std::string RecipeName;
    std::string BrewLogFileName; // empty when the run wrote no brew log
    bool paused = false;
    std::int32_t CurrentRest = 1;
    bool RestTimerRunning = false;
    // Holding time of CurrentRest counted so far, pauses left out, ms.
    // While it waits: what it held beyond "Dauer" minus "Restzeit", which a
    // rest waiting again for its temperature after a restart carries.
    std::int64_t holdingDoneMs = 0;
    // ms. The file holds a skip forward that waits for its tick as
    // kRestEndRequestInPauseMs added here and subtracted from holdingDoneMs.
    std::int64_t PauseTotal = 0;
    bool BrewerCallPending = false;
    std::array<bool, kExtraFunctions + 1> ExtraFunctionActive{}; // index 1..10
    // Rest rows 1..N, each with all 16 columns; the heading row is not kept.
    std::vector<std::vector<std::string>> rests;

    bool RestEndRequested() const { return PauseTotal == kRestEndRequestInPauseMs; }

    friend bool operator==(const SavedBrew&, const SavedBrew&) = default;
};

} // namespace maischtakt
