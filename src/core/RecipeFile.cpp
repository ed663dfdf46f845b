/*
 * Reads and writes a recipe as plain lines, one cell per line in code page 1252, with the last
 * rest first. That order lets the reader take the number of rests from the very first line, so
 * both loops must keep counting down.
 */
#include "core/RecipeFile.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "text/Cp1252.h"
#include "text/NumberText.h"
#include "core/RestTable.h"
#include "platform/AtomicFile.h"
#include "settings/FileReader.h"

namespace maischtakt {

namespace {

constexpr int kCellsPerRest = RestTable::kStoppedColumns;

// The lines of the file, decoded; a line ends with CR LF or a bare LF.
Result<void> ReadLines(const std::filesystem::path& path, std::vector<std::string>& lines) {
    const Result<std::string> bytes = FileReader::ReadAll(path, RecipeFile::kMaxBytes);
    if (!bytes) {
        return Failed{bytes.Error()};
    }
    std::string_view rest(*bytes);
    while (!rest.empty()) {
        // Without a final LF, find returns npos and the remaining text is the line; the second min
        // below keeps end + 1 from running past it.
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        std::string_view line = rest.substr(0, end);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(Cp1252::ToUtf8(line));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return {};
}

Failed Damaged(const std::filesystem::path& path) { return Failed{"Rezept-Datei ist beschädigt: " + path.string()}; }

} // namespace

Result<void> RecipeFile::ReadRecipeFile(const std::filesystem::path& path, RestTable& table) {
    // Runs before any check, so a failed read also leaves the table cleared.
    table.ClearRestTable();
    std::vector<std::string> lines;
    if (Result<void> read = ReadLines(path, lines); !read) {
        return read;
    }
    const auto line = [&](std::size_t index) -> std::string {
        // A file that ends early yields empty cells instead of an error.
        return index < lines.size() ? lines[index] : std::string();
    };
    if (line(5) != "Ja" && line(5) != "Nein") {
        return Damaged(path);
    }
    const auto count = ParseInteger(line(0));
    if (!count || *count < 1 || *count > kMaxRests) {
        return Damaged(path);
    }
    // One more for heading row 0: a first line of "3" gives 4 rows, filled from row 3 down to 1.
    table.SetRowCount(*count + 1);
    std::size_t next = 0;
    for (int row = *count; row >= 1; --row) {
        for (int column = 0; column < kCellsPerRest; ++column) {
            table.SetCell(row, column, line(next++));
        }
    }
    return {};
}

Result<void> RecipeFile::WriteRecipeFile(const std::filesystem::path& path, const RestTable& table) {
    std::string bytes;
    for (int row = table.RowCount() - 1; row >= 1; --row) {
        for (int column = 0; column < kCellsPerRest; ++column) {
            bytes += Cp1252::FromUtf8(table.Cell(row, column));
            bytes += "\r\n";
        }
    }
    return AtomicFile::Replace(path, bytes);
}

} // namespace maischtakt
