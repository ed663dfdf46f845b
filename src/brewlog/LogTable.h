#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace maischtakt {

// A loaded brew log as rows of eight text cells: 0 date, 1 time, 2 heater,
// 3 stirrer, 4 pump/cooling, 5 alarm, 6 measured and 7 set temperature.
// Row i holds line i + 1 of the file. The cells point into one copy of the
// file's text, so a week-long log of 120 960 lines costs one buffer and
// eight offsets per row.
class LogTable {
public:
    static constexpr int kColumns = 8;
    // The rows a table holds before anything was loaded: too few to count
    // as a log, so the first refresh loads the sample log.
    static constexpr int kInitialRows = 5;

    // Far beyond the 5 MB of a week of brewing; a bigger file is not a log.
    static constexpr std::uintmax_t kMaxBytes = 256u * 1024u * 1024u;

    LogTable();

    // Reads the file; false, with the table as it was, when it cannot be read.
    bool Load(const std::filesystem::path& path);
    // The same from text already in memory.
    void Assign(std::string text);

    int RowCount() const { return static_cast<int>(rows_.size()); }
    // The text of a cell; empty for a cell the line did not reach and for a
    // row or column outside the table.
    std::string_view Cell(int column, int row) const;

private:
    struct CellSpan {
        std::uint32_t begin = 0;
        std::uint32_t length = 0;
    };
    using Row = std::array<CellSpan, kColumns>;

    void CutLine(std::size_t begin, std::size_t end);

    std::string text_;
    std::vector<Row> rows_;
};

} // namespace maischtakt
