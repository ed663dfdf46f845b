#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "FuzzInput.h"
#include "core/RestTable.h"
#include "recipes/ImportedRecipe.h"
#include "recipes/RecipeLimits.h"
#include "recipes/RecipeRanges.h"
#include "recipes/RecipeSchedule.h"

namespace maischtakt::fuzz {

// Whether a recipe a reader let through keeps within the limits it
// promises: no more steps and hops than allowed, every value set in range.
inline bool InRange(const std::optional<double>& value, double max) { return !value || (*value >= 0 && *value <= max); }

inline bool WithinLimits(const ImportedRecipe& recipe) {
    if (recipe.mashSteps.size() > RecipeLimits::kMostMashSteps || recipe.hops.size() > 3 * RecipeLimits::kMostHops ||
        !InRange(recipe.mashInTemperature, RecipeRanges::kHottest) ||
        !InRange(recipe.mashOutTemperature, RecipeRanges::kHottest) ||
        !InRange(recipe.boilMinutes, RecipeRanges::kLongest)) {
        return false;
    }
    for (const ImportedRecipe::MashStep& step : recipe.mashSteps) {
        if (!InRange(step.temperature, RecipeRanges::kHottest) || !InRange(step.minutes, RecipeRanges::kLongest)) {
            return false;
        }
    }
    for (const ImportedRecipe::Hop& hop : recipe.hops) {
        if (!InRange(hop.grams, RecipeRanges::kMostGrams) || !InRange(hop.minutes, RecipeRanges::kLongest)) {
            return false;
        }
    }
    return true;
}

// Reads the bytes with the reader, which reads them or refuses them; what
// it reads keeps within the limits, or the run stops, and becomes a
// schedule or is refused as one.
template <typename Reader>
void CheckReading(std::string_view bytes) {
    const Result<std::vector<ImportedRecipe>> recipes = Reader().Read(bytes);
    if (!recipes) {
        return;
    }
    if (recipes->size() > RecipeLimits::kMostRecipes) {
        RoundTripBroken();
    }
    for (const ImportedRecipe& recipe : *recipes) {
        if (!WithinLimits(recipe)) {
            RoundTripBroken();
        }
        RestTable table;
        table.ClearRestTable();
        static_cast<void>(RecipeSchedule::Write(recipe, RecipePart::All, {}, "99", table)); // either is fine
    }
}

} // namespace maischtakt::fuzz
