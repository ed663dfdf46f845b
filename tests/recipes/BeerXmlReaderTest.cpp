/*
 * Checks the BeerXML import both from files, through AllRecipeFormats, and from strings handed
 * straight to BeerXmlReader. Recipe and Steps build those strings around the one value a case is
 * about. One test carries the sample on through RecipeSchedule and RecipeFile and compares the
 * files written. Refusals are compared as whole messages, so a change of wording in the reader
 * shows up here.
 */
#include "recipes/BeerXmlReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/RecipeFile.h"
#include "core/RestTable.h"
#include "AllRecipeFormats.h"
#include "recipes/RecipeSchedule.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace maischtakt::test {

namespace {

using Kind = ImportedRecipe::StepKind;
using Use = ImportedRecipe::HopUse;

// Both directories are macros the build has to define; the sample is in the shared one, the golden
// and the broken files are in the test data.
const std::filesystem::path kSample = std::filesystem::path(MAISCHTAKT_SHARED_DIR) / "recipes/beerxml-two-recipes.xml";
const std::filesystem::path kData = std::filesystem::path(MAISCHTAKT_TEST_DATA) / "recipes";
const std::string kCannotRead = "Rezept kann nicht gelesen werden: ";

Result<std::vector<ImportedRecipe>> Read(const std::string& xml) { return BeerXmlReader().Read(xml); }

// The inner XML is inserted without escaping, so it has to be well formed itself. The fixed name
// is the one that messages about recipe fields quote as „Test“.
std::string Recipe(const std::string& inside) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<RECIPES><RECIPE><NAME>Test</NAME>" + inside +
           "</RECIPE></RECIPES>\n";
}

// The temperature is text so that a case can also pass "-5" or "heiß". The steps are alike and
// last 1 min each, which leaves their count as the only thing that can be wrong with the default.
std::string Steps(int count, const std::string& temperature = "63") {
    std::string steps = "<MASH><MASH_STEPS>";
    for (int i = 0; i < count; ++i) {
        steps += "<MASH_STEP><NAME>Rast</NAME><TYPE>Temperature</TYPE><STEP_TEMP>" + temperature +
                 "</STEP_TEMP><STEP_TIME>1</STEP_TIME></MASH_STEP>";
    }
    return steps + "</MASH_STEPS></MASH>";
}

TEST(BeerXmlReader, theSampleGivesBothRecipesInTheProgramsUnits) {
    const auto recipes = AllRecipeFormats().Read(kSample);
    ASSERT_TRUE(recipes.Ok()) << recipes.Error();
    ASSERT_EQ(recipes->size(), 2u);
    const ImportedRecipe& hell = recipes->at(0);
    EXPECT_EQ(hell.name, "Münchner Hell");
    EXPECT_EQ(hell.boilMinutes, 70);
    EXPECT_EQ(hell.mashInTemperature, 60.2);
    EXPECT_FALSE(hell.mashOutTemperature);
    // The sizes are asserted before the elements are read, since indexing past the end of a vector
    // is undefined.
    ASSERT_EQ(hell.mashSteps.size(), 4u);
    EXPECT_EQ(hell.mashSteps[0].kind, Kind::Infusion);
    EXPECT_EQ(hell.mashSteps[1].name, "Maltoserast");
    EXPECT_EQ(hell.mashSteps[1].kind, Kind::Temperature);
    EXPECT_EQ(hell.mashSteps[1].temperature, 63);
    EXPECT_EQ(hell.mashSteps[1].minutes, 45);
    ASSERT_EQ(hell.hops.size(), 4u);
    EXPECT_EQ(hell.hops[1].name, "Hallertauer Mittelfrüh");
    // BeerXML gives amounts in kilograms; the conversion to grams may round, hence the comparison
    // with a tolerance.
    EXPECT_DOUBLE_EQ(*hell.hops[1].grams, 20.0);
    EXPECT_EQ(hell.hops[1].minutes, 15);
    EXPECT_EQ(hell.hops[2].use, Use::AfterBoil);
    EXPECT_EQ(hell.hops[3].use, Use::Dry);
    const ImportedRecipe& ale = recipes->at(1);
    EXPECT_EQ(ale.name, "American Pale Ale");
    EXPECT_FALSE(ale.mashInTemperature);
    EXPECT_EQ(ale.hops[0].use, Use::FirstWort);
    EXPECT_EQ(ale.hops[3].minutes, 15);
}

// The golden files hold what the brewer gets: Münchner Hell with the
// page's stirrer defaults, the Pale Ale with the stirrer in the mash.
TEST(BeerXmlReader, theSampleImportsIntoTheExpectedRecipeFiles) {
    const auto recipes = AllRecipeFormats().Read(kSample);
    ASSERT_TRUE(recipes.Ok()) << recipes.Error();
    ImportOptions stirring;
    stirring.stirrerMash = true;
    stirring.stirrerOff = "30";
    stirring.stirrerOn = "300";
    // The golden name serves twice, for the file written to the temporary directory and for the
    // expected one in the test data.
    const struct {
        std::size_t recipe;
        ImportOptions options;
        const char* golden;
    } cases[] = {{0, {}, "beerxml-muenchner-hell.rzt"}, {1, stirring, "beerxml-american-pale-ale.rzt"}};
    TempDir dir;
    for (const auto& c : cases) {
        // Each case has its own cleared table, so no rows of the first recipe can end up in the
        // second file.
        RestTable table;
        table.ClearRestTable();
        ASSERT_TRUE(RecipeSchedule::Write(recipes->at(c.recipe), RecipePart::All, c.options, "99", table).Ok());
        ASSERT_TRUE(RecipeFile::WriteRecipeFile(dir.Path() / c.golden, table).Ok());
        EXPECT_EQ(ReadBytes(dir.Path() / c.golden), ReadBytes(kData / c.golden)) << c.golden;
    }
}

// The line number in the message belongs to the test file: adding or removing lines before the cut
// in cut-in-the-middle.xml changes the 26.
TEST(BeerXmlReader, hostileFilesAreRefusedWithWhatIsWrong) {
    const struct {
        const char* file;
        std::string message;
    } cases[] = {
        {"billion-laughs.xml", "die Datei deklariert eigene Entitäten (DOCTYPE), die nicht aufgelöst werden"},
        {"external-entity.xml",
         "die Datei verweist auf Inhalte außerhalb der Datei (DOCTYPE), die nicht geladen werden"},
        {"cut-in-the-middle.xml", "die Datei ist kein vollständiges XML (Zeile 26)"},
        {"wrong-encoding.xml", "die Datei ist nicht in UTF-8 geschrieben, wie sie angibt"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AllRecipeFormats().Read(kData / c.file).Error(), kCannotRead + c.message) << c.file;
    }
}

// Sparse: 2 GB that take no room on the disk, refused before a byte is read.
TEST(BeerXmlReader, aHugeFileIsRefusedAtOnce) {
    TempDir dir;
    WriteBytes(dir.Path() / "huge.xml", "<?xml version=\"1.0\"?>");
    // The ull suffix makes the product 64 bits wide; 2 * 1024 * 1024 * 1024 is 2147483648, one
    // more than a 32-bit int holds.
    std::filesystem::resize_file(dir.Path() / "huge.xml", 2ull * 1024 * 1024 * 1024);
    EXPECT_EQ(AllRecipeFormats().Read(dir.Path() / "huge.xml").Error(), kCannotRead + "die Datei ist größer als 16 MB");
}

// Amounts are checked in grams: 5000 kg turn into 5000000 g, above the limit of 100000. 1e400 is
// beyond a double and is reported as no number, not as out of range. Range messages quote the
// converted value, the others the text as it was written.
TEST(BeerXmlReader, valuesThatAreNoRecipesAreRefusedNamingTheField) {
    const struct {
        std::string xml;
        std::string message;
    } cases[] = {
        {"<?xml version=\"1.0\"?><BREWS><RECIPE/></BREWS>", "kein BeerXML-Rezept (RECIPES mit RECIPE) in der Datei"},
        {"<?xml version=\"1.0\" encoding=\"UTF-16\"?><RECIPES/>",
         "der Zeichensatz „utf-16“ wird nicht unterstützt, nur UTF-8 und ISO-8859-1"},
        {Recipe(Steps(1, "300")), "STEP_TEMP von „Rast“ 300 liegt nicht zwischen 0 und 110 °C"},
        {Recipe(Steps(1, "-5")), "STEP_TEMP von „Rast“ -5 liegt nicht zwischen 0 und 110 °C"},
        {Recipe(Steps(1, "heiß")), "STEP_TEMP von „Rast“ „heiß“ ist keine Zahl"},
        {Recipe("<BOIL_TIME>-60</BOIL_TIME>"), "BOIL_TIME von „Test“ -60 liegt nicht zwischen 0 und 9999 min"},
        {Recipe("<BOIL_TIME>1e400</BOIL_TIME>"), "BOIL_TIME von „Test“ „1e400“ ist keine Zahl"},
        {Recipe("<HOPS><HOP><NAME>Perle</NAME><AMOUNT>5000</AMOUNT><USE>Boil</USE><TIME>60</TIME></HOP></HOPS>"),
         "AMOUNT von „Perle“ 5000000 liegt nicht zwischen 0 und 100000 g"},
        {Recipe("<HOPS><HOP><NAME>Perle</NAME><USE>Whirlpool</USE></HOP></HOPS>"),
         "USE von „Perle“ ist weder Boil, Dry Hop, Mash, First Wort noch Aroma"},
        {Recipe(Steps(500)), "mehr als 99 Rasten in „Test“"},
    };
    // The recipe with 500 steps is tens of thousands of characters long, so a failure prints just
    // the start of its XML.
    for (const auto& c : cases) {
        EXPECT_EQ(Read(c.xml).Error(), kCannotRead + c.message) << c.xml.substr(0, 200);
    }
}

// The other side of the limit above: 99 steps still pass, so the refusal has to compare with "more
// than 99".
TEST(BeerXmlReader, ninetyNineStepsAreARecipe) {
    const auto recipes = Read(Recipe(Steps(99)));
    ASSERT_TRUE(recipes.Ok()) << recipes.Error();
    EXPECT_EQ(recipes->at(0).mashSteps.size(), 99u);
}

// Blanks around a number, a decimal comma and a unit after the value are accepted: " 90,5 " is
// 90.5 and "131 °F" is 55 °C. An empty STEP_TIME means no duration, not 0, and a blank name is
// replaced by the recipe's number. RECIPE may be the root, without RECIPES around it, and the step
// type may be in lower case.
TEST(BeerXmlReader, numbersAsExportersWriteThem) {
    const auto recipes =
        Read("<?xml version=\"1.0\"?><RECIPE><NAME> </NAME><BOIL_TIME> 90,5 </BOIL_TIME><MASH><MASH_STEPS>"
             "<MASH_STEP><NAME>Eiweißrast</NAME><TYPE>decoction</TYPE><STEP_TEMP>52</STEP_TEMP><STEP_TIME></STEP_TIME>"
             "<INFUSE_TEMP>131 °F</INFUSE_TEMP></MASH_STEP></MASH_STEPS></MASH></RECIPE>");
    ASSERT_TRUE(recipes.Ok()) << recipes.Error();
    const ImportedRecipe& recipe = recipes->at(0);
    EXPECT_EQ(recipe.name, "Rezept 1");
    EXPECT_EQ(recipe.boilMinutes, 90.5);
    EXPECT_EQ(recipe.mashInTemperature, 55);
    EXPECT_EQ(recipe.mashSteps[0].kind, Kind::Decoction);
    EXPECT_FALSE(recipe.mashSteps[0].minutes);
}

} // namespace

} // namespace maischtakt::test
