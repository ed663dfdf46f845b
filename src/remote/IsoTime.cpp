/*
 * Formats a local time and its zone offset as one text.
 */
#include "remote/IsoTime.h"

#include <cstdio>
#include <cstdlib>

namespace maischtakt {

std::string IsoLocalTime(const DateTime& local, int utcOffsetMinutes) {
    // The sign is printed separately: -90 gives '-', 90 / 60 = 1 and 90 % 60 = 30, so "-01:30".
    const int offset = std::abs(utcOffsetMinutes);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", local.Year(), local.Month(),
                  local.Day(), local.Hour(), local.Minute(), local.Second(), utcOffsetMinutes < 0 ? '-' : '+',
                  offset / 60, offset % 60);
    return text;
}

} // namespace maischtakt
