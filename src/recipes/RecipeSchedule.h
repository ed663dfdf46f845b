#pragma once

#include <string>

#include "core/ImportOptions.h"
#include "platform/Result.h"
#include "recipes/ImportedRecipe.h"
#include "recipes/RecipePart.h"

namespace maischtakt {

class RestTable;

// A recipe of another program as the rows of the rest table, the same rows
// the KBH import makes: the mash-in "Einmaischen" at the recipe's mash-in
// temperature (else its first step's), one Heizrast per mash step under the
// recipe's own name, the mash-out when the recipe has one that no step
// already is; then the boil with its hops by their time before the end and
// the hops after the boil at 78 °C. Temperatures become whole °C and times
// whole minutes, rounded half to even; dry hops and mash hops are no part of
// the schedule.
class RecipeSchedule {
public:
    // The brewer call after a decoction step.
    static constexpr const char* kDecoctionCall = "Dickmaische ziehen und kochen";

    // Into a table that holds the heading row and one empty row. A recipe
    // that lacks what the part needs (a mash-in temperature, a step's
    // temperature or time, the boil time, a boil hop's time), or whose rows
    // would be more than a recipe file holds, fails with a RecipeReadError's
    // words and writes nothing.
    static Result<void> Write(const ImportedRecipe& recipe, RecipePart part, const ImportOptions& options,
                              const std::string& boilTemperature, RestTable& table);

    // What a recipe has of a schedule: a mash plan (steps or a mash-in
    // temperature), a boil (its time), or both. An extract brew has no mash
    // and a mash plan alone no boil; a recipe with neither is taken as whole,
    // so that its import says what it lacks.
    static RecipePart PartsIn(const ImportedRecipe& recipe);
};

} // namespace maischtakt
