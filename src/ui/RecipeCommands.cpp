/*
 * Carries out saving and loading of recipes and keeps the recipe name and the caption in step with
 * them. Saving writes the rest table to the chosen file and then takes the name from that file.
 * Loading sends the chosen file either to the import or to the loader, depending on its extension,
 * and afterwards refreshes the editor and the hint panel from the table.
 */
#include "ui/RecipeCommands.h"

#include "core/BrewState.h"
#include "core/ProcessEnvironment.h"
#include "core/RecipeFile.h"
#include "core/RestTable.h"
#include "platform/Dialogs.h"
#include "settings/InstallDir.h"
#include "session/RecipeLoader.h"
#include "settings/SettingsModel.h"
#include "ui/RecipeImport.h"
#include "window/WindowState.h"

namespace maischtakt {

void RecipeCommands::RebuildCaption() {
    window_.caption = "MaischtaktFunk V 2.02 - " + settings_.Value(Setting::KettleName) + " - " + brew_.RecipeName;
}

void RecipeCommands::LoadStandardRecipe() { loader_.LoadStandardRecipe(); }

void RecipeCommands::SaveRecipe() {
    const auto chosen =
        dialogs_.ChooseSaveFile({installDir_.Below("Rezepte"), brew_.RecipeName + ".rzt", "*.rzt|*.rzt", "rzt"});
    if (!chosen) {
        return;
    }
    std::filesystem::path path = *chosen;
    if (!path.has_extension()) {
        path += ".rzt";
    }
    std::error_code ignored;
    // Must be asked before writing, since afterwards the file exists in either case. An error in
    // the check counts as "not there" and costs only the overwrite notice.
    const bool existed = std::filesystem::exists(path, ignored);
    if (!RecipeFile::WriteRecipeFile(path, table_)) {
        dialogs_.ShowNotice("E/A-Fehler: Das Rezept konnte nicht gespeichert werden: " + path.string());
        return;
    }
    if (existed) {
        dialogs_.ShowNotice("Rezept wurde überschrieben!");
    }
    // The name changes only after a successful write. "Pils.rzt" gives the name "Pils".
    brew_.RecipeName = path.stem().string();
    RebuildCaption();
}

void RecipeCommands::LoadRecipe() {
    const auto chosen =
        dialogs_.ChooseOpenFile({installDir_.Below("Rezepte"), "test.rzt",
                                 "Rezept-Datei|*.rzt|BeerXML|*.xml|Rezept-JSON|*.json|Alle Dateien|*.*", "rzt"});
    if (chosen && RecipeImport::IsImportFile(*chosen)) {
        // A refused or cancelled import keeps the recipe name, so the caption needs no rebuild
        // then.
        if (import_.Import(*chosen)) {
            RebuildCaption();
        }
    } else if (chosen) {
        loader_.LoadRecipeFile(*chosen);
    }
    environment_.LoadSelectedRowIntoEditor();
    window_.ShowHintPanelFor(table_.RowCount());
}

} // namespace maischtakt
