/*
 * Builds the text line of one log sample, fields parted by semicolons; an output counts as on only
 * when its state is positive.
 */
#include "brewlog/BrewLogRecord.h"

#include "text/GeneralNumber.h"

namespace maischtakt {

std::string BrewLogRecord::Line() const {
    std::string line = when.FormatDate() + ";" + when.FormatTime() + ";";
    for (int state : outputs) {
        line += state > 0 ? "1;" : "0;";
    }
    return line + FormatGeneral(actualTemperature) + ";" + std::to_string(setTemperature) + ";\r\n";
}

} // namespace maischtakt
