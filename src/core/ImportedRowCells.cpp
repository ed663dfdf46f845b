/*
 * Fills imported rows with the table's own cell texts: choices become "Ja" or "Nein", and the
 * stirrer times are copied as typed.
 */
#include "core/ImportedRowCells.h"

#include "core/RestTable.h"

namespace maischtakt {

namespace {

const char* YesNo(bool yes) { return yes ? "Ja" : "Nein"; }

} // namespace

void ImportedRowCells::SetStirrer(RestTable& table, int row, bool stirrer, const ImportOptions& options) {
    table.SetCell(row, RestTable::Stirrer, YesNo(stirrer));
    // Both times are written even when stirrer is false.
    table.SetCell(row, RestTable::StirrerOff, options.stirrerOff);
    table.SetCell(row, RestTable::StirrerOn, options.stirrerOn);
    table.SetCell(row, RestTable::StartExtra, "0");
    table.SetCell(row, RestTable::EndExtra, "0");
}

void ImportedRowCells::SetBrewerCall(RestTable& table, int row, bool call) {
    table.SetCell(row, RestTable::BrewerCall, YesNo(call));
}

} // namespace maischtakt
