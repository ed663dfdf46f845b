/*
 * Trims a text, settles its decimal separator and leaves the parsing to ParseDecimal.
 */
#include "recipes/RecipeNumber.h"

#include <algorithm>

#include "recipes/RecipeReadError.h"
#include "text/Blanks.h"
#include "text/NumberText.h"

namespace maischtakt {

std::optional<double> RecipeNumber::FromText(std::string_view text, const std::string& field) {
    const std::string_view trimmed = WithoutSurroundingBlanks(text);
    if (trimmed.empty()) {
        return std::nullopt;
    }
    std::string decimal(trimmed);
    // Exporters running in a German locale write "63,5".
    if (std::count(decimal.begin(), decimal.end(), ',') == 1 && decimal.find('.') == std::string::npos) {
        // "63,5" becomes "63.5", while "1.234,5" and "1,234,5" reach ParseDecimal with their
        // commas unchanged.
        std::replace(decimal.begin(), decimal.end(), ',', '.');
    }
    const std::optional<double> number = ParseDecimal(decimal);
    if (!number) {
        // Quotes at most 40 bytes, so that a long text does not swell the message.
        throw RecipeReadError(field + " „" + std::string(trimmed.substr(0, 40)) + "“ ist keine Zahl");
    }
    return number;
}

} // namespace maischtakt
