// Any bytes as the German recipe database's flat JSON. A file is read or refused; what is read keeps within
// the limits of an imported recipe.
#include "FuzzInput.h"
#include "ImportedRecipeCheck.h"
#include "recipes/RecipeDatabaseJsonReader.h"
#include "recipes/JsonDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace maischtakt;
    const Result<nlohmann::json> document = JsonDocument::Parse(fuzz::Bytes(data, size));
    if (!document) {
        return 0;
    }
    const Result<std::vector<ImportedRecipe>> recipes = RecipeDatabaseJsonReader::Read(*document);
    if (!recipes) {
        return 0;
    }
    if (recipes->size() > RecipeLimits::MaxRecipes) {
        fuzz::RoundTripBroken();
    }
    for (const ImportedRecipe& recipe : *recipes) {
        if (!fuzz::WithinLimits(recipe)) {
            fuzz::RoundTripBroken();
        }
    }
    return 0;
}
