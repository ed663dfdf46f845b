/*
 * Turns an imported recipe into text for comparison in tests. Summary writes the name, the
 * mash-in, the steps, the mash-out, the boil and the hops in this order, one line each, and uses
 * the other functions for numbers and enum values.
 */
#pragma once

#include <optional>
#include <string>

#include "recipes/ImportedRecipe.h"
#include "text/GeneralNumber.h"

namespace maischtakt::test {

// An imported recipe as lines of its fields, so that a test shows the whole
// recipe it expects and a failure shows the field that differs.
inline std::string Field(const std::optional<double>& value) {
    // A value that is not set shows as "-", so it cannot be taken for 0.
    return value ? FormatGeneral(static_cast<long double>(*value)) : "-";
}

inline std::string KindName(ImportedRecipe::StepKind kind) {
    switch (kind) {
    case ImportedRecipe::StepKind::Temperature: return "temperature";
    case ImportedRecipe::StepKind::Infusion: return "infusion";
    case ImportedRecipe::StepKind::Decoction: return "decoction";
    }
    // Reached only by a value that is none of the enumerators; the switch has no default, so a
    // compiler that checks enum switches can report a new kind left out here.
    return "?";
}

inline std::string UseName(ImportedRecipe::HopUse use) {
    switch (use) {
    case ImportedRecipe::HopUse::FirstWort: return "first wort";
    case ImportedRecipe::HopUse::Boil: return "boil";
    case ImportedRecipe::HopUse::AfterBoil: return "after boil";
    case ImportedRecipe::HopUse::Mash: return "mash";
    case ImportedRecipe::HopUse::Dry: return "dry";
    }
    return "?";
}

// Steps and hops keep the order of the recipe, so a test also checks their order. The last line
// ends in a line break too, and the expected text must have it.
inline std::string Summary(const ImportedRecipe& recipe) {
    std::string text = "name " + recipe.name + "\nmash-in " + Field(recipe.mashInTemperature) + "\n";
    for (const ImportedRecipe::MashStep& step : recipe.mashSteps) {
        text += "step " + KindName(step.kind) + " " + step.name + ": " + Field(step.temperature) + " °C " +
                Field(step.minutes) + " min\n";
    }
    text += "mash-out " + Field(recipe.mashOutTemperature) + "\nboil " + Field(recipe.boilMinutes) + " min\n";
    for (const ImportedRecipe::Hop& hop : recipe.hops) {
        text += "hop " + UseName(hop.use) + " " + hop.name + ": " + Field(hop.grams) + " g " + Field(hop.minutes) +
                " min\n";
    }
    return text;
}

} // namespace maischtakt::test
