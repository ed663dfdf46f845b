/*
 * Writes a rest's remaining minutes and percentage, skipping the work while nothing has changed.
 */
#include "core/RestProgressCells.h"

#include <string>

#include "core/RestTable.h"

namespace maischtakt {

void RestProgressCells::Write(RestTable& table, int row, std::int32_t remainingMinutes, std::int64_t percent) {
    if (written_ == Written{row, remainingMinutes, percent, table.Revision()}) {
        return;
    }
    table.SetCell(row, RestTable::Remaining, std::to_string(remainingMinutes));
    table.SetCell(row, RestTable::Progress, std::to_string(percent));
    // The revision is read after both writes, so they do not count as foreign changes.
    written_ = Written{row, remainingMinutes, percent, table.Revision()};
}

} // namespace maischtakt
