/*
 * Turns a JSON recipe file into recipes in two stages: ReadFile bounds the size and loads the
 * bytes, then Read parses them once and hands the parsed value to the first format that recognises
 * its content.
 */
#include "recipes/JsonRecipeReader.h"

#include <string>
#include <system_error>

#include "recipes/BeerJsonReader.h"
#include "recipes/JsonDocument.h"
#include "recipes/RecipeDatabaseJsonReader.h"
#include "recipes/RecipeFileError.h"
#include "recipes/RecipeLimits.h"
#include "settings/FileReader.h"

namespace maischtakt {

Result<std::vector<ImportedRecipe>> JsonRecipeReader::Read(std::string_view bytes) {
    Result<nlohmann::json> document = JsonDocument::Parse(bytes);
    if (!document) {
        // The parser's message already carries the "Rezept kann nicht gelesen werden" prefix, so
        // it is passed on as it is; RecipeFileError would prepend it a second time.
        return Failed{document.Error()};
    }
    if (BeerJsonReader::Recognises(*document)) {
        return BeerJsonReader::Read(*document);
    }
    if (RecipeDatabaseJsonReader::Recognises(*document)) {
        return RecipeDatabaseJsonReader::Read(*document);
    }
    return RecipeFileError("die Datei ist JSON, enthält aber kein Rezept");
}

Result<std::vector<ImportedRecipe>> JsonRecipeReader::ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // If the size cannot be determined, this check is skipped and the outcome of ReadAll decides.
    if (!error && size > RecipeLimits::MaxFileBytes) {
        return RecipeFileError("die Datei ist " + std::to_string(size / (1024u * 1024u)) + " MB groß, erlaubt sind " +
                               std::to_string(RecipeLimits::MaxFileBytes / (1024u * 1024u)) + " MB");
    }
    Result<std::string> bytes = FileReader::ReadAll(file, RecipeLimits::MaxFileBytes);
    if (!bytes) {
        return RecipeFileError(bytes.Error());
    }
    return Read(*bytes);
}

} // namespace maischtakt
