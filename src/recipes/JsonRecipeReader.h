#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/Result.h"
#include "recipes/ImportedRecipe.h"

namespace maischtakt {

// The recipes of a JSON recipe file, BeerJSON or the German recipe
// database's flat export, told apart by their content.
class JsonRecipeReader {
public:
    static Result<std::vector<ImportedRecipe>> Read(std::string_view bytes);
    // A file larger than the limit is refused before it is read.
    static Result<std::vector<ImportedRecipe>> ReadFile(const std::filesystem::path& file);
};

} // namespace maischtakt
