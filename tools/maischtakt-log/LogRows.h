#pragma once

#include <optional>
#include <utility>

#include "maischtakt-log/RangeBound.h"

namespace maischtakt {

class LogTable;

// The drawn rows S..E-1 of a log for a range (none for the log's start or
// end), within the rows the page draws, 1..n-2. A time of day is taken at its
// first occurrence at or after the log's first line. Nothing when no such
// row lies in the range, as in a log of fewer than three lines.
std::optional<std::pair<int, int>> ChooseLogRows(const LogTable& table, std::optional<RangeBound> from,
                                                 std::optional<RangeBound> to);

} // namespace maischtakt
