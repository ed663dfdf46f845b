/*
 * Runs the JSON reader on recipes written out as text and compares what comes back. ReadMembers
 * puts the braces around a list of members, SummaryOf turns the one recipe read from them into
 * lines of text, and the tests compare those lines whole. The refusals call ReadMembers directly,
 * because they need the error and not a recipe.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecipeSummary.h"
#include "recipes/RecipeDatabaseJsonReader.h"

namespace maischtakt::test {
namespace {

Result<std::vector<ImportedRecipe>> ReadMembers(const std::string& members) {
    return RecipeDatabaseJsonReader().Read("{" + members + "}");
}

// Reads members that must give exactly one recipe. It uses EXPECT, as gtest's ASSERT macros cannot
// be used in a function that returns a value; so the function goes on after a failure and needs a
// way out below.
std::string SummaryOf(const std::string& members) {
    const Result<std::vector<ImportedRecipe>> read = ReadMembers(members);
    EXPECT_TRUE(read.Ok()) << read.Error();
    // The size is checked before front(), which must not be called on an empty list. In the other
    // cases the error text takes the summary's place in the comparison.
    return read && read->size() == 1 ? Summary(read->front()) : read.Error();
}

// Whatever form a number arrives in, it is the number; "" and null are not
// set, never 0, and the first rest without a temperature ends the rests.
TEST(RecipeDatabaseJsonReader, takesNumbersInEveryFormAndEmptyAsNotSet) {
    // " 62,5 " loses its blanks and its comma becomes the decimal point, and "1e1" is 10. Rest 3
    // is null, so the 78 of rest 4 does not appear. Hop 2 has no name but an amount and stays; hop
    // 3 is missing, so hop 4 is not read.
    EXPECT_EQ(SummaryOf(R"("Name": " Pils ", "Maischform": "Infusion", "Infusion_Einmaischtemperatur": "",)"
                        R"("Infusion_Rasttemperatur1": " 62,5 ", "Infusion_Rastzeit1": "",)"
                        R"("Infusion_Rasttemperatur2": 72.0, "Infusion_Rastzeit2": "1e1",)"
                        R"("Infusion_Rasttemperatur3": null, "Infusion_Rasttemperatur4": 78,)"
                        R"("Abmaischtemperatur": null, "Kochzeit_Wuerze": "60",)"
                        R"("Hopfen_1_Sorte": "Saaz", "Hopfen_1_Menge": "", "Hopfen_1_Kochzeit": "",)"
                        R"("Hopfen_2_Sorte": "", "Hopfen_2_Menge": 5, "Hopfen_2_Kochzeit": 0,)"
                        R"("Hopfen_4_Sorte": "Nach einer Lücke", "Hopfen_4_Menge": 1)"),
              "name Pils\n"
              "mash-in -\n"
              "step infusion Rast 1: 62.5 °C - min\n"
              "step infusion Rast 2: 72 °C 10 min\n"
              "mash-out -\n"
              "boil 60 min\n"
              "hop boil Saaz: - g - min\n"
              "hop boil : 5 g 0 min\n");
}

TEST(RecipeDatabaseJsonReader, aWordForTheBoilTimeIsAHopAfterTheBoil) {
    // A recipe without a name is called by its position, "Rezept 1". The first wort hop has no
    // time of its own and gets the 60 minutes of the boil.
    EXPECT_EQ(SummaryOf(R"("Kochzeit_Wuerze": 60, "Hopfen_VWH_1_Sorte": "Perle", "Hopfen_VWH_1_Menge": 10,)"
                        R"("Hopfen_1_Sorte": "Citra", "Hopfen_1_Menge": 30, "Hopfen_1_Kochzeit": " Whirlpool ",)"
                        R"("Stopfhopfen_1_Sorte": "Mosaic", "Stopfhopfen_1_Menge": "50")"),
              "name Rezept 1\n"
              "mash-in -\n"
              "mash-out -\n"
              "boil 60 min\n"
              "hop first wort Perle: 10 g 60 min\n"
              "hop after boil Citra: 30 g - min\n"
              "hop dry Mosaic: 50 g - min\n");
}

TEST(RecipeDatabaseJsonReader, refusesWhatIsNoNumberNamingTheField) {
    // Text that is no number is quoted in the message, while a value of another JSON type, such as
    // true or an array, is refused by the field's name alone. A number out of range is named with
    // its limits.
    const struct {
        const char* members;
        const char* message;
    } cases[] = {
        {R"("Kochzeit_Wuerze": "lang")", "Kochzeit_Wuerze „lang“ ist keine Zahl"},
        {R"("Kochzeit_Wuerze": true)", "Kochzeit_Wuerze ist keine Zahl"},
        {R"("Infusion_Rasttemperatur1": [63])", "Infusion_Rasttemperatur1 ist keine Zahl"},
        {R"("Kochzeit_Wuerze": 60, "Hopfen_1_Sorte": "H", "Hopfen_1_Kochzeit": "-5")",
         "Hopfen_1_Kochzeit -5 liegt nicht zwischen 0 und 9999 min"},
        {R"("Kochzeit_Wuerze": 60, "Hopfen_1_Sorte": "H", "Hopfen_1_Menge": "viel")",
         "Hopfen_1_Menge „viel“ ist keine Zahl"},
        {R"("Abmaischtemperatur": 250, "Kochzeit_Wuerze": 60)",
         "Abmaischtemperatur 250 liegt nicht zwischen 0 und 110 °C"},
    };
    for (const auto& c : cases) {
        const Result<std::vector<ImportedRecipe>> read = ReadMembers(c.members);
        ASSERT_FALSE(read.Ok()) << c.members;
        // The message has only to occur somewhere in the error, so text around it does not matter
        // here.
        EXPECT_NE(read.Error().find(c.message), std::string::npos) << read.Error();
    }
}

} // namespace
} // namespace maischtakt::test
