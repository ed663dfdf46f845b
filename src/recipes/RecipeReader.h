#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/Result.h"
#include "recipes/ImportedRecipe.h"

namespace maischtakt {

// The reader of one recipe format of another program. RecipeFileImport asks
// each in turn whether a file is its format and lets the first that says so
// read it.
class RecipeReader {
public:
    virtual ~RecipeReader() = default;
    // From the file's name and its first bytes (at most kStartBytes), without
    // parsing it: the extension and a marker that the format always has.
    virtual bool Recognises(const std::filesystem::path& file, std::string_view start) const = 0;
    // The file's recipes, at least one, in file order; or why not, as a
    // RecipeReadError words it. Never more than the limits of RecipeLimits.
    virtual Result<std::vector<ImportedRecipe>> Read(std::string_view bytes) const = 0;

    static constexpr std::size_t kStartBytes = 4096;
};

} // namespace maischtakt
