/*
 * Stores the schedule as rows of text and counts its changes in revision_. Each row keeps all
 * sixteen cells in memory; columnCount_ merely limits which of them Cell and SetCell accept. The
 * bulk methods write to rows_ directly and raise the revision themselves, while SetCell does so
 * per changed cell. SetRowCount is the one place that resizes the table later on, and it keeps the
 * selection on a rest.
 */
#include "core/RestTable.h"

#include <algorithm>
#include <stdexcept>

namespace maischtakt {

namespace {

std::size_t Index(int i) { return static_cast<std::size_t>(i); }

} // namespace

const std::array<const char*, RestTable::kRunColumns>& RestTable::Headings() {
    static constexpr std::array<const char*, kRunColumns> headings = {
        "Nr.",       "Rastbezeichnung", "Temp.",    "Dauer",  "Typ",      "Rührwerk", "RW Aus",    "RW Ein",
        "Brauerruf", "Brauerruf-Text",  "Start-ZF", "End-ZF", "Restzeit", "Status",   "Startzeit", "Endzeit"};
    return headings;
}

RestTable::RestTable() {
    rows_.assign(2, std::vector<std::string>(kRunColumns));
    for (int c = 0; c < kRunColumns; ++c) {
        rows_[0][Index(c)] = c < kStoppedColumns ? Headings()[Index(c)] : "";
    }
    ApplyDefaultColumnWidths();
}

void RestTable::ThrowOutOfRange() { throw std::out_of_range("rest table cell out of range"); }

void RestTable::SetCell(int row, int column, std::string text) {
    CheckCell(row, column);
    std::string& cell = rows_[Index(row)][Index(column)];
    // Writing the same text again leaves the revision alone, so readers that compare revisions are
    // not woken for nothing.
    if (cell != text) {
        cell = std::move(text);
        ++revision_;
    }
}

void RestTable::SetRowCount(int rows) {
    ++revision_;
    // The floor of 2 is the heading plus one rest, so a request for 0 rows still leaves a blank
    // rest. With row 5 selected, shrinking to 3 rows moves the selection to row 2.
    rows_.resize(Index(std::max(rows, 2)), std::vector<std::string>(kRunColumns));
    selectedRow_ = std::clamp(selectedRow_, 1, RowCount() - 1);
}

void RestTable::SetColumnCount(int columns) {
    ++revision_;
    columnCount_ = std::clamp(columns, kStoppedColumns, kRunColumns);
    // Only the headings are cleared here. Texts in the rest rows survive behind the limit and show
    // up again when the table widens.
    for (int c = columnCount_; c < kRunColumns; ++c) {
        rows_[0][Index(c)].clear();
    }
}

void RestTable::SetSelectedRow(int row) { selectedRow_ = std::clamp(row, 1, RowCount() - 1); }

void RestTable::ApplyDefaultColumnWidths() {
    widths_.fill(50);
    widths_[Number] = 30;
    widths_[Name] = 150;
    widths_[Temperature] = 45;
    widths_[Duration] = 55;
    widths_[Type] = 25;
    widths_[Stirrer] = 58;
    widths_[BrewerCall] = 58;
}

void RestTable::ClearRestTable() {
    ++revision_;
    for (std::size_t r = 1; r < rows_.size(); ++r) {
        std::fill(rows_[r].begin(), rows_[r].end(), std::string());
    }
    SetRowCount(2);
}

void RestTable::InitRestDefaults(int row, bool runColumns) {
    ++revision_;
    static constexpr std::array<const char*, 11> defaults = {"Neue Rast", "22",   "0", "Heizrast", "Ja", "0",
                                                             "9999",      "Nein", "",  "0",        "0"};
    for (int c = Name; c <= EndExtra; ++c) {
        // This goes past the column limit of SetCell, so the run-time cells can be filled while 12
        // columns show; at() still throws on a bad row.
        rows_.at(Index(row))[Index(c)] = defaults[Index(c - 1)];
    }
    if (runColumns) {
        rows_[Index(row)][Remaining] = "0";
        rows_[Index(row)][Progress] = "0";
        rows_[Index(row)][StartTime].clear();
        rows_[Index(row)][EndTime].clear();
    }
}

void RestTable::RenumberRests() {
    ++revision_;
    for (std::size_t r = 1; r < rows_.size(); ++r) {
        rows_[r][Number] = std::to_string(r);
    }
}

void RestTable::SwapRows(int a, int b) {
    ++revision_;
    std::swap(rows_.at(Index(a)), rows_.at(Index(b)));
}

void RestTable::RemoveRestKeepingNumbers(int row) {
    ++revision_;
    if (RestCount() <= 1 || row < 1 || row >= RowCount()) {
        return;
    }
    // Removing rest 2 of 4 copies row 3 into 2 and row 4 into 3, then drops row 4; column 0 still
    // reads 1, 2, 3.
    for (std::size_t r = Index(row); r + 1 < rows_.size(); ++r) {
        for (std::size_t c = 1; c < Index(kRunColumns); ++c) {
            rows_[r][c] = rows_[r + 1][c];
        }
    }
    SetRowCount(RowCount() - 1);
}

} // namespace maischtakt
