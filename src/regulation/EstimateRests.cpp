/*
 * Turns the text cells of the rest table into parsed rests and tracks which of them changed.
 * Refresh does nothing while the table's revision stands; otherwise it rebuilds the rows, reusing
 * the parsed result of each row whose cells still match, and then NoteChanges stamps the rows with
 * the new revision. Lookups and RevisionFrom reflect the last Refresh, so that has to run first.
 */
#include "regulation/EstimateRests.h"

#include <algorithm>

#include "core/RestTable.h"
#include "text/NumberText.h"

namespace maischtakt {
namespace {

// The match is exact, so any other spelling, an empty cell included, gives Other.
EstimateRests::Kind KindOf(const std::string& type) {
    if (type == "Heizrast") {
        return EstimateRests::Kind::Heizrast;
    }
    if (type == "Kühlrast") {
        return EstimateRests::Kind::Kuehlrast;
    }
    if (type == "Zeitrast") {
        return EstimateRests::Kind::Zeitrast;
    }
    return EstimateRests::Kind::Other;
}

} // namespace

const EstimateRests::Rest EstimateRests::kOther;

void EstimateRests::Refresh() {
    if (readRevision_ == table_.Revision()) {
        return;
    }
    readRevision_ = table_.Revision();
    ++revision_;
    std::swap(before_, rows_);
    rows_.assign(1, Rest{});
    cells_.resize(static_cast<std::size_t>(std::max(table_.RowCount(), 1)));
    for (int row = 1; row < table_.RowCount(); ++row) {
        const auto at = static_cast<std::size_t>(row);
        // The size check comes first: a row new to the table has blank remembered cells, which a
        // blank row would match, but no earlier rest to reuse.
        if (at < before_.size() && Holds(row, cells_[at])) {
            rows_.push_back(before_[at]);
        } else {
            cells_[at] = CellsOf(row);
            rows_.push_back(Read(cells_[at]));
        }
    }
    NoteChanges(before_);
}

void EstimateRests::NoteChanges(const std::vector<Rest>& before) {
    const bool sameRows = before.size() == rows_.size();
    changedFrom_.resize(rows_.size() + 1, revision_);
    if (!sameRows) {
        changedFrom_.back() = revision_;
    }
    // From the last row up: a row counts as changed when it or one after it did.
    bool changed = !sameRows;
    // If only row 2 of 5 changed at revision 8, rows 0 to 2 get 8 and the later ones keep their
    // older number. With a different row count, changed starts out true, so before is never
    // indexed past its end.
    for (std::size_t row = rows_.size(); row-- > 0;) {
        changed = changed || before[row] != rows_[row];
        if (changed) {
            changedFrom_[row] = revision_;
        }
    }
}

std::uint64_t EstimateRests::RevisionFrom(int row) const {
    if (changedFrom_.empty()) {
        return revision_;
    }
    // A row past the end gets the last entry, which moves only with the number of rows.
    const std::size_t at = std::min(static_cast<std::size_t>(std::max(row, 0)), changedFrom_.size() - 1);
    return changedFrom_[at];
}

bool EstimateRests::RunColumns() const { return table_.ColumnCount() > RestTable::Remaining; }

EstimateRests::Cells EstimateRests::CellsOf(int row) const {
    Cells cells{table_.Cell(row, RestTable::Type),
                table_.Cell(row, RestTable::Temperature),
                {},
                table_.Cell(row, RestTable::Duration)};
    if (RunColumns()) {
        cells.remaining = table_.Cell(row, RestTable::Remaining);
    }
    return cells;
}

bool EstimateRests::Holds(int row, const Cells& cells) const {
    // Without the run columns a remembered "Restzeit" no longer counts, so a row that had one is
    // read again.
    const bool sameRemaining =
        RunColumns() ? table_.Cell(row, RestTable::Remaining) == cells.remaining : cells.remaining.empty();
    return sameRemaining && table_.Cell(row, RestTable::Type) == cells.type &&
           table_.Cell(row, RestTable::Temperature) == cells.temperature &&
           table_.Cell(row, RestTable::Duration) == cells.duration;
}

EstimateRests::Rest EstimateRests::Read(const Cells& cells) {
    Rest rest;
    rest.kind = KindOf(cells.type);
    rest.setC = ParseInteger(cells.temperature).value_or(0);
    // "Restzeit" holds what the skip and extend buttons made of "Dauer".
    rest.minutes = ParseInteger(cells.remaining);
    if (!rest.minutes) {
        rest.minutes = ParseInteger(cells.duration);
    }
    return rest;
}

} // namespace maischtakt
