/*
 * Loads BeerXML and JSON recipes through the load button and checks the rests, the name and the
 * caption they produce. SetUp first puts a known rest and name in place, so a refused or cancelled
 * import can be recognised by both being unchanged. A file with several recipes leads to a list
 * request after the open dialog, so its answer has to be queued in listChoices before Load is
 * called. Notices pile up over several loads in one test unless they are cleared.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "recipes/MissingBeerXmlReader.h"
#include "support/BrewFixture.h"
#include "support/FileBytes.h"

namespace maischtakt::test {
namespace {

const std::filesystem::path kSample = std::filesystem::path(MAISCHTAKT_SHARED_DIR) / "recipes/beerxml-two-recipes.xml";

class RecipeImportTest : public BrewFixture {
protected:
    // The name is assigned directly, so the caption is rebuilt by hand; ExpectTableAsBefore
    // compares it as well.
    void SetUp() override {
        BrewFixture::SetUp();
        SetRests({MakeRest("Vorher", 50, 5, "Heizrast")});
        form.Brew().RecipeName = "Vorher";
        form.Recipes().RebuildCaption();
    }
    void Load(const std::filesystem::path& file) {
        dialogs.openChoices = {file};
        Click(ControlId::LoadRecipeButton);
    }
    // A failing ASSERT_EQ leaves this helper but not the test that called it.
    void ExpectTableAsBefore() {
        ASSERT_EQ(form.Table().RestCount(), 1);
        EXPECT_EQ(Cell(1, RestTable::Name), "Vorher");
        EXPECT_EQ(form.Brew().RecipeName, "Vorher");
        EXPECT_EQ(form.Window().caption, "MaischtaktFunk V 2.02 - Kessel 1 - Vorher");
    }
};

TEST_F(RecipeImportTest, aFileOfSeveralRecipesAsksWhichAndImportsItWithTheKbhPagesStirrer) {
    form.Kbh().CheckBoxClick(ControlId::KbhStirrerInMashCheck, true);
    // A directory_iterator is used up by counting, so a new one is opened at each call.
    const auto recipeFiles = [&] {
        const std::filesystem::directory_iterator files(dir.Path() / "Rezepte");
        return std::distance(begin(files), end(files));
    };
    const auto filesBefore = recipeFiles();
    // The choice is a zero-based index: 1 picks the second entry, American Pale Ale.
    dialogs.listChoices = {1};
    Load(kSample);
    ASSERT_EQ(dialogs.listRequests.size(), 1u);
    EXPECT_EQ(dialogs.listRequests[0].text, "Die Datei enthält mehrere Rezepte. Welches soll geladen werden?");
    // The outer parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(dialogs.listRequests[0].items, (std::vector<std::string>{"Münchner Hell", "American Pale Ale"}));
    EXPECT_TRUE(dialogs.notices.empty());
    ASSERT_EQ(form.Table().RestCount(), 8);
    EXPECT_EQ(Cell(2, RestTable::Name), "Saccharification");
    // The check box set at the start turns the stirrer on for this mash rest, while the last rest,
    // Isomerisierung, stays at Nein.
    EXPECT_EQ(Cell(2, RestTable::Stirrer), "Ja");
    EXPECT_EQ(Cell(8, RestTable::Name), "Isomerisierung");
    EXPECT_EQ(Cell(8, RestTable::Stirrer), "Nein");
    EXPECT_EQ(form.Brew().RecipeName, "Import - American Pale Ale");
    EXPECT_EQ(form.Window().caption, "MaischtaktFunk V 2.02 - Kessel 1 - Import - American Pale Ale");
    EXPECT_EQ(Control(ControlId::RestNameField).text, "Einmaischen");
    // Not saved by itself: the recipe folder stays as it was.
    EXPECT_EQ(recipeFiles(), filesBefore);
}

// Without the BeerXML reader's library a BeerXML file is refused with the
// reason and the table stays; a JSON recipe needs no library.
TEST_F(RecipeImportTest, withoutTheBeerXmlLibraryOnlyBeerXmlFilesAreRefused) {
    const MissingBeerXmlReader missing;
    form.AttachReaders(kbhDatabase, missing);
    Load(kSample);
    EXPECT_EQ(dialogs.notices,
              (std::vector<std::string>{"Rezept kann nicht gelesen werden: der BeerXML-Import fehlt, "
                                        "die Bibliothek maischtakt-beerxml.so ist nicht installiert"}));
    ExpectTableAsBefore();
    Load(std::filesystem::path(MAISCHTAKT_SHARED_DIR) / "recipes/mmum-weizen.json");
    // The one notice is still that of the refused XML file, so an unchanged count shows that the
    // JSON load added none.
    EXPECT_EQ(dialogs.notices.size(), 1u);
    // Searching backwards from position 0 can match at the start alone, which makes this a test
    // for the prefix.
    EXPECT_EQ(form.Brew().RecipeName.rfind("Import - ", 0), 0u);
}

TEST_F(RecipeImportTest, aFileOfOneRecipeAsksNothing) {
    WriteBytes(dir.Path() / "hell.xml",
               "<?xml version=\"1.0\"?><RECIPES><RECIPE><NAME>Hell: 1/2</NAME><BOIL_TIME>60</BOIL_TIME>"
               "<MASH><MASH_STEPS><MASH_STEP><NAME>Kombirast</NAME><STEP_TEMP>67</STEP_TEMP><STEP_TIME>60</STEP_TIME>"
               "</MASH_STEP></MASH_STEPS></MASH></RECIPE></RECIPES>");
    Load(dir.Path() / "hell.xml");
    EXPECT_TRUE(dialogs.listRequests.empty());
    // One mash step becomes three rests: with a mash step and no boil time the import gives two,
    // the first being Einmaischen, and the boil time adds the third.
    EXPECT_EQ(form.Table().RestCount(), 3);
    // The colon and the slash are dropped from the name, so "Hell: 1/2" becomes "Hell 12".
    EXPECT_EQ(form.Brew().RecipeName, "Import - Hell 12");
}

TEST_F(RecipeImportTest, aCancelledChoiceOrAFailedImportLeavesTheTableAndItsName) {
    // An empty optional stands for cancelling the list. That is silent, whereas the failed imports
    // below give their reason.
    dialogs.listChoices = {std::nullopt};
    Load(kSample);
    EXPECT_TRUE(dialogs.notices.empty());
    ExpectTableAsBefore();

    // The nested entities of this file would grow enormously if expanded, so the import has to
    // refuse it at the declaration.
    Load(std::filesystem::path(MAISCHTAKT_TEST_DATA) / "recipes/billion-laughs.xml");
    EXPECT_EQ(dialogs.notices, (std::vector<std::string>{"Rezept kann nicht gelesen werden: die Datei deklariert "
                                                         "eigene Entitäten (DOCTYPE), die nicht aufgelöst werden"}));
    ExpectTableAsBefore();

    // The next check compares the whole list, so the notice of the previous import has to go
    // first.
    dialogs.notices.clear();
    // A bare RECIPE root is accepted, as the next test shows too; what fails here is that the
    // recipe has no mash step to take a temperature from.
    WriteBytes(dir.Path() / "nothing.xml", "<?xml version=\"1.0\"?><RECIPE><NAME>Leer</NAME></RECIPE>");
    Load(dir.Path() / "nothing.xml");
    EXPECT_EQ(dialogs.notices,
              (std::vector<std::string>{"Rezept kann nicht gelesen werden: keine Einmaischtemperatur"}));
    ExpectTableAsBefore();
}

TEST_F(RecipeImportTest, aRecipeWithoutBoilOrWithoutMashImportsWhatItHas) {
    WriteBytes(dir.Path() / "no-boil.xml",
               "<?xml version=\"1.0\"?><RECIPE><NAME>Ohne Kochen</NAME><MASH><MASH_STEPS><MASH_STEP><STEP_TEMP>67"
               "</STEP_TEMP><STEP_TIME>60</STEP_TIME></MASH_STEP></MASH_STEPS></MASH></RECIPE>");
    Load(dir.Path() / "no-boil.xml");
    EXPECT_TRUE(dialogs.notices.empty());
    ASSERT_EQ(form.Table().RestCount(), 2);
    EXPECT_EQ(Cell(1, RestTable::Name), "Einmaischen");
    EXPECT_EQ(form.Brew().RecipeName, "Import - Ohne Kochen");

    WriteBytes(dir.Path() / "extract.xml",
               "<?xml version=\"1.0\"?><RECIPE><NAME>Extrakt</NAME><BOIL_TIME>60</BOIL_TIME><HOPS><HOP><NAME>Perle"
               "</NAME><AMOUNT>0.02</AMOUNT><USE>Boil</USE><TIME>60</TIME></HOP></HOPS></RECIPE>");
    Load(dir.Path() / "extract.xml");
    EXPECT_TRUE(dialogs.notices.empty());
    ASSERT_GE(form.Table().RestCount(), 1);
    // Without a mash there is nothing to mash in, so the first rest must come from the boil or the
    // hops. The number of rests is left open on purpose; at least one is needed for this cell to
    // exist.
    EXPECT_NE(Cell(1, RestTable::Name), "Einmaischen");
    EXPECT_EQ(form.Brew().RecipeName, "Import - Extrakt");
}

} // namespace
} // namespace maischtakt::test
