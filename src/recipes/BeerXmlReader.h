#pragma once

#include "recipes/RecipeReader.h"

namespace maischtakt {

// BeerXML 1.0: a RECIPES element with one or several RECIPEs (or a RECIPE
// alone), in UTF-8 or ISO-8859-1 as its declaration says (ISO-8859-1 read as
// Windows-1252, as Windows exporters mean it). Declared entities are never
// expanded and nothing outside the file is ever loaded: a file that declares
// any is refused. Units are those of the standard: kg, minutes, °C.
class BeerXmlReader : public RecipeReader {
public:
    // Most elements a file may hold, so that the parsed tree stays small
    // whatever the file.
    static constexpr std::size_t kMostElements = 500000;

    // A file ending in ".xml" or starting with an XML declaration.
    bool Recognises(const std::filesystem::path& file, std::string_view start) const override;
    Result<std::vector<ImportedRecipe>> Read(std::string_view bytes) const override;
};

// The entry point of the library maischtakt-beerxml.so: a new reader, owned
// by the caller.
using BeerXmlReaderEntry = RecipeReader* (*)();
inline constexpr const char* kMakeBeerXmlReaderSymbol = "maischtakt_make_beerxml_reader";

} // namespace maischtakt
