/*
 * Takes JSON recipe files from the disk through AllRecipeFormats, which has to find the right
 * reader for BeerJSON and for the flat format with numbered members. The samples are checked
 * twice: as a summary of what was read, and as the recipe file that RecipeSchedule and RecipeFile
 * make of it. The builders in the middle generate input that exceeds one limit each, and the
 * refusal test writes it to a file and compares the reason given.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RecipeSummary.h"
#include "core/RecipeFile.h"
#include "core/RestTable.h"
#include "AllRecipeFormats.h"
#include "recipes/RecipeSchedule.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace maischtakt::test {
namespace {

const std::filesystem::path kSamples = std::filesystem::path(MAISCHTAKT_SHARED_DIR) / "recipes";

// A golden file shares its stem with the sample: mmum-weizen.json belongs to mmum-weizen.rzt. A
// new sample needs both.
const std::filesystem::path kGolden = std::filesystem::path(MAISCHTAKT_TEST_DATA) / "recipes";

// A file with no recipe or several gives a fixed text that matches no summary, so the comparison
// fails and front() is not called on a failed or empty result.
std::string OnlyRecipe(const std::filesystem::path& file) {
    const Result<std::vector<ImportedRecipe>> read = AllRecipeFormats().Read(file);
    EXPECT_TRUE(read.Ok()) << read.Error();
    if (!read || read->size() != 1) {
        return "not one recipe";
    }
    return Summary(read->front());
}

// The step at 78 °C stays an ordinary step and the mash-out stays empty, although the step is
// called Abmaischen. The first Citra has 0 min and the second none at all: the two are different
// values. 28.349523125 g are exactly one ounce.
TEST(JsonRecipeImport, readsTheBeerJsonSampleInThisProgramsUnits) {
    EXPECT_EQ(OnlyRecipe(kSamples / "beerjson-pale-ale.json"), "name Pale Ale mit Stufen\n"
                                                               "mash-in -\n"
                                                               "step infusion Eiweissrast: 52 °C 10 min\n"
                                                               "step temperature Maltoserast: 65 °C 40 min\n"
                                                               "step temperature Verzuckerung: 72 °C 15 min\n"
                                                               "step temperature Abmaischen: 78 °C 1 min\n"
                                                               "mash-out -\n"
                                                               "boil 60 min\n"
                                                               "hop boil Magnum: 15 g 60 min\n"
                                                               "hop boil Cascade: 28.349523125 g 10 min\n"
                                                               "hop boil Citra: 30 g 0 min\n"
                                                               "hop dry Citra: 50 g - min\n");
}

// This format has a mash-in and a mash-out of its own, so 45 and 78 stand beside the three rests,
// which are named by their number. The first wort hop gets the whole boil of 80 min, while the hop
// after the boil has no minutes.
TEST(JsonRecipeImport, readsTheDatabaseInfusionSampleWithNumbersAsText) {
    EXPECT_EQ(OnlyRecipe(kSamples / "mmum-weizen.json"), "name Hefeweizen hell\n"
                                                         "mash-in 45\n"
                                                         "step infusion Rast 1: 45 °C 15 min\n"
                                                         "step infusion Rast 2: 63 °C 35 min\n"
                                                         "step infusion Rast 3: 72 °C 20 min\n"
                                                         "mash-out 78\n"
                                                         "boil 80 min\n"
                                                         "hop first wort Perle: 10 g 80 min\n"
                                                         "hop boil Hallertauer Tradition: 12.5 g 70 min\n"
                                                         "hop boil Hallertauer Mittelfrüh: 8 g 10 min\n"
                                                         "hop after boil Hallertauer Mittelfrüh: 10 g - min\n");
}

// The rests are numbered here too, but become steps of the decoction kind with names to match. 37
// and 76 are again mash-in and mash-out and add no steps.
TEST(JsonRecipeImport, readsTheDatabaseDecoctionSampleAsDecoctionSteps) {
    EXPECT_EQ(OnlyRecipe(kSamples / "mmum-dekoktion.json"), "name Dunkles mit Dekoktion\n"
                                                            "mash-in 37\n"
                                                            "step decoction Dekoktion 1: 50 °C 20 min\n"
                                                            "step decoction Dekoktion 2: 64 °C 40 min\n"
                                                            "step decoction Dekoktion 3: 72 °C 20 min\n"
                                                            "mash-out 76\n"
                                                            "boil 90 min\n"
                                                            "hop boil Hallertauer Magnum: 20 g 90 min\n"
                                                            "hop boil Tettnanger: 15 g 15 min\n");
}

// Each sample becomes the rows of the whole recipe, written as the program
// writes a recipe file, byte for byte as the file beside the test expects.
TEST(JsonRecipeImport, eachSampleBecomesTheRecipeFileOfItsSchedule) {
    // The assertions in the loop end the whole test, so after the first sample that cannot be
    // read, scheduled or written the remaining ones are not tried. A mere difference in bytes lets
    // the loop go on.
    const TempDir dir;
    for (const char* sample : {"beerjson-pale-ale", "mmum-weizen", "mmum-dekoktion"}) {
        const Result<std::vector<ImportedRecipe>> read =
            AllRecipeFormats().Read(kSamples / (std::string(sample) + ".json"));
        ASSERT_TRUE(read.Ok()) << sample << ": " << read.Error();
        RestTable table;
        table.ClearRestTable();
        // The empty braces are default import options, so the golden files depend on those
        // defaults and change along with them.
        const Result<void> scheduled = RecipeSchedule::Write(read->front(), RecipePart::All, {}, "99", table);
        ASSERT_TRUE(scheduled.Ok()) << sample << ": " << scheduled.Error();
        const std::filesystem::path written = dir.Path() / (std::string(sample) + ".rzt");
        ASSERT_TRUE(RecipeFile::WriteRecipeFile(written, table).Ok());
        EXPECT_EQ(ReadBytes(written), ReadBytes(kGolden / (std::string(sample) + ".rzt"))) << sample;
    }
}

// Nested(3) is "[[[]]]". The brackets balance, so the text is valid JSON and nothing but its depth
// can be refused.
std::string Nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// A list of that many zeros, one value more with the list.
std::string ManyValues(std::size_t count) {
    // The first zero is already there, so the loop starts at 1: a count of 3 gives "[0,0,0]", four
    // values with the list. 500000 therefore makes 500001, just one above the limit.
    std::string list = "[0";
    for (std::size_t n = 1; n < count; ++n) {
        list += ",0";
    }
    return list + "]";
}

// Builds a complete document of valid steps, with a comma before each step but the first, so that
// only their number is wrong.
std::string ManySteps(std::size_t steps) {
    std::string list;
    for (std::size_t n = 0; n < steps; ++n) {
        list += std::string(n == 0 ? "" : ",") +
                R"({"name": "R", "type": "temperature", "step_temperature": {"unit": "C", "value": 60},)"
                R"( "step_time": {"unit": "min", "value": 1}})";
    }
    return R"({"beerjson": {"version": 1.0, "recipes": [{"name": "x", "mash": {"mash_steps": [)" + list + "]}}]}}";
}

// Numbering starts at 1, as in the samples' members, and ends with the given count. The name comes
// first, so each rest can begin with a comma. The rests have no times; 500 of them exceed the
// limit of 99.
std::string ManyFlatRests(std::size_t rests) {
    std::string members = R"("Name": "x")";
    for (std::size_t n = 1; n <= rests; ++n) {
        members += ", \"Infusion_Rasttemperatur" + std::to_string(n) + "\": 60";
    }
    return "{" + members + "}";
}

// Each input is refused with the message that names what is wrong.
TEST(JsonRecipeImport, refusesHostileAndBrokenInputWithItsReason) {
    // The opening of a BeerJSON document, which a case has to close with "]}}" itself. The one cut
    // in the middle leaves it open on purpose.
    const std::string beerjson = R"({"beerjson": {"version": 1.0, "recipes": [)";
    // Bytes are counted from 1: in {"Name": 1] the wrong bracket is byte 11. The UTF-16 text
    // contains zero bytes, so its length of 6 is given; without it the string would end at the
    // first zero. 932 °F are (932 - 32) * 5 / 9 = 500 °C, and the message names the converted
    // value. The flat format accepts numbers as text, so "-5" fails for its range, not its type.
    const struct {
        const char* what;
        std::string bytes;
        std::string message;
    } cases[] = {
        {"empty", "", "die Datei ist leer"},
        {"no JSON", "<RECIPES></RECIPES>", "die Datei ist kein gültiges JSON (Byte 1)"},
        {"wrong at the last byte", R"({"Name": 1])", "die Datei ist kein gültiges JSON (Byte 11)"},
        {"JSON but no recipe", R"({"Bier": "gut"})", "die Datei ist JSON, enthält aber kein Rezept"},
        {"a list", "[1, 2]", "die Datei ist JSON, enthält aber kein Rezept"},
        {"BeerJSON without its object", R"({"beerjson": 1})", "die Datei ist JSON, aber kein BeerJSON-Dokument"},
        {"BeerJSON without recipes", beerjson + "]}}", "die Datei enthält kein Rezept"},
        {"cut in the middle", beerjson + R"({"name": "Pale)", "die Datei endet mitten im JSON"},
        {"cut after a member", R"({"Name": "x", )", "die Datei endet mitten im JSON"},
        {"Latin-1", "{\"Name\": \"M\xE4rzen\", \"Kochzeit_Wuerze\": 60}", "die Datei ist nicht in UTF-8 geschrieben"},
        {"UTF-16", std::string("\xFF\xFE{\0}\0", 6), "die Datei ist in UTF-16 geschrieben, nicht in UTF-8"},
        {"nested 10 000 deep", Nested(10000), "die Datei ist tiefer als 32 Ebenen verschachtelt"},
        {"more than half a million values", ManyValues(500000), "die Datei hat mehr als 500000 JSON-Werte"},
        {"a number beyond a double", R"({"Kochzeit_Wuerze": 1e400})", "eine Zahl ist zu groß"},
        {"500 BeerJSON steps", ManySteps(500), "500 Maischschritte, höchstens 99"},
        {"500 flat rests", ManyFlatRests(500), "mehr als 99 Rasten"},
        {"a negative rest temperature", R"({"Infusion_Rasttemperatur1": "-5"})",
         "Infusion_Rasttemperatur1 -5 liegt nicht zwischen 0 und 110 °C"},
        {"an absurd rest time", R"({"Infusion_Rasttemperatur1": 63, "Infusion_Rastzeit1": 100000})",
         "Infusion_Rastzeit1 100000 liegt nicht zwischen 0 und 9999 min"},
        {"an absurd step temperature in °F",
         beerjson +
             R"({"mash": {"mash_steps": [{"name": "Rast", "step_temperature": {"unit": "F", "value": 932}}]}}]}})",
         "step_temperature von Maischschritt 1 „Rast“ 500 liegt nicht zwischen 0 und 110 °C"},
        {"a negative boil time", beerjson + R"({"boil": {"boil_time": {"unit": "min", "value": -60}}}]}})",
         "boil_time -60 liegt nicht zwischen 0 und 9999 min"},
    };
    const TempDir dir;
    const std::filesystem::path file = dir.Path() / "rezept.json";
    for (const auto& c : cases) {
        // The same file is overwritten for each case and keeps its .json name, so even the XML
        // text is judged as JSON.
        WriteBytes(file, c.bytes);
        const Result<std::vector<ImportedRecipe>> read = AllRecipeFormats().Read(file);
        ASSERT_FALSE(read.Ok()) << c.what;
        // rfind with position 0 looks only at the start, so the message has to begin with this
        // sentence; the reason itself may follow anywhere.
        EXPECT_EQ(read.Error().rfind("Rezept kann nicht gelesen werden: ", 0), 0u) << c.what << ": " << read.Error();
        EXPECT_NE(read.Error().find(c.message), std::string::npos) << c.what << ": " << read.Error();
    }
}

// The first three bytes are the UTF-8 byte order mark, and C3 A4 is the ä. The same word with the
// single Latin-1 byte E4 is refused above. The file name in capitals checks that the ending is
// compared without regard to case.
TEST(JsonRecipeImport, toleratesAByteOrderMarkAndKeepsUmlauts) {
    const TempDir dir;
    WriteBytes(dir.Path() / "M.JSON", "\xEF\xBB\xBF{\"Name\": \"M\xC3\xA4rzen\", \"Kochzeit_Wuerze\": 60}");
    const Result<std::vector<ImportedRecipe>> read = AllRecipeFormats().Read(dir.Path() / "M.JSON");
    ASSERT_TRUE(read.Ok()) << read.Error();
    EXPECT_EQ(read->front().name, "Märzen");
}

} // namespace
} // namespace maischtakt::test
