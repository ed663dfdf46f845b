/*
 * Turns a recipe file of another program into rest table rows. The file is read, one recipe is
 * picked from it, and its schedule is written into a copy of the table. The real table and the
 * recipe name are replaced together at the end, so each earlier return leaves both untouched.
 */
#include "ui/RecipeImport.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "core/BrewState.h"
#include "core/RestTable.h"
#include "platform/Dialogs.h"
#include "recipes/RecipeSchedule.h"
#include "settings/SettingsModel.h"
#include "ui/FileNameSafe.h"
#include "ui/KbhPage.h"

namespace maischtakt {

bool RecipeImport::IsImportFile(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    // Lower-casing lets ".XML" match too. The unsigned char parameter matters because std::tolower
    // is undefined for negative values, which a plain char may hold.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".xml" || extension == ".json";
}

bool RecipeImport::Import(const std::filesystem::path& file) {
    const Result<std::vector<ImportedRecipe>> recipes = files_.Read(file);
    if (!recipes) {
        dialogs_.ShowNotice(recipes.Error());
        return false;
    }
    std::size_t chosen = 0;
    if (recipes->size() > 1) {
        std::vector<std::string> names;
        for (const ImportedRecipe& recipe : *recipes) {
            names.push_back(recipe.name);
        }
        const auto answer =
            dialogs_.ChooseFromList("Die Datei enthält mehrere Rezepte. Welches soll geladen werden?", names);
        // Cancelling leaves quietly, without a notice. The range check keeps the index valid for
        // the at() call below.
        if (!answer || *answer >= names.size()) {
            return false;
        }
        chosen = *answer;
    }
    // Built apart, with the table's columns, and put in only when it worked.
    RestTable imported = table_;
    imported.ClearRestTable();
    const ImportedRecipe& recipe = recipes->at(chosen);
    const Result<void> written =
        RecipeSchedule::Write(recipe, RecipeSchedule::PartsIn(recipe), KbhPage::ImportOptionsIn(window_),
                              settings_.Value(Setting::BoilTemperature), imported);
    if (!written) {
        dialogs_.ShowNotice(written.Error());
        return false;
    }
    // Nothing can be refused from here on, so table and name change as a pair.
    table_ = std::move(imported);
    brew_.RecipeName = "Import - " + FileNameSafe(recipe.name);
    return true;
}

} // namespace maischtakt
