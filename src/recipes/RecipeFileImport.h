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
    // With the readers of every format the program knows.
    RecipeFileImport();
    // With these readers only.
    explicit RecipeFileImport(std::vector<std::unique_ptr<RecipeReader>> readers) : readers_(std::move(readers)) {}

    // The file's recipes, at least one, or why not as the brewer reads it
    // ("Rezept kann nicht gelesen werden: …").
    Result<std::vector<ImportedRecipe>> Read(const std::filesystem::path& file) const;

private:
    std::vector<std::unique_ptr<RecipeReader>> readers_;
};

} // namespace maischtakt
