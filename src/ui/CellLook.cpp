/*
 * Turns the content of a rest grid cell into a description of how to draw it. LookOfCell tests the
 * cell's own words first, then its row, then its column, and the first match decides. The helpers
 * above it build the looks and keep no state, so the same table and process state give the same
 * look.
 */
#include "ui/CellLook.h"

#include "core/BrewState.h"
#include "text/NumberText.h"
#include "core/RestTable.h"
#include "ui/RestEditor.h"

namespace maischtakt {

namespace {

CellLook TextOn(std::optional<Rgb> background, std::string text) {
    CellLook look;
    look.kind = CellLook::Kind::Text;
    look.background = background;
    look.text = std::move(text);
    return look;
}

// Null tells LookOfCell that the text is no rest type, and it goes on to the row and column rules.
const char* SmallTypePicture(const std::string& type) {
    if (type == "Heizrast") {
        return "Graphics/feuer_kl.bmp";
    }
    if (type == "Kühlrast") {
        return "Graphics/eis_kl.bmp";
    }
    if (type == "Zeitrast") {
        return "Graphics/uhr_kl.bmp";
    }
    return nullptr;
}

// One number holds both the function and its direction: 1 to kExtraFunctions switches that
// function on, and a larger number switches off the function kExtraFunctions below it. So
// kExtraFunctions + 3 reads "ZF 3 OFF". Zero, a negative number or text that is no number gives a
// blank.
CellLook ExtraFunctionLook(const std::string& cell) {
    const int v = ParseInteger(cell).value_or(0);
    if (v <= 0) {
        return TextOn(std::nullopt, " ");
    }
    if (v <= kExtraFunctions) {
        return TextOn(kLightGreen, "ZF " + cell + " ON");
    }
    return TextOn(kLightRed, "ZF " + std::to_string(v - kExtraFunctions) + " OFF");
}

} // namespace

CellLook LookOfCell(const RestTable& table, int row, int column, ProcessState state) {
    const std::string& cell = table.Cell(row, column);
    if (cell == "Ja") {
        return TextOn(kLightGreen, cell);
    }
    if (cell == "Nein") {
        return TextOn(kLightRed, cell);
    }
    if (const char* picture = SmallTypePicture(cell)) {
        CellLook look;
        look.kind = CellLook::Kind::Picture;
        look.picture = picture;
        return look;
    }
    // Headings stay as they are; without this test the one over the temperatures would gain " °C".
    if (row < 1) {
        return {};
    }
    switch (column) {
    case RestTable::Progress: {
        CellLook look;
        look.kind = CellLook::Kind::ProgressBar;
        // Text that is no number counts as 0, so the bar is empty and reads "0 %".
        look.progress = ParseInteger(cell).value_or(0);
        look.text = std::to_string(look.progress) + " %";
        return look;
    }
    case RestTable::StartExtra:
    case RestTable::EndExtra: return ExtraFunctionLook(cell);
    case RestTable::BrewerCallText:
        if (state == ProcessState::Stopped) {
            return {};
        }
        return TextOn(table.Cell(row, RestTable::BrewerCall) == "Ja" ? std::optional<Rgb>(kLightGreen) : std::nullopt,
                      cell);
    case RestTable::Temperature: return TextOn(std::nullopt, cell + " °C");
    case RestTable::Duration:
    case RestTable::Remaining: return TextOn(std::nullopt, cell + " min.");
    case RestTable::StirrerOff:
    case RestTable::StirrerOn: return TextOn(std::nullopt, cell + " sek.");
    default: return {};
    }
}

} // namespace maischtakt
