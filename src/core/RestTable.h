#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace maischtakt {

// The brewing schedule as the grid holds it: rows of text cells. Row 0 is the
// heading row, rows 1..N the rests in running order; there is always at least
// one rest row. 12 columns while stopped, 16 (with the run-time columns) while
// a process runs or is paused. Cells hold UTF-8 text; recipe files convert at
// their boundary.
class RestTable {
public:
    enum Column {
        Number = 0,
        Name = 1,
        Temperature = 2,
        Duration = 3,
        Type = 4,
        Stirrer = 5,
        StirrerOff = 6,
        StirrerOn = 7,
        BrewerCall = 8,
        BrewerCallText = 9,
        StartExtra = 10,
        EndExtra = 11,
        Remaining = 12,
        Progress = 13,
        StartTime = 14,
        EndTime = 15,
    };
    static constexpr int kStoppedColumns = 12;
    static constexpr int kRunColumns = 16;

    RestTable();

    int RowCount() const { return static_cast<int>(rows_.size()); }
    int RestCount() const { return RowCount() - 1; }
    int ColumnCount() const { return columnCount_; }
    // Inline: the timers read cells on every tick.
    const std::string& Cell(int row, int column) const {
        CheckCell(row, column);
        return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }
    void SetCell(int row, int column, std::string text);
    // Grows or shrinks the table; new rows are blank.
    void SetRowCount(int rows);
    void SetColumnCount(int columns);

    int SelectedRow() const { return selectedRow_; }
    // The selection always lies on a rest row.
    void SetSelectedRow(int row);
    // A row below the selection that the window keeps in view as well (the
    // rests coming next while a process runs); 0 for none.
    int RevealedRow() const { return revealedRow_; }
    void SetRevealedRow(int row) { revealedRow_ = row; }

    // Width in pixels of each column; a negative width hides the column.
    int ColumnWidth(int column) const { return widths_.at(static_cast<std::size_t>(column)); }
    void SetColumnWidth(int column, int width) { widths_.at(static_cast<std::size_t>(column)) = width; }
    bool ColumnHidden(int column) const { return ColumnWidth(column) < 0; }
    void ApplyDefaultColumnWidths();

    // Blanks every rest cell and leaves one blank rest row.
    void ClearRestTable();
    // Defaults of a new rest in columns 1..11; with runColumns also the
    // run-time columns 12..15.
    void InitRestDefaults(int row, bool runColumns);
    void RenumberRests();
    void SwapRows(int a, int b);
    // Removes a rest row: the cells below move up except column 0, which
    // keeps the numbering continuous.
    void RemoveRestKeepingNumbers(int row);

    static const std::array<const char*, kRunColumns>& Headings();

    // Counts every change of a cell's text or of the table's shape, so a
    // reader can tell that nothing changed since it last looked.
    std::uint64_t Revision() const { return revision_; }

private:
    void CheckCell(int row, int column) const {
        if (row < 0 || row >= RowCount() || column < 0 || column >= columnCount_) [[unlikely]] {
            ThrowOutOfRange();
        }
    }
    [[noreturn]] static void ThrowOutOfRange();

    std::vector<std::vector<std::string>> rows_;
    int columnCount_ = kStoppedColumns;
    int selectedRow_ = 1;
    int revealedRow_ = 0;
    std::array<int, kRunColumns> widths_{};
    std::uint64_t revision_ = 0;
};

} // namespace maischtakt
