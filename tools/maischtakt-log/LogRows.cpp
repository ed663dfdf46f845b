#include "maischtakt-log/LogRows.h"

#include "brewlog/LogTable.h"
#include "platform/DateTime.h"

namespace maischtakt {

namespace {

// A row whose date or time cannot be read belongs to no range; the drawing
// decides what it does with it.
std::optional<std::int64_t> TimeOfDay(const LogTable& table, int row) {
    const auto time = table.Time(row);
    if (!time) {
        return std::nullopt;
    }
    return DateTime::FromMilliseconds(*time).TimeOfDayMs();
}

} // namespace

std::optional<std::pair<int, int>> ChooseLogRows(const LogTable& table, std::optional<std::int64_t> from,
                                                 std::optional<std::int64_t> to) {
    const int last = table.RowCount() - 2;
    int start = 1;
    while (from && start <= last) {
        const auto time = TimeOfDay(table, start);
        if (time && *time >= *from) {
            break;
        }
        ++start;
    }
    int end = start;
    for (int row = start; row <= last; ++row) {
        const auto time = TimeOfDay(table, row);
        if (to && time && *time > *to) {
            break;
        }
        end = row + 1;
    }
    if (!from && !to) {
        return std::make_pair(1, table.RowCount() - 1);
    }
    if (end <= start) {
        return std::nullopt;
    }
    return std::make_pair(start, end);
}

} // namespace maischtakt
