/*
 * Checks how an imported recipe becomes rows of the rest table, for the mash, the boil or both.
 * Most tests build a recipe, let Schedule write it into a cleared table and compare the rows that
 * Rows reads back. Where the table itself or the error matters, a test calls RecipeSchedule::Write
 * directly. The cases cover rounding, made-up names, the brewer calls, the order of the hops and
 * recipes that lack a value.
 */
#include "recipes/RecipeSchedule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/RestTable.h"
#include "recipes/ImportedRows.h"

namespace maischtakt::test {

namespace {

using Step = ImportedRecipe::MashStep;
using Kind = ImportedRecipe::StepKind;
using Hop = ImportedRecipe::Hop;
using Use = ImportedRecipe::HopUse;

// A cleared table still has one rest row, with an empty name; the test of incomplete recipes
// counts on that.
RestTable Empty() {
    RestTable table;
    table.ClearRestTable();
    return table;
}

// The "99" is the boil temperature, which comes back in the temperature column of the boil's rows.
// A failed write is reported, but the rows are returned all the same, so the comparison in the
// test fails as well.
std::vector<ImportedRow> Schedule(const ImportedRecipe& recipe, RecipePart part, const ImportOptions& options = {}) {
    RestTable table = Empty();
    const Result<void> written = RecipeSchedule::Write(recipe, part, options, "99", table);
    EXPECT_TRUE(written.Ok()) << written.Error();
    return Rows(table);
}

// A complete recipe that other tests change or extend. Its last step has no name and lies on
// halves in both numbers, to show the made-up name and the rounding.
ImportedRecipe Dekoktion() {
    ImportedRecipe recipe;
    recipe.name = "Dunkles";
    recipe.mashInTemperature = 37;
    recipe.mashSteps = {{"Eiweißrast", Kind::Decoction, 50, 20},
                        {"Maltoserast", Kind::Decoction, 64, 40},
                        {"", Kind::Infusion, 72.5, 19.5}};
    recipe.mashOutTemperature = 76;
    recipe.boilMinutes = 90;
    return recipe;
}

TEST(RecipeSchedule, theMashBecomesHeizrastenUnderTheRecipesNamesWithTheDecoctionCall) {
    // Halves go to the even whole number: 72.5 becomes 72, but 19.5 becomes 20. The step without a
    // name is called by its place among the steps, "Rast 3". A decoction step calls the brewer,
    // the infusion step does not.
    const std::vector<ImportedRow> expected = {
        {"Einmaischen", "37", "0", "Heizrast", "Ja", "Malz einfüllen"},
        {"Eiweißrast", "50", "20", "Heizrast", "Ja", "Dickmaische ziehen und kochen"},
        {"Maltoserast", "64", "40", "Heizrast", "Ja", "Dickmaische ziehen und kochen"},
        {"Rast 3", "72", "20", "Heizrast", "Nein", ""},
        {"Abmaischen", "76", "0", "Heizrast", "Ja", "Maischeprozess beendet - Abmaischen"},
    };
    EXPECT_EQ(Schedule(Dekoktion(), RecipePart::Mash), expected);
}

TEST(RecipeSchedule, theMashInAndTheMashOutComeFromTheStepsWhenTheRecipeHasThemThere) {
    // The closing call belongs to the last row of the mash. Given 75.9, the mash-out rounds to 76,
    // as does the last step's 75.6, so that step takes the call. Given 78, a row of its own
    // follows and the step loses the call.
    const struct {
        const char* what;
        std::optional<double> mashIn;
        std::optional<double> mashOut;
        std::vector<ImportedRow> expected;
    } cases[] = {
        {"the first step's temperature for a mash-in",
         std::nullopt,
         std::nullopt,
         {{"Einmaischen", "67", "0", "Heizrast", "Ja", "Malz einfüllen"},
          {"Saccharification", "67", "60", "Heizrast", "Nein", ""},
          {"Mash Out", "76", "10", "Heizrast", "Ja", "Maischeprozess beendet - Abmaischen"}}},
        {"a mash-out that a step already is, in whole degrees, is not doubled",
         60.2,
         75.9,
         {{"Einmaischen", "60", "0", "Heizrast", "Ja", "Malz einfüllen"},
          {"Saccharification", "67", "60", "Heizrast", "Nein", ""},
          {"Mash Out", "76", "10", "Heizrast", "Ja", "Maischeprozess beendet - Abmaischen"}}},
        {"a mash-out of its own after the last step",
         std::nullopt,
         78,
         {{"Einmaischen", "67", "0", "Heizrast", "Ja", "Malz einfüllen"},
          {"Saccharification", "67", "60", "Heizrast", "Nein", ""},
          {"Mash Out", "76", "10", "Heizrast", "Nein", ""},
          {"Abmaischen", "78", "0", "Heizrast", "Ja", "Maischeprozess beendet - Abmaischen"}}},
    };
    for (const auto& c : cases) {
        ImportedRecipe recipe;
        recipe.mashInTemperature = c.mashIn;
        // 66.7 °C rounds to 67, 75.6 °C to 76.
        recipe.mashSteps = {{"Saccharification", Kind::Infusion, 66.7, 60}, {"Mash Out", Kind::Temperature, 75.6, 10}};
        recipe.mashOutTemperature = c.mashOut;
        EXPECT_EQ(Schedule(recipe, RecipePart::Mash), c.expected) << c.what;
    }
}

TEST(RecipeSchedule, aRecipeWithoutStepsMashesInAndOutInOneRow) {
    ImportedRecipe recipe;
    recipe.mashInTemperature = 62.5;
    // The mash-in row is also the last one, so the closing call replaces the one for filling in
    // the malt. 62.5 rounds to the even 62.
    const std::vector<ImportedRow> expected = {
        {"Einmaischen", "62", "0", "Heizrast", "Ja", "Maischeprozess beendet - Abmaischen"}};
    EXPECT_EQ(Schedule(recipe, RecipePart::Mash), expected);
}

TEST(RecipeSchedule, theBoilTakesItsHopsByTheirTimeBeforeTheEndAndTheAromaHopsAt78) {
    ImportedRecipe recipe;
    recipe.boilMinutes = 60;
    // The list is out of order on purpose for the schedule to sort. Magnum's 75 minutes are longer
    // than the boil, and Simcoe has neither amount nor time.
    recipe.hops = {
        {"Cascade", 25, Use::Boil, 10},
        {"Columbus", 10, Use::FirstWort, 60},
        {"Centennial", 20, Use::Boil, 10},
        {"Magnum", 12.5, Use::Boil, 75},
        {"Citra", 40, Use::AfterBoil, 15},
        {"Mosaic", 30, Use::AfterBoil, 5},
        {"Amarillo", 50, Use::Dry, 4320},
        {"Perle", 12.5, Use::Mash, 60},
        {"Simcoe", std::nullopt, Use::AfterBoil, std::nullopt},
    };
    // A row's minutes run before its call. Magnum goes in as soon as the boil is reached, Cascade
    // and Centennial share the row after 60 - 10 = 50 minutes, and the last 10 close the boil. At
    // 78 °C Citra comes at once, Simcoe with it for want of a time, Mosaic after 15 - 5 = 10
    // minutes, and 5 remain. The dry hop and the mash hop get no row.
    const std::vector<ImportedRow> expected = {
        {"Vorderwürze", "99", "0", "Zeitrast", "Ja", "10.0 g Columbus"},
        {"Hopfengabe", "99", "0", "Heizrast", "Ja", "12.5 g Magnum"},
        {"Hopfengabe", "99", "50", "Zeitrast", "Ja", "25.0 g Cascade - 20.0 g Centennial"},
        {"Restkochzeit", "99", "10", "Zeitrast", "Ja", "Restkochzeit abgeschlossen"},
        {"Iso-Hopfengabe", "78", "0", "Zeitrast", "Ja", "40.0 g Citra - Simcoe"},
        {"Iso-Hopfengabe", "78", "10", "Zeitrast", "Ja", "30.0 g Mosaic"},
        {"Isomerisierung", "78", "5", "Zeitrast", "Ja", "Nachisomerisierungszeit abgeschlossen"},
    };
    EXPECT_EQ(Schedule(recipe, RecipePart::Boil), expected);
}

TEST(RecipeSchedule, theWholeRecipeBoilsAfterTheMashWithTheStirrerChoiceOfEachPart) {
    ImportOptions options;
    options.stirrerMash = true;
    options.stirrerOff = "30";
    options.stirrerOn = "120";
    RestTable table = Empty();
    ASSERT_TRUE(RecipeSchedule::Write(Dekoktion(), RecipePart::All, options, "98", table).Ok());
    // Five rows of mash and one of boil, as the recipe has no hops. This is an ASSERT because the
    // checks below read the cells of all six rows.
    ASSERT_EQ(table.RestCount(), 6);
    EXPECT_EQ(Rows(table).back(),
              (ImportedRow{"Restkochzeit", "98", "90", "Heizrast", "Ja", "Restkochzeit abgeschlossen"}));
    for (int row = 1; row <= 6; ++row) {
        EXPECT_EQ(table.Cell(row, RestTable::Number), std::to_string(row));
        // Only the stirrer for the mash is switched on, so the boil in row 6 has "Nein". The on
        // and off times are written to every row regardless.
        EXPECT_EQ(table.Cell(row, RestTable::Stirrer), row < 6 ? "Ja" : "Nein") << row;
        EXPECT_EQ(table.Cell(row, RestTable::StirrerOff), "30");
        EXPECT_EQ(table.Cell(row, RestTable::StirrerOn), "120");
        EXPECT_EQ(table.Cell(row, RestTable::StartExtra), "0");
        EXPECT_EQ(table.Cell(row, RestTable::EndExtra), "0");
    }
}

TEST(RecipeSchedule, aRecipeThatLacksWhatThePartNeedsWritesNothingAndSaysWhat) {
    // Starts from a recipe that has all it needs and takes out what the case names, so that the
    // message can come from that gap alone.
    const auto without = [](auto change) {
        ImportedRecipe recipe = Dekoktion();
        recipe.hops = {{"Perle", 12.5, Use::Boil, 60}};
        change(recipe);
        return recipe;
    };
    const struct {
        ImportedRecipe recipe;
        RecipePart part;
        const char* message;
    } cases[] = {
        {without([](ImportedRecipe& r) {
             r.mashInTemperature.reset();
             r.mashSteps.clear();
         }),
         RecipePart::Mash, "keine Einmaischtemperatur"},
        {without([](ImportedRecipe& r) { r.mashSteps[1].temperature.reset(); }), RecipePart::All,
         "Rast „Maltoserast“ ohne Temperatur"},
        {without([](ImportedRecipe& r) { r.mashSteps[2].minutes.reset(); }), RecipePart::Mash,
         "Rast „Rast 3“ ohne Dauer"},
        {without([](ImportedRecipe& r) { r.boilMinutes.reset(); }), RecipePart::All, "keine Kochzeit"},
        {without([](ImportedRecipe& r) { r.hops[0].minutes.reset(); }), RecipePart::Boil,
         "Hopfen „Perle“ ohne Kochzeit"},
    };
    for (const auto& c : cases) {
        RestTable table = Empty();
        const Result<void> written = RecipeSchedule::Write(c.recipe, c.part, {}, "99", table);
        EXPECT_EQ(written.Error(), std::string("Rezept kann nicht gelesen werden: ") + c.message);
        // Nothing was written, not even the rows before the gap: the table still has its one row
        // without a name. With RecipePart::All and no boil time, the mash alone would have been
        // complete.
        EXPECT_EQ(table.RestCount(), 1);
        EXPECT_EQ(table.Cell(1, RestTable::Name), "");
    }
}

TEST(RecipeSchedule, lineBreaksInTheRecipesNamesBecomeBlanks) {
    ImportedRecipe recipe;
    recipe.mashSteps = {{"Maltose\r\nrast", Kind::Temperature, 63, 30}};
    recipe.boilMinutes = 60;
    recipe.hops = {{"Hallertauer\nTradition", 20, Use::Boil, 60}};
    const std::vector<ImportedRow> rows = Schedule(recipe, RecipePart::All);
    // "\r\n" becomes one blank, not two. Row 0 is the mash-in, made from the step's 63 °C; the hop
    // of 60 minutes goes in at the start of the 60 minute boil, which is row 2.
    EXPECT_EQ(rows[1].name, "Maltose rast");
    EXPECT_EQ(rows[2].callText, "20.0 g Hallertauer Tradition");
}

} // namespace

} // namespace maischtakt::test
