#pragma once

#include "core/ImportOptions.h"

namespace maischtakt {

class RestTable;

// The cells that every imported row fills alike, mash and boil.
class ImportedRowCells {
public:
    // "Rührwerk", "RW Aus" and "RW Ein" from the import's stirrer choice, and
    // no extra function at the start or end.
    static void SetStirrer(RestTable& table, int row, bool stirrer, const ImportOptions& options);
    static void SetBrewerCall(RestTable& table, int row, bool call);
};

} // namespace maischtakt
