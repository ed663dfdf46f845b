/*
 * Clicks the load and save buttons of a scripted form and checks the rest table, the recipe name,
 * the caption, the notices and the files on disk. The answer to a dialog is queued in dialogs
 * before the click, since the click's handler takes it; the requests and notices recorded there
 * are read afterwards. Recipe files written by hand set up the overwrite, failure and damage
 * cases.
 */
#include <fstream>
#include <sstream>

#include "support/BrewFixture.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"

namespace maischtakt::test {
namespace {

class RecipeCommandsTest : public BrewFixture {
protected:
    std::filesystem::path Recipes() { return dir.Path() / "Rezepte"; }
};

TEST_F(RecipeCommandsTest, StartsWithTheStandardRecipe) {
    EXPECT_EQ(form.Brew().RecipeName, "noname");
    EXPECT_EQ(form.Window().caption, "MaischtaktFunk V 2.02 - Kessel 1 - noname");
    EXPECT_GE(form.Table().RestCount(), 3);
    EXPECT_EQ(Cell(1, RestTable::Name), "Einmaischen");
    EXPECT_EQ(Control(ControlId::RestNameField).text, "Einmaischen");
}

TEST_F(RecipeCommandsTest, SaveThenLoadNamesTheRecipe) {
    SetRests({MakeRest("Kühlrast", 20, 5, "Kühlrast"), MakeRest("Vorderwürzhopfung", 99, 0, "Zeitrast")});
    // The choice has no extension, yet the file is expected as Pils.rzt, so saving has to append
    // it.
    dialogs.saveChoices = {Recipes() / "Pils"};
    Click(ControlId::SaveRecipeButton);
    ASSERT_EQ(dialogs.saveRequests.size(), 1u);
    EXPECT_EQ(dialogs.saveRequests[0].initialFolder, Recipes());
    EXPECT_EQ(dialogs.saveRequests[0].proposedName, "noname.rzt");
    EXPECT_EQ(dialogs.saveRequests[0].filter, "*.rzt|*.rzt");
    EXPECT_TRUE(std::filesystem::exists(Recipes() / "Pils.rzt"));
    EXPECT_EQ(form.Window().caption, "MaischtaktFunk V 2.02 - Kessel 1 - Pils");
    EXPECT_TRUE(dialogs.notices.empty());

    // Puts the standard recipe back into the table first; otherwise the two rests from above would
    // still be there and the checks would pass without reading the file.
    form.Recipes().LoadStandardRecipe();
    dialogs.openChoices = {Recipes() / "Pils.rzt"};
    Click(ControlId::LoadRecipeButton);
    EXPECT_EQ(dialogs.openRequests[0].filter, "Rezept-Datei|*.rzt|BeerXML|*.xml|Rezept-JSON|*.json|Alle Dateien|*.*");
    EXPECT_EQ(dialogs.openRequests[0].proposedName, "test.rzt");
    ASSERT_EQ(form.Table().RestCount(), 2);
    EXPECT_EQ(Cell(1, RestTable::Name), "Kühlrast");
    EXPECT_EQ(Cell(2, RestTable::Name), "Vorderwürzhopfung");
    EXPECT_EQ(form.Window().caption, "MaischtaktFunk V 2.02 - Kessel 1 - Pils");
    EXPECT_TRUE(Control(ControlId::RestGridHint).visible);
}

TEST_F(RecipeCommandsTest, SavingOverAnExistingRecipeSaysSoAfterwards) {
    // The temporary stream closes at the end of this statement, so the old content is on disk
    // before the click.
    std::ofstream(Recipes() / "Alt.rzt") << "old";
    dialogs.saveChoices = {Recipes() / "Alt.rzt"};
    Click(ControlId::SaveRecipeButton);
    EXPECT_EQ(dialogs.notices, std::vector<std::string>{"Rezept wurde überschrieben!"});
    EXPECT_EQ(ReadBytes(Recipes() / "Alt.rzt").substr(0, 3), "5\r\n");
}

TEST_F(RecipeCommandsTest, AFailedSaveKeepsTheOldFileAndTheName) {
    std::ofstream(Recipes() / "Alt.rzt") << "old";
    dialogs.saveChoices = {Recipes() / "Alt.rzt"};
    {
        // The braces end the limit's life right after the click, so the checks below run without
        // it.
        const FileSizeLimit diskFull(0);
        Click(ControlId::SaveRecipeButton);
    }
    ASSERT_EQ(dialogs.notices.size(), 1u);
    EXPECT_NE(dialogs.notices[0].find("E/A-Fehler"), std::string::npos);
    // The old bytes have to survive, so a save must not truncate the target before the new content
    // is written.
    EXPECT_EQ(ReadBytes(Recipes() / "Alt.rzt"), "old");
    EXPECT_EQ(form.Brew().RecipeName, "noname");
}

TEST_F(RecipeCommandsTest, ADamagedRecipeFallsBackToTheStandardRecipe) {
    std::ofstream(Recipes() / "Kaputt.rzt", std::ios::binary) << "1\r\nA\r\n1\r\n1\r\nHeizrast\r\nja\r\n";
    // This rest differs from the standard recipe, which tells a fallback from a table left
    // untouched.
    SetRests({MakeRest("Vorher", 50, 5, "Heizrast")});
    dialogs.openChoices = {Recipes() / "Kaputt.rzt"};
    Click(ControlId::LoadRecipeButton);
    EXPECT_EQ(dialogs.notices, std::vector<std::string>{"Rezept-Datei ist beschädigt! Lade Standard-Rezept"});
    EXPECT_EQ(Cell(1, RestTable::Name), "Einmaischen");
    EXPECT_EQ(form.Brew().RecipeName, "noname");
    EXPECT_EQ(ReadBytes(Recipes() / "Kaputt.rzt"), "1\r\nA\r\n1\r\n1\r\nHeizrast\r\nja\r\n");
}

TEST_F(RecipeCommandsTest, CancellingTheOpenDialogChangesNothing) {
    SetRests({MakeRest("Bleibt", 50, 5, "Heizrast")});
    // No open choice is queued, which stands for a cancelled dialog.
    Click(ControlId::LoadRecipeButton);
    EXPECT_EQ(Cell(1, RestTable::Name), "Bleibt");
    EXPECT_EQ(form.Brew().RecipeName, "noname");
}

TEST_F(RecipeCommandsTest, AMissingStandardRecipeLeavesOneBlankRest) {
    std::filesystem::remove(dir.Path() / "settings" / "standard.rzt");
    form.Recipes().LoadStandardRecipe();
    // RowCount includes the heading, so 2 means one rest. Unlike a damaged file, a missing one
    // gives no notice.
    EXPECT_EQ(form.Table().RowCount(), 2);
    EXPECT_EQ(Cell(1, RestTable::Name), "");
    EXPECT_TRUE(dialogs.notices.empty());
}

} // namespace
} // namespace maischtakt::test
