#pragma once

#include <filesystem>

namespace maischtakt {

class RestTable;
struct BrewState;
class Dialogs;
class InstallDir;
class SessionWindow;

// Reading a recipe file into the rest table: the standard recipe, or the one
// the brewer chose. The window learns the recipe's name at once, for its
// caption.
class RecipeLoader {
public:
    RecipeLoader(RestTable& table, BrewState& brew, Dialogs& dialogs, const InstallDir& installDir,
                 SessionWindow& window)
        : table_(table), brew_(brew), dialogs_(dialogs), installDir_(installDir), window_(window) {}

    // Reads the standard recipe and names it "noname".
    void LoadStandardRecipe();
    // The recipe file, named after it; a damaged one is reported and the
    // standard recipe read instead.
    void LoadRecipeFile(const std::filesystem::path& file);

private:
    RestTable& table_;
    BrewState& brew_;
    Dialogs& dialogs_;
    const InstallDir& installDir_;
    SessionWindow& window_;
};

} // namespace maischtakt
