/*
 * Tells BeerXML files by their extension or opening bytes and supplies the small text helpers for
 * it, working on the bytes alone without an XML parser.
 */
#include "recipes/BeerXmlFormat.h"

#include <algorithm>
#include <cctype>

#include "recipes/RecipeReadError.h"

namespace maischtakt {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

} // namespace

bool BeerXmlFormat::Recognises(const std::filesystem::path& file, std::string_view start) {
    // Lower lets "Pils.XML" pass too. The five opening characters are compared exactly, so a blank
    // before them fails unless the extension matches.
    return Lower(file.extension().string()) == ".xml" || WithoutByteOrderMark(start).substr(0, 5) == "<?xml";
}

std::string_view BeerXmlFormat::WithoutByteOrderMark(std::string_view bytes) {
    if (bytes.substr(0, kUtf8Mark.size()) == kUtf8Mark) {
        bytes.remove_prefix(kUtf8Mark.size());
    }
    return bytes;
}

std::string BeerXmlFormat::Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

Failed BeerXmlFormat::LibraryMissing() {
    return RecipeReadError::Because(
        "der BeerXML-Import fehlt, die Bibliothek maischtakt-beerxml.so ist nicht installiert");
}

} // namespace maischtakt
