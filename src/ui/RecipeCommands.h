#pragma once

namespace maischtakt {

class RestTable;
struct BrewState;
class WindowState;
class SettingsModel;
class Dialogs;
class ProcessEnvironment;
class InstallDir;
class RecipeLoader;
class RecipeImport;

// The buttons "Speichern" and "  Laden    " and the window caption that
// names the recipe. "  Laden    " reads the program's recipe files and those
// of other programs (BeerXML, the JSON formats).
class RecipeCommands {
public:
    RecipeCommands(RestTable& table, BrewState& brew, WindowState& window, const SettingsModel& settings,
                   Dialogs& dialogs, ProcessEnvironment& environment, const InstallDir& installDir,
                   RecipeLoader& loader, RecipeImport& import)
        : table_(table), brew_(brew), window_(window), settings_(settings), dialogs_(dialogs),
          environment_(environment), installDir_(installDir), loader_(loader), import_(import) {}

    void SaveRecipe();
    void LoadRecipe();
    // Reads the standard recipe and names it "noname".
    void LoadStandardRecipe();
    void RebuildCaption();

private:
    RestTable& table_;
    BrewState& brew_;
    WindowState& window_;
    const SettingsModel& settings_;
    Dialogs& dialogs_;
    ProcessEnvironment& environment_;
    const InstallDir& installDir_;
    RecipeLoader& loader_;
    RecipeImport& import_;
};

} // namespace maischtakt
