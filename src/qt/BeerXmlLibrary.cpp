/*
 * Telling a BeerXML file is answered by BeerXmlFormat without the library, while Read goes through
 * Reader(), which gets the library's reader on demand and keeps it for later calls.
 */
#include "qt/BeerXmlLibrary.h"

#include "recipes/BeerXmlFormat.h"

namespace maischtakt {

BeerXmlLibrary::BeerXmlLibrary(std::vector<std::filesystem::path> folders)
    : make_(std::move(folders), kLibraryName, kMakeBeerXmlReaderSymbol) {}

BeerXmlLibrary::~BeerXmlLibrary() = default;

bool BeerXmlLibrary::Recognises(const std::filesystem::path& file, std::string_view start) const {
    return BeerXmlFormat::Recognises(file, start);
}

Result<std::vector<ImportedRecipe>> BeerXmlLibrary::Read(std::string_view bytes) const { return Reader().Read(bytes); }

const RecipeReader& BeerXmlLibrary::Reader() const {
    if (!loaded_) {
        // Without an entry loaded_ stays empty, so the next Read asks make_ again.
        if (const BeerXmlReaderEntry make = make_.Get()) {
            loaded_.reset(make());
        }
    }
    if (loaded_) {
        return *loaded_;
    }
    return missing_;
}

} // namespace maischtakt
