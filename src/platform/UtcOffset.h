#pragma once

#include "platform/DateTime.h"

namespace maischtakt {

// How far this machine's local time at local is ahead of UTC, in minutes
// (60 in a German winter, 120 in summer), for times that leave the program
// with their zone.
int UtcOffsetMinutesAt(const DateTime& local);

} // namespace maischtakt
