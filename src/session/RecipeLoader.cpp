/*
 * Fills the rest table from a recipe file and keeps the brew's recipe name in step with it,
 * falling back to the standard recipe when the chosen file is damaged.
 */
#include "session/RecipeLoader.h"

#include "core/BrewState.h"
#include "core/RecipeFile.h"
#include "platform/Dialogs.h"
#include "session/SessionWindow.h"
#include "settings/InstallDir.h"

namespace maischtakt {

void RecipeLoader::LoadStandardRecipe() {
    // Without a readable standard recipe the table starts as one blank rest.
    static_cast<void>(RecipeFile::ReadRecipeFile(installDir_.Below("settings/standard.rzt"), table_));
    brew_.RecipeName = "noname";
    window_.ShowRecipeName();
}

void RecipeLoader::LoadRecipeFile(const std::filesystem::path& file) {
    const bool intact = RecipeFile::ReadRecipeFile(file, table_).Ok();
    // The name is the file name without folder and extension, so "pils.rzt" becomes "pils". After
    // a failed read it stands only until LoadStandardRecipe replaces both table and name.
    brew_.RecipeName = file.stem().string();
    window_.ShowRecipeName();
    if (!intact) {
        dialogs_.ShowNotice("Rezept-Datei ist beschädigt! Lade Standard-Rezept");
        LoadStandardRecipe();
    }
}

} // namespace maischtakt
