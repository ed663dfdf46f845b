#pragma once

#include <string>

#include "platform/DateTime.h"

namespace maischtakt {

// A local time as ISO 8601 with its zone, "2026-01-10T10:15:00+01:00", as
// Home Assistant takes a timestamp.
std::string IsoLocalTime(const DateTime& local, int utcOffsetMinutes);

} // namespace maischtakt
