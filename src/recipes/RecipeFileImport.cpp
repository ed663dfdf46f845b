/*
 * Checks a recipe file from the cheapest test to the costliest, loads it and leaves the reading to
 * the first reader that recognises its path and opening bytes. Both constructors fill readers_,
 * the plain pointers that Read walks through, while owned_ keeps alive the readers that belong to
 * this object.
 */
#include "recipes/RecipeFileImport.h"

#include <algorithm>
#include <string_view>

#include "recipes/BeerJsonReader.h"
#include "recipes/RecipeDatabaseJsonReader.h"
#include "recipes/RecipeLimits.h"
#include "recipes/RecipeReadError.h"
#include "settings/FileReader.h"

namespace maischtakt {

namespace {

// The flat JSON reader last: it takes every .json file that is no BeerJSON.
std::vector<std::unique_ptr<RecipeReader>> JsonReaders() {
    std::vector<std::unique_ptr<RecipeReader>> readers;
    readers.push_back(std::make_unique<BeerJsonReader>());
    readers.push_back(std::make_unique<RecipeDatabaseJsonReader>());
    return readers;
}

// The pointers lead to the readers on the heap, not to the vector's slots, so they stay valid when
// the vector itself is moved.
void AppendReaders(const std::vector<std::unique_ptr<RecipeReader>>& readers, std::vector<const RecipeReader*>& to) {
    for (const auto& reader : readers) {
        to.push_back(reader.get());
    }
}

} // namespace

// Only the address of beerXml is kept, so that reader must outlive this object.
RecipeFileImport::RecipeFileImport(const RecipeReader& beerXml) : owned_(JsonReaders()), readers_{&beerXml} {
    AppendReaders(owned_, readers_);
}

RecipeFileImport::RecipeFileImport(std::vector<std::unique_ptr<RecipeReader>> readers) : owned_(std::move(readers)) {
    AppendReaders(owned_, readers_);
}

Result<std::vector<ImportedRecipe>> RecipeFileImport::Read(const std::filesystem::path& file) const {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // A directory or other path that is no regular file gets the same message as a missing one.
    if (error || !std::filesystem::is_regular_file(file, error)) {
        return RecipeReadError::Because("die Datei lässt sich nicht öffnen");
    }
    if (size > RecipeLimits::kMostBytes) {
        return RecipeReadError::Because("die Datei ist größer als " +
                                        std::to_string(RecipeLimits::kMostBytes / (1024 * 1024)) + " MB");
    }
    // The limit is passed again because the file can have grown since its size was taken.
    const Result<std::string> bytes = FileReader::ReadAll(file, RecipeLimits::kMostBytes);
    if (!bytes) {
        return RecipeReadError::Because("die Datei lässt sich nicht lesen");
    }
    // A file shorter than kStartBytes gives a shorter view. It points into bytes, which therefore
    // stays in scope until a reader is chosen.
    const std::string_view start = std::string_view(*bytes).substr(0, RecipeReader::kStartBytes);
    const auto reader = std::find_if(readers_.begin(), readers_.end(),
                                     [&](const auto& candidate) { return candidate->Recognises(file, start); });
    if (reader == readers_.end()) {
        return RecipeReadError::Because("kein BeerXML- oder Rezept-JSON-Format");
    }
    return (*reader)->Read(*bytes);
}

} // namespace maischtakt
