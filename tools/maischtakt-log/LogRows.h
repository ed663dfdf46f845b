#pragma once

#include <cstdint>
#include <optional>
#include <utility>

namespace maischtakt {

class LogTable;

// The drawn rows S..E-1 of a log for a range of times of day (milliseconds
// since midnight; none for the log's start or end), within the rows the page
// draws, 1..n-2. Nothing when no such row lies in the range.
std::optional<std::pair<int, int>> ChooseLogRows(const LogTable& table, std::optional<std::int64_t> from,
                                                 std::optional<std::int64_t> to);

} // namespace maischtakt
