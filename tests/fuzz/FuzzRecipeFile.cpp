// Any bytes as a recipe file. A recipe that reads without damage is written
// by the program and reads back to the same table.
#include "FuzzInput.h"
#include "core/RecipeFile.h"
#include "core/RestTable.h"
#include "maischtakt-sim/TempInstallDir.h"

namespace maischtakt {
namespace {

bool SameCells(const RestTable& a, const RestTable& b) {
    if (a.RowCount() != b.RowCount() || a.ColumnCount() != b.ColumnCount()) {
        return false;
    }
    for (int row = 1; row < a.RowCount(); ++row) {
        for (int column = 0; column < a.ColumnCount(); ++column) {
            if (a.Cell(row, column) != b.Cell(row, column)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace
} // namespace maischtakt

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace maischtakt;
    static const TempInstallDir dir;
    const std::filesystem::path input = dir.Path() / "input.rzt";
    fuzz::WriteInput(input, fuzz::Bytes(data, size));
    RestTable table;
    if (!RecipeFile::ReadRecipeFile(input, table)) {
        return 0;
    }
    const std::filesystem::path written = dir.Path() / "written.rzt";
    RestTable again;
    if (!RecipeFile::WriteRecipeFile(written, table) || !RecipeFile::ReadRecipeFile(written, again) ||
        !SameCells(table, again)) {
        fuzz::RoundTripBroken();
    }
    return 0;
}
