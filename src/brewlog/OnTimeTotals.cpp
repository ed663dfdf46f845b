#include "brewlog/OnTimeTotals.h"

#include "platform/DateTime.h"

namespace maischtakt {

std::string FormatDuration(std::int64_t ms) {
    return DateTime::FromMilliseconds(ms).FormatTime();
}

std::string OnTimeTotals::Text() const {
    return "Einschaltzeiten (hh:mm:ss):\r"
           "\r"
           "Heizung: \t\t" + FormatDuration(outputs[0]) + "\r"
           "Rührwerk: \t\t" + FormatDuration(outputs[1]) + "\r"
           "Kühlung: \t\t" + FormatDuration(outputs[2]) + "\r"
           "Alarm:      \t\t" + FormatDuration(outputs[3]) + "\r"
           "\r"
           "Gesamt:     \t\t" + FormatDuration(whole);
}

} // namespace maischtakt
