#pragma once

#include <cstdint>
#include <optional>

#include "core/RestTable.h"

namespace maischtakt {

// The cells of the current rest that the sequencer reads every 500 ms, as
// numbers and as the condition that starts the holding time. They are
// parsed again only when the row or the table's revision moved, so a changed
// cell counts from the very next tick, as if it were read every time.
class CurrentRestCells {
public:
    // What "Typ" says starts the holding time: "Heizrast", "Kühlrast",
    // "Zeitrast"; any other text never starts it.
    enum class StartCondition { Heating, Cooling, Time, Never };

    struct Cells {
        int temperature = 0;                  // "Temp." in whole °C; 0 when it does not parse
        std::optional<std::int32_t> duration; // "Dauer" in minutes; none when it does not parse
        StartCondition start = StartCondition::Never;
    };

    // The cells of the row, which must be one of the table.
    const Cells& Of(const RestTable& table, int row) {
        if (!cells_ || row != row_ || table.Revision() != revision_) {
            Read(table, row);
        }
        return *cells_;
    }

private:
    void Read(const RestTable& table, int row);

    int row_ = 0;
    std::uint64_t revision_ = 0;
    std::optional<Cells> cells_;
};

} // namespace maischtakt
