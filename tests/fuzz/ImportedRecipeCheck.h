#pragma once

#include <optional>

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
        if (!InRange(step.temperature, RecipeLimits::MaxTemperature) || !InRange(step.minutes, RecipeLimits::MaxMinutes)) {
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

} // namespace maischtakt::fuzz
