/*
 * Builds the mash part of a table in two passes: the first fills in what differs from row to row,
 * the second what the rows share. The second pass derives the brewer call from the call text, so
 * the texts must be in place before it.
 */
#include "core/MashRows.h"

#include "core/ImportedRowCells.h"
#include "core/RestTable.h"

namespace maischtakt {

void MashRows::Write(RestTable& table, const std::string& mashInTemperature, const std::vector<MashRest>& rests,
                     const ImportOptions& options) {
    // Heading row and mash-in come on top: 3 rests give 5 rows, the last with index 4.
    table.SetRowCount(static_cast<int>(rests.size()) + 2);
    table.SetCell(1, RestTable::Name, "Einmaischen");
    table.SetCell(1, RestTable::Temperature, mashInTemperature);
    table.SetCell(1, RestTable::Duration, "0");
    table.SetCell(1, RestTable::BrewerCallText, "Malz einfüllen");
    int row = 2;
    for (const MashRest& rest : rests) {
        table.SetCell(row, RestTable::Name, rest.name);
        table.SetCell(row, RestTable::Temperature, rest.temperature);
        table.SetCell(row, RestTable::Duration, rest.duration);
        table.SetCell(row, RestTable::BrewerCallText, rest.brewerCallText);
        ++row;
    }
    const int last = table.RowCount() - 1;
    // Replaces the call text that the last rest brought.
    table.SetCell(last, RestTable::BrewerCallText, "Maischeprozess beendet - Abmaischen");
    for (row = 1; row <= last; ++row) {
        table.SetCell(row, RestTable::Number, std::to_string(row));
        table.SetCell(row, RestTable::Type, "Heizrast");
        ImportedRowCells::SetStirrer(table, row, options.stirrerMash, options);
        ImportedRowCells::SetBrewerCall(table, row, !table.Cell(row, RestTable::BrewerCallText).empty());
    }
}

} // namespace maischtakt
