#pragma once

#include <string>

#include "remote/BrewSnapshot.h"

namespace maischtakt {

// The snapshot as the web page reads it. controlAllowed: whether the page
// may offer OK, Pause and Start ("Bedienung über Web erlauben").
std::string SnapshotJson(const BrewSnapshot& snapshot, bool controlAllowed);

} // namespace maischtakt
