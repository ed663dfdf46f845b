#include "maischtakt-log/LogRows.h"

#include <cstdint>

#include "brewlog/LogTable.h"

namespace maischtakt {

namespace {

// The moment of the first line whose date and time can be read.
std::optional<std::int64_t> LogStart(const LogTable& table) {
    for (int row = 0; row < table.RowCount(); ++row) {
        if (const auto time = table.Time(row)) {
            return time;
        }
    }
    return std::nullopt;
}

} // namespace

// A row whose date or time cannot be read belongs to no range; the drawing
// decides what it does with it.
std::optional<std::pair<int, int>> ChooseLogRows(const LogTable& table, std::optional<RangeBound> from,
                                                 std::optional<RangeBound> to) {
    const auto logStart = LogStart(table);
    if ((from || to) && !logStart) {
        return std::nullopt;
    }
    const int last = table.RowCount() - 2;
    int start = 1;
    if (from) {
        const std::int64_t fromMs = from->In(*logStart);
        for (; start <= last; ++start) {
            const auto time = table.Time(start);
            if (time && *time >= fromMs) {
                break;
            }
        }
    }
    const std::int64_t toMs = to ? to->In(*logStart) : 0;
    int end = start;
    for (int row = start; row <= last; ++row) {
        const auto time = table.Time(row);
        if (to && time && *time > toMs) {
            break;
        }
        end = row + 1;
    }
    if (end <= start) {
        return std::nullopt;
    }
    return std::make_pair(start, end);
}

} // namespace maischtakt
