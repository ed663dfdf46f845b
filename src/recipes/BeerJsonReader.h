#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "recipes/RecipeReader.h"

namespace maischtakt {

// The recipes of a BeerJSON 1.0 document: a .json file whose first bytes
// name "beerjson". Mash steps keep their kind (temperature, infusion,
// decoction); sparge and lautering steps are no rests. A hop's timing.use
// tells where it goes: "add_to_boil" with time in minutes before the end of
// the boil (or its duration, where the file gives only that), "add_to_mash"
// a mash hop, "add_to_fermentation" and "add_to_package" dry hops. A boil
// addition whose timing.step (counted from 1) names a boil step before the
// boil proper, the step as long as the boil time, is a first-wort hop; one
// naming a step after it goes in after the boil, steeping for its duration.
// The first step's infuse_temperature is the mash-in temperature.
class BeerJsonReader : public RecipeReader {
public:
    bool Recognises(const std::filesystem::path& file, std::string_view start) const override;
    Result<std::vector<ImportedRecipe>> Read(std::string_view bytes) const override;
};

} // namespace maischtakt
