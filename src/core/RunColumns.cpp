/*
 * Widens the rest table for a run and narrows it again afterwards. Add is Show plus fresh contents
 * for each rest, and Show alone leaves the rest cells untouched. Remove undoes both and leaves the
 * widths of the stopped grid to the environment.
 */
#include "core/RunColumns.h"

#include <limits>

#include "text/NumberText.h"
#include "core/ProcessEnvironment.h"
#include "core/RestTable.h"
#include "settings/SettingsModel.h"

namespace maischtakt {

bool RunColumns::Shown() const { return table_.ColumnCount() > RestTable::kStoppedColumns; }

std::string RunColumns::FreshCell(const RestTable& table, int row, int column) {
    switch (column) {
    case RestTable::Remaining: return table.Cell(row, RestTable::Duration);
    case RestTable::Progress: return "0";
    default: return "";
    }
}

void RunColumns::Add() {
    // The columns must exist before the loop, because SetCell throws on a column beyond the
    // current count.
    Show();
    for (int row = 1; row < table_.RowCount(); ++row) {
        for (int c = RestTable::Remaining; c <= RestTable::EndTime; ++c) {
            table_.SetCell(row, c, FreshCell(table_, row, c));
        }
    }
}

void RunColumns::Show() {
    table_.SetColumnCount(RestTable::kRunColumns);
    for (int c = RestTable::Stirrer; c <= RestTable::BrewerCall; ++c) {
        table_.SetColumnWidth(c, -1);
    }
    for (int c = RestTable::Remaining; c <= RestTable::EndTime; ++c) {
        table_.SetCell(0, c, RestTable::Headings()[static_cast<std::size_t>(c)]);
    }
    // A width setting that is not a whole number hides its column. The two
    // time-column settings are crossed against their labels on purpose.
    const auto widthFrom = [&](int column, Setting setting) {
        const auto width = ParseInteger(settings_.Value(setting));
        // A setting of 61 gives a width of 60, and 0 gives -1, which hides the column. The
        // smallest int is caught because subtracting 1 from it would overflow.
        table_.SetColumnWidth(column, width && *width > std::numeric_limits<int>::min() ? *width - 1 : -1);
    };
    widthFrom(RestTable::BrewerCallText, Setting::RunningBrewerCallTextColumnWidth);
    table_.SetColumnWidth(RestTable::Remaining, 60);
    table_.SetColumnWidth(RestTable::Progress, 102);
    widthFrom(RestTable::StartTime, Setting::StartTimeColumnWidth);
    widthFrom(RestTable::EndTime, Setting::EndTimeColumnWidth);
}

void RunColumns::Remove() {
    // The cells are emptied while the columns still exist; after SetColumnCount they could no
    // longer be reached through SetCell, and their old texts would stay in the rows.
    for (int row = 1; row < table_.RowCount(); ++row) {
        for (int c = RestTable::Remaining; c <= RestTable::EndTime; ++c) {
            table_.SetCell(row, c, "");
        }
    }
    table_.SetColumnCount(RestTable::kStoppedColumns);
    environment_.ApplyColumnWidthSettings();
}

} // namespace maischtakt
