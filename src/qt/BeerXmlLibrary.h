#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "qt/OnceFoundEntry.h"
#include "recipes/BeerXmlReader.h"
#include "recipes/MissingBeerXmlReader.h"
#include "recipes/RecipeReader.h"

namespace maischtakt {

// The BeerXML reader from its library, loaded when a BeerXML file is first
// read: a start, or an import of a JSON recipe, loads no XML parser. Telling
// a BeerXML file needs no library.
class BeerXmlLibrary : public RecipeReader {
public:
    // The folders to look for the library in, in order.
    explicit BeerXmlLibrary(std::vector<std::filesystem::path> folders);
    BeerXmlLibrary(const BeerXmlLibrary&) = delete;
    BeerXmlLibrary& operator=(const BeerXmlLibrary&) = delete;
    ~BeerXmlLibrary() override;

    bool Recognises(const std::filesystem::path& file, std::string_view start) const override;
    // Fails as the brewer reads it when the library is missing.
    Result<std::vector<ImportedRecipe>> Read(std::string_view bytes) const override;

    // The file name of the library.
    static constexpr const char* kLibraryName = "maischtakt-beerxml.so";

private:
    // The reader, loaded at the first read; the missing one without library.
    const RecipeReader& Reader() const;

    // Found and loaded on the first read of a file, which the interface calls const.
    mutable OnceFoundEntry<BeerXmlReaderEntry> make_;
    MissingBeerXmlReader missing_;
    mutable std::unique_ptr<RecipeReader> loaded_;
};

} // namespace maischtakt
