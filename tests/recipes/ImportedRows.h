#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "core/RestTable.h"

namespace maischtakt::test {

// One imported row in the cells that differ from row to row: name,
// temperature, duration, type, brewer call and its text.
struct ImportedRow {
    std::string name;
    std::string temperature;
    std::string duration;
    std::string type;
    std::string call;
    std::string callText;
    friend bool operator==(const ImportedRow&, const ImportedRow&) = default;
    friend std::ostream& operator<<(std::ostream& out, const ImportedRow& row) {
        return out << row.name << " | " << row.temperature << " | " << row.duration << " | " << row.type << " | "
                   << row.call << " | " << row.callText;
    }
};

inline std::vector<ImportedRow> Rows(const RestTable& table) {
    std::vector<ImportedRow> rows;
    for (int row = 1; row < table.RowCount(); ++row) {
        rows.push_back({table.Cell(row, RestTable::Name), table.Cell(row, RestTable::Temperature),
                        table.Cell(row, RestTable::Duration), table.Cell(row, RestTable::Type),
                        table.Cell(row, RestTable::BrewerCall), table.Cell(row, RestTable::BrewerCallText)});
    }
    return rows;
}

} // namespace maischtakt::test
