#pragma once

#include "recipes/BeerXmlFormat.h"
#include "recipes/RecipeReader.h"

namespace maischtakt {

// BeerXML while its reader's library is missing: such a file is taken for
// what it is and refused with the reason, and the brewer's table stays.
class MissingBeerXmlReader : public RecipeReader {
public:
    bool Recognises(const std::filesystem::path& file, std::string_view start) const override {
        return BeerXmlFormat::Recognises(file, start);
    }
    Result<std::vector<ImportedRecipe>> Read(std::string_view) const override {
        return BeerXmlFormat::LibraryMissing();
    }
};

} // namespace maischtakt
