#include "brewlog/LogTable.h"

#include "brewlog/LogTime.h"
#include "settings/FileReader.h"
#include "text/NumberText.h"

namespace maischtakt {

LogTable::LogTable() : rows_(kInitialRows), times_(kInitialRows, kNoTime) {
    for (std::vector<double>& column : numbers_) {
        column.assign(kInitialRows, kNoNumber);
    }
}

Result<void> LogTable::Load(const std::filesystem::path& path) {
    auto text = FileReader::ReadAll(path, kMaxBytes);
    if (!text) {
        return Failed{text.Error()};
    }
    Assign(std::move(*text));
    return {};
}

// Lines end with CR LF, LF or a lone CR; a line break at the very end opens
// no further line.
void LogTable::Assign(std::string text) {
    text_ = std::move(text);
    rows_.clear();
    times_.clear();
    for (std::vector<double>& column : numbers_) {
        column.clear();
    }
    std::size_t begin = 0;
    const std::size_t size = text_.size();
    while (begin < size) {
        std::size_t end = text_.find_first_of("\r\n", begin);
        if (end == std::string::npos) {
            end = size;
        }
        const std::size_t lineBegin = begin;
        begin = end + 1;
        if (end + 1 < size && text_[end] == '\r' && text_[end + 1] == '\n') {
            ++begin;
        }
        CutLine(lineBegin, end, begin >= size);
    }
}

// Each ";" ends a cell; the text after the last one is dropped, as are
// cells past the eighth. A line that ends before its eighth ";" was cut off
// while it was written: by a crash or power cut, when a resumed brew goes on
// in the next line, or at the end of a copy of the log being written. Only
// the last line is kept as a row then; it is never drawn.
void LogTable::CutLine(std::size_t begin, std::size_t end, bool lastLine) {
    Row row{};
    std::size_t column = 0;
    std::size_t cellBegin = begin;
    for (std::size_t i = begin; i < end && column < kColumns; ++i) {
        if (text_[i] == ';') {
            row[column++] = {static_cast<std::uint32_t>(cellBegin), static_cast<std::uint32_t>(i - cellBegin)};
            cellBegin = i + 1;
        }
    }
    if (column < kColumns && !lastLine) {
        return;
    }
    rows_.push_back(row);
    ReadRow(RowCount() - 1);
}

void LogTable::ReadRow(int row) {
    times_.push_back(ParseLogTime(Cell(0, row), Cell(1, row)).value_or(kNoTime));
    for (int c = 0; c < kNumberColumns; ++c) {
        numbers_[static_cast<std::size_t>(c)].push_back(
            ParseDecimal(Cell(kFirstNumberColumn + c, row)).value_or(kNoNumber));
    }
}

std::string_view LogTable::Cell(int column, int row) const {
    if (row < 0 || row >= RowCount() || column < 0 || column >= kColumns) {
        return {};
    }
    const CellSpan span = rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    return std::string_view(text_).substr(span.begin, span.length);
}

} // namespace maischtakt
