/*
 * Turns the bytes of a BeerXML file into recipes. ReadRecipes limits the amount of markup, brings
 * the text to UTF-8 by its declared encoding, parses it, refuses a DOCTYPE that declares entities
 * or points outside the file, and passes each RECIPE node to BeerXmlRecipe. The nodes are handles
 * into the parsed document, which therefore has to stay alive until the last recipe is read.
 */
#include "recipes/BeerXmlReader.h"

#include <pugixml.hpp>

#include <algorithm>
#include <string>

#include "recipes/BeerXmlFormat.h"
#include "recipes/BeerXmlRecipe.h"
#include "recipes/RecipeLimits.h"
#include "recipes/RecipeReadError.h"
#include "recipes/RecipeResult.h"
#include "text/Cp1252.h"
#include "text/Utf8.h"

namespace maischtakt {

namespace {

// The encoding the XML declaration names, in lower case; empty without one.
std::string DeclaredEncoding(std::string_view bytes) {
    bytes = BeerXmlFormat::WithoutByteOrderMark(bytes);
    const std::size_t end = bytes.find("?>");
    if (bytes.substr(0, 5) != "<?xml" || end == std::string_view::npos) {
        return {};
    }
    pugi::xml_document declaration;
    // The parser gets only the declaration, up to and including "?>", and needs the flag because
    // pugixml drops declarations by default. The result is ignored, since a declaration alone has
    // no document element and counts as an error although its node is there.
    static_cast<void>(declaration.load_buffer(bytes.data(), end + 2, pugi::parse_declaration, pugi::encoding_utf8));
    return BeerXmlFormat::Lower(declaration.first_child().attribute("encoding").value());
}

// The file's text in UTF-8, as its declaration says it is written.
std::string AsUtf8(std::string_view bytes) {
    const std::string encoding = DeclaredEncoding(bytes);
    if (encoding == "iso-8859-1" || encoding == "latin1" || encoding == "windows-1252") {
        return Cp1252::ToUtf8(bytes);
    }
    // A file that names no encoding passes this test and must then be valid UTF-8.
    if (!encoding.empty() && encoding != "utf-8") {
        throw RecipeReadError("der Zeichensatz „" + encoding.substr(0, 40) +
                              "“ wird nicht unterstützt, nur UTF-8 und ISO-8859-1");
    }
    if (!Utf8::IsValid(bytes)) {
        throw RecipeReadError("die Datei ist nicht in UTF-8 geschrieben, wie sie angibt");
    }
    return std::string(bytes);
}

int LineAt(std::string_view text, std::ptrdiff_t offset) {
    const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(text.size()));
    return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

// Entities that a DOCTYPE declares are never expanded (the parser knows
// only the five of XML itself) and a DTD or entity outside the file never
// loaded; a file that asks for either is no recipe of an exporter.
void RefuseDeclaredEntities(const pugi::xml_document& document) {
    for (const pugi::xml_node& node : document.children()) {
        if (node.type() != pugi::node_doctype) {
            continue;
        }
        const std::string_view declaration = node.value();
        if (declaration.find("SYSTEM") != std::string_view::npos ||
            declaration.find("PUBLIC") != std::string_view::npos) {
            throw RecipeReadError(
                "die Datei verweist auf Inhalte außerhalb der Datei (DOCTYPE), die nicht geladen werden");
        }
        if (declaration.find("ENTITY") != std::string_view::npos) {
            throw RecipeReadError("die Datei deklariert eigene Entitäten (DOCTYPE), die nicht aufgelöst werden");
        }
    }
}

std::vector<pugi::xml_node> RecipeNodes(const pugi::xml_document& document) {
    std::vector<pugi::xml_node> recipes;
    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) == "RECIPE") {
        recipes.push_back(root);
    } else if (std::string_view(root.name()) == "RECIPES") {
        for (const pugi::xml_node& recipe : root.children("RECIPE")) {
            // Tested before adding, so a file with exactly kMostRecipes recipes is still accepted.
            if (recipes.size() == RecipeLimits::kMostRecipes) {
                throw RecipeReadError("mehr als " + std::to_string(RecipeLimits::kMostRecipes) + " Rezepte");
            }
            recipes.push_back(recipe);
        }
    }
    if (recipes.empty()) {
        throw RecipeReadError("kein BeerXML-Rezept (RECIPES mit RECIPE) in der Datei");
    }
    return recipes;
}

std::vector<ImportedRecipe> ReadRecipes(std::string_view bytes) {
    // An element has at least one "<", so this count is never below the number of elements, and a
    // file over the limit is refused before a tree is built. End tags count as well.
    if (static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '<')) > BeerXmlReader::kMostElements) {
        throw RecipeReadError("mehr als " + std::to_string(BeerXmlReader::kMostElements) + " XML-Elemente");
    }
    const std::string text = AsUtf8(bytes);
    pugi::xml_document document;
    // parse_doctype keeps the DOCTYPE node, which pugixml otherwise drops and
    // RefuseDeclaredEntities needs. The encoding is fixed because the converted text may still
    // carry a declaration naming ISO-8859-1.
    const pugi::xml_parse_result parsed =
        document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_doctype, pugi::encoding_utf8);
    if (!parsed) {
        throw RecipeReadError("die Datei ist kein vollständiges XML (Zeile " +
                              std::to_string(LineAt(text, parsed.offset)) + ")");
    }
    RefuseDeclaredEntities(document);
    std::vector<ImportedRecipe> recipes;
    const std::vector<pugi::xml_node> nodes = RecipeNodes(document);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        recipes.push_back(BeerXmlRecipe::From(nodes[i], i + 1));
    }
    return recipes;
}

} // namespace

bool BeerXmlReader::Recognises(const std::filesystem::path& file, std::string_view start) const {
    return BeerXmlFormat::Recognises(file, start);
}

Result<std::vector<ImportedRecipe>> BeerXmlReader::Read(std::string_view bytes) const {
    return RecipeResultOf([&] { return ReadRecipes(bytes); });
}

} // namespace maischtakt
