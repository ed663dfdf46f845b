#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Result.h"

namespace maischtakt {

// A loaded brew log as rows of eight text cells: 0 date, 1 time, 2 heater,
// 3 stirrer, 4 pump/cooling, 5 alarm, 6 measured and 7 set temperature.
// Each line of the file is a row, except a line cut off before its eighth
// cell in the middle of the file (see CutLine). The cells point into one copy of the
// file's text, so a week-long log of 120 960 lines costs one buffer and
// eight offsets per row. The moment of each row and the numbers of cells
// 2..7 are read once, when the text is loaded, so drawing a range of the
// log only walks numbers.
class LogTable {
public:
    static constexpr int kColumns = 8;
    static constexpr int kFirstNumberColumn = 2;
    // The rows a table holds before anything was loaded: too few to count
    // as a log, so the first refresh loads the sample log.
    static constexpr int kInitialRows = 5;

    // Far beyond the 5 MB of a week of brewing; a bigger file is not a log.
    static constexpr std::uintmax_t kMaxBytes = 256u * 1024u * 1024u;

    LogTable();

    // Reads the file; fails, with the table as it was, when it cannot be read.
    Result<void> Load(const std::filesystem::path& path);
    // The same from text already in memory.
    void Assign(std::string text);

    int RowCount() const { return static_cast<int>(rows_.size()); }
    // The text of a cell; empty for a cell the line did not reach and for a
    // row or column outside the table.
    std::string_view Cell(int column, int row) const;
    // The row's moment from its date and time cells (ParseLogTime); none
    // when they cannot be read or the row is outside the table.
    // Inline: drawing a week asks for 120 960 of them.
    std::optional<std::int64_t> Time(int row) const {
        if (row < 0 || row >= RowCount() || times_[static_cast<std::size_t>(row)] == kNoTime) {
            return std::nullopt;
        }
        return times_[static_cast<std::size_t>(row)];
    }
    // The number in one of the cells 2..7; none when the cell cannot be read
    // or lies outside the table.
    std::optional<double> Number(int column, int row) const {
        if (row < 0 || row >= RowCount() || column < kFirstNumberColumn || column >= kColumns) {
            return std::nullopt;
        }
        const double value =
            numbers_[static_cast<std::size_t>(column - kFirstNumberColumn)][static_cast<std::size_t>(row)];
        if (std::isnan(value)) {
            return std::nullopt;
        }
        return value;
    }

private:
    static constexpr int kNumberColumns = kColumns - kFirstNumberColumn;
    static constexpr std::int64_t kNoTime = std::numeric_limits<std::int64_t>::min();
    static constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();

    struct CellSpan {
        std::uint32_t begin = 0;
        std::uint32_t length = 0;
    };
    using Row = std::array<CellSpan, kColumns>;

    void CutLine(std::size_t begin, std::size_t end, bool lastLine);
    void ReadRow(int row);

    std::string text_;
    std::vector<Row> rows_;
    // The moment of each row, kNoTime where it cannot be read.
    std::vector<std::int64_t> times_;
    // numbers_[c][row] for cell kFirstNumberColumn + c; NaN where the cell
    // cannot be read (the parser gives finite numbers only). One vector per
    // column keeps a series' values next to each other.
    std::array<std::vector<double>, kNumberColumns> numbers_;
};

} // namespace maischtakt
