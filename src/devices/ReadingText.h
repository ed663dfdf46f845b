#pragma once

#include <string>
#include <string_view>

namespace maischtakt {

class DateTime;

// What the temperature readings of both device kinds share: the time stamp
// of their log lines, the received text made safe for the log, and the
// plausibility of a reading against the one before it.

// The date as "dd mm yyyy", then the time as "hh:nn:ss".
std::string LogTimestamp(const DateTime& now);
// A control character or a byte outside ASCII becomes "?", so stray bytes
// cannot break the log's lines.
std::string Printable(std::string_view field);
// Below 0 °C, from 110 °C on, or more than 5 K away from the last reading.
bool IsImplausibleReading(long double celsius, long double diffKelvin);

} // namespace maischtakt
