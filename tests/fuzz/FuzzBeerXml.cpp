// Any bytes as a BeerXML file. The reader never gives a value out of range,
// and every recipe it gives either becomes rests whose temperatures a rest
// can hold and whose durations are never negative, or is refused with the
// recipe message.
#include <string>

#include "FuzzInput.h"
#include "core/RestTable.h"
#include "recipes/BeerXmlReader.h"
#include "recipes/RecipeRanges.h"
#include "recipes/RecipeSchedule.h"
#include "text/NumberText.h"

namespace maischtakt {
namespace {

bool InRange(const std::optional<double>& value, double least, double most) {
    return !value || (*value >= least && *value <= most);
}

bool ValuesInRange(const ImportedRecipe& recipe) {
    bool inRange = InRange(recipe.mashInTemperature, RecipeRanges::kColdest, RecipeRanges::kHottest) &&
                   InRange(recipe.boilMinutes, 0, RecipeRanges::kLongest);
    for (const auto& step : recipe.mashSteps) {
        inRange = inRange && InRange(step.temperature, RecipeRanges::kColdest, RecipeRanges::kHottest) &&
                  InRange(step.minutes, 0, RecipeRanges::kLongest);
    }
    for (const auto& hop : recipe.hops) {
        inRange = inRange && InRange(hop.grams, 0, RecipeRanges::kMostGrams);
    }
    return inRange;
}

bool RowsHoldable(const RestTable& table) {
    for (int row = 1; row < table.RowCount(); ++row) {
        const auto temperature = ParseInteger(table.Cell(row, RestTable::Temperature));
        const auto minutes = ParseInteger(table.Cell(row, RestTable::Duration));
        if (!temperature || *temperature < 0 || *temperature > RecipeRanges::kHottest || !minutes || *minutes < 0) {
            return false;
        }
    }
    return true;
}

} // namespace
} // namespace maischtakt

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace maischtakt;
    const auto recipes = BeerXmlReader().Read(fuzz::Bytes(data, size));
    if (!recipes) {
        if (recipes.Error().rfind("Rezept kann nicht gelesen werden: ", 0) != 0) {
            fuzz::RoundTripBroken();
        }
        return 0;
    }
    for (const ImportedRecipe& recipe : *recipes) {
        if (!ValuesInRange(recipe)) {
            fuzz::RoundTripBroken();
        }
        RestTable table;
        table.ClearRestTable();
        if (RecipeSchedule::Write(recipe, RecipePart::All, {}, "99", table) && !RowsHoldable(table)) {
            fuzz::RoundTripBroken();
        }
    }
    return 0;
}
