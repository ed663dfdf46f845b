#include "qt/BeerXmlLibrary.h"

#include "qt/LibraryEntry.h"
#include "recipes/BeerXmlFormat.h"
#include "recipes/BeerXmlReader.h"

namespace maischtakt {

BeerXmlLibrary::BeerXmlLibrary(std::vector<std::filesystem::path> folders) : folders_(std::move(folders)) {}

BeerXmlLibrary::~BeerXmlLibrary() = default;

bool BeerXmlLibrary::Recognises(const std::filesystem::path& file, std::string_view start) const {
    return BeerXmlFormat::Recognises(file, start);
}

Result<std::vector<ImportedRecipe>> BeerXmlLibrary::Read(std::string_view bytes) const { return Reader().Read(bytes); }

const RecipeReader& BeerXmlLibrary::Reader() const {
    if (!loadTried_) {
        loadTried_ = true;
        const auto make =
            reinterpret_cast<BeerXmlReaderEntry>(LibraryEntry::Find(folders_, kLibraryName, kMakeBeerXmlReaderSymbol));
        if (make != nullptr) {
            loaded_.reset(make());
        }
    }
    if (loaded_) {
        return *loaded_;
    }
    return missing_;
}

} // namespace maischtakt
