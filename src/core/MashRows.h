#pragma once

#include <string>
#include <vector>

#include "core/ImportOptions.h"

namespace maischtakt {

class RestTable;

// One mash rest of an imported schedule, with its cells as they go into the
// table.
struct MashRest {
    std::string name;
    std::string temperature;
    // Holding time in minutes.
    std::string duration;
    // What the brewer is called to do when the rest ends; empty for no call.
    std::string brewerCallText;
};

// The mash rows of an import, whatever it comes from: row 1 the mash-in
// "Einmaischen" with the call "Malz einfüllen", then one Heizrast per rest,
// and the last row calls the brewer to mash out. Every row takes the stirrer
// choice for the mash.
class MashRows {
public:
    // Into a table that holds the heading row and one empty row.
    static void Write(RestTable& table, const std::string& mashInTemperature, const std::vector<MashRest>& rests,
                      const ImportOptions& options);
};

} // namespace maischtakt
