#pragma once

#include <ostream>

#include "core/RestTable.h"

namespace maischtakt {

// The rests of a table as the import tools print them: one row a line, the
// cells of columns 0..11 joined by ";".
inline void PrintRests(std::ostream& out, const RestTable& table) {
    for (int row = 1; row < table.RowCount(); ++row) {
        for (int column = 0; column < RestTable::kStoppedColumns; ++column) {
            out << (column > 0 ? ";" : "") << table.Cell(row, column);
        }
        out << '\n';
    }
}

} // namespace maischtakt
