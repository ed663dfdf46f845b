#pragma once

#include <array>
#include <string>

#include "platform/DateTime.h"

namespace maischtakt {

// One line of the brew log: the moment of the sample, the four output
// states (heater, stirrer, pump/cooling, alarm), the measured and the set
// temperature in °C.
struct BrewLogRecord {
    DateTime when;
    std::array<int, 4> outputs{};
    long double actualTemperature = 0;
    int setTemperature = 0;

    // "dd.mm.yyyy;hh:nn:ss;h;s;c;a;measured;set;" and CR LF. Date and time
    // come from the one reading in when, so midnight cannot split them.
    std::string Line() const;
};

} // namespace maischtakt
