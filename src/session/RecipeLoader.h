#pragma once

namespace maischtakt {

class RestTable;
struct BrewState;
class Dialogs;
class InstallDir;
class SessionWindow;

// Reading a recipe into the rest table: the standard recipe, or the one the
// brewer chooses in the open dialog. The window learns the recipe's name at
// once, for its caption.
class RecipeLoader {
public:
    RecipeLoader(RestTable& table, BrewState& brew, Dialogs& dialogs, const InstallDir& installDir,
                 SessionWindow& window)
        : table_(table), brew_(brew), dialogs_(dialogs), installDir_(installDir), window_(window) {}

    // Reads the standard recipe and names it "noname".
    void LoadStandardRecipe();
    // The recipe chosen in the open dialog, named after its file; a damaged
    // one is reported and the standard recipe read instead. Nothing when
    // the brewer cancels the dialog.
    void LoadChosenRecipe();

private:
    RestTable& table_;
    BrewState& brew_;
    Dialogs& dialogs_;
    const InstallDir& installDir_;
    SessionWindow& window_;
};

} // namespace maischtakt
