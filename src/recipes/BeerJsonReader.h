#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Result.h"
#include "recipes/ImportedRecipe.h"

namespace maischtakt {

// The recipes of a BeerJSON 1.0 document. Mash steps keep their kind
// (temperature, infusion, decoction); sparge and lautering steps are no
// rests. A hop's timing.use tells where it goes: "add_to_boil" with time
// in minutes before the end of the boil (or its duration, where the file
// gives only that), "add_to_mash" a mash hop, "add_to_fermentation" and
// "add_to_package" dry hops. A boil addition whose timing.step (counted
// from 1) names a boil step before the boil proper, the step as long as the
// boil time, is a first-wort hop; one naming a step after it goes in after
// the boil, steeping for its duration. The first step's infuse_temperature
// is the mash-in temperature.
class BeerJsonReader {
public:
    // Whether the value is a BeerJSON document: an object with "beerjson".
    static bool Recognises(const nlohmann::json& document);
    static Result<std::vector<ImportedRecipe>> Read(const nlohmann::json& document);
};

} // namespace maischtakt
