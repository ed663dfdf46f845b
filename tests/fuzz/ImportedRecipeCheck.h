#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "FuzzInput.h"
#include "recipes/JsonDocument.h"

#include "recipes/ImportedRecipe.h"
#include "recipes/RecipeLimits.h"

namespace maischtakt::fuzz {

// Whether a recipe a reader let through keeps within the limits it
// promises: no more steps and hops than allowed, every value set in range.
inline bool InRange(const std::optional<double>& value, double max) { return !value || (*value >= 0 && *value <= max); }

inline bool WithinLimits(const ImportedRecipe& recipe) {
    if (recipe.mashSteps.size() > RecipeLimits::MaxMashSteps || recipe.hops.size() > 3 * RecipeLimits::MaxHops ||
        !InRange(recipe.mashInTemperature, RecipeLimits::MaxTemperature) ||
        !InRange(recipe.mashOutTemperature, RecipeLimits::MaxTemperature) ||
        !InRange(recipe.boilMinutes, RecipeLimits::MaxMinutes)) {
        return false;
    }
    for (const ImportedRecipe::MashStep& step : recipe.mashSteps) {
        if (!InRange(step.temperature, RecipeLimits::MaxTemperature) ||
            !InRange(step.minutes, RecipeLimits::MaxMinutes)) {
            return false;
        }
    }
    for (const ImportedRecipe::Hop& hop : recipe.hops) {
        if (!InRange(hop.grams, RecipeLimits::MaxGrams) || !InRange(hop.minutes, RecipeLimits::MaxMinutes)) {
            return false;
        }
    }
    return true;
}

// Reads the bytes with the reader, which reads them or refuses them; what
// it reads keeps within the limits, or the run stops.
template <typename Reader>
void CheckReading(std::string_view bytes) {
    const Result<nlohmann::json> document = JsonDocument::Parse(bytes);
    if (!document) {
        return;
    }
    const Result<std::vector<ImportedRecipe>> recipes = Reader::Read(*document);
    if (!recipes) {
        return;
    }
    if (recipes->size() > RecipeLimits::MaxRecipes) {
        RoundTripBroken();
    }
    for (const ImportedRecipe& recipe : *recipes) {
        if (!WithinLimits(recipe)) {
            RoundTripBroken();
        }
    }
}

} // namespace maischtakt::fuzz
