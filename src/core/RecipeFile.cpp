#include "core/RecipeFile.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "text/Cp1252.h"
#include "text/NumberText.h"
#include "core/RestTable.h"
#include "platform/AtomicFile.h"

namespace maischtakt {

namespace {

constexpr int kCellsPerRest = RestTable::kStoppedColumns;

// The lines of the file, decoded; a line ends with CR LF or a bare LF.
bool ReadLines(const std::filesystem::path& path, std::vector<std::string>& lines) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(Cp1252::ToUtf8(line));
    }
    return !in.bad();
}

} // namespace

bool RecipeFile::ReadRecipeFile(const std::filesystem::path& path, RestTable& table) {
    table.ClearRestTable();
    std::vector<std::string> lines;
    if (!ReadLines(path, lines)) {
        return false;
    }
    const auto line = [&](std::size_t index) -> std::string {
        return index < lines.size() ? lines[index] : std::string();
    };
    if (line(5) != "Ja" && line(5) != "Nein") {
        return false;
    }
    const auto count = ParseInteger(line(0));
    if (!count || *count < 1 || *count > kMaxRests) {
        return false;
    }
    table.SetRowCount(*count + 1);
    std::size_t next = 0;
    for (int row = *count; row >= 1; --row) {
        for (int column = 0; column < kCellsPerRest; ++column) {
            table.SetCell(row, column, line(next++));
        }
    }
    return true;
}

void RecipeFile::WriteRecipeFile(const std::filesystem::path& path, const RestTable& table) {
    std::string bytes;
    for (int row = table.RowCount() - 1; row >= 1; --row) {
        for (int column = 0; column < kCellsPerRest; ++column) {
            bytes += Cp1252::FromUtf8(table.Cell(row, column));
            bytes += "\r\n";
        }
    }
    const std::error_code error = AtomicFile::Replace(path, bytes);
    if (error) {
        throw std::runtime_error("cannot write " + path.string() + ": " + error.message());
    }
}

} // namespace maischtakt
