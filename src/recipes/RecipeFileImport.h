#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/Result.h"
#include "recipes/ImportedRecipe.h"
#include "recipes/RecipeReader.h"

namespace maischtakt {

// Reads a recipe file of another program with the reader of its format:
// each reader is asked in turn whether the file is its format, by its name
// and first bytes, and the first that says so reads it. A file larger than
// RecipeLimits::kMostBytes is refused before a byte is read.
class RecipeFileImport {
public:
    // With the BeerXML reader given, which the program loads from a library
    // of its own, and the JSON readers after it.
    explicit RecipeFileImport(const RecipeReader& beerXml);
    // With these readers only.
    explicit RecipeFileImport(std::vector<std::unique_ptr<RecipeReader>> readers);

    // The file's recipes, at least one, or why not as the brewer reads it
    // ("Rezept kann nicht gelesen werden: …").
    Result<std::vector<ImportedRecipe>> Read(const std::filesystem::path& file) const;

private:
    std::vector<std::unique_ptr<RecipeReader>> owned_;
    // In the order they are asked.
    std::vector<const RecipeReader*> readers_;
};

} // namespace maischtakt
