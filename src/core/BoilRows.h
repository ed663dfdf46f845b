#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ImportOptions.h"

namespace maischtakt {

class RestTable;

// One hop of an imported boil: its time in whole minutes and the text of its
// brewer call, "12.5 g Perle"; none when its amount could not be read, for
// which its time still makes its row.
struct BoilHop {
    std::int64_t minutes = 0;
    std::optional<std::string> addition;
};

// What the boil rows are made from.
struct BoilHops {
    std::int64_t boilMinutes = 0;
    // The time the wort stands at 78 °C after the boil, in minutes, the
    // hops added then included; 0 for none.
    double isomerisationMinutes = 0.0;
    // Added while the wort heats up; their minutes are not used.
    std::vector<BoilHop> firstWort;
    // Minutes before the end of the boil, the longest first; one longer than
    // the boil goes in before it.
    std::vector<BoilHop> duringBoil;
    // Minutes after the end of the boil, the earliest first.
    std::vector<BoilHop> afterBoil;
};

// The boil rows of an import, whatever it comes from: the first-wort row
// "Vorderwürze", one "Hopfengabe" per addition time, the remaining boil
// "Restkochzeit", one "Iso-Hopfengabe" per time after the boil and the
// "Isomerisierung" at 78 °C. The boil waits for its temperature once: at its
// first row, or after the first-wort row, which goes in while the wort heats.
class BoilRows {
public:
    // Into row 1 when the table is empty, else after its last row.
    static void Write(RestTable& table, const BoilHops& hops, const ImportOptions& options,
                      const std::string& boilTemperature);
};

} // namespace maischtakt
