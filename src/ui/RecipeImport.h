#pragma once

#include <filesystem>

#include "recipes/MissingBeerXmlReader.h"
#include "recipes/RecipeFileImport.h"

namespace maischtakt {

class RestTable;
struct BrewState;
class WindowState;
class SettingsModel;
class Dialogs;

// A recipe of another program loaded with "  Laden    ": read by the reader
// of its format, a file of several recipes asking which one, and the whole
// recipe put into the rest table as the KBH import puts a Sud, with the
// KBH page's stirrer choices, named "Import - " and the recipe's name and not
// saved by itself. A file that cannot be read or imported says why and
// leaves the table and the recipe's name as they were.
class RecipeImport {
public:
    RecipeImport(RestTable& table, BrewState& brew, const WindowState& window, const SettingsModel& settings,
                 Dialogs& dialogs)
        : table_(table), brew_(brew), window_(window), settings_(settings), dialogs_(dialogs) {}

    // The reader of BeerXML files, which the program loads from a library
    // of its own; until it is given, such a file is refused for want of it.
    void Attach(const RecipeReader& beerXml) { files_ = RecipeFileImport(beerXml); }

    // A file of another program, by its extension: ".xml" or ".json".
    static bool IsImportFile(const std::filesystem::path& file);
    // Whether the table now holds the file's recipe.
    bool Import(const std::filesystem::path& file);

private:
    RestTable& table_;
    BrewState& brew_;
    const WindowState& window_;
    const SettingsModel& settings_;
    Dialogs& dialogs_;
    MissingBeerXmlReader missingBeerXml_;
    RecipeFileImport files_{missingBeerXml_};
};

} // namespace maischtakt
