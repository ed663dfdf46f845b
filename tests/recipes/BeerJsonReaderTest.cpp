/*
 * Feeds BeerJSON text held in memory to BeerJsonReader and checks units, hop placement,
 * recognition, names and refusals. ReadRecipes puts the recipe objects of a test into a complete
 * document, and Step builds single mash steps for it. SummaryOf then turns the only recipe into
 * lines of text, so one string comparison covers its values, their order and what is absent, shown
 * as "-".
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecipeSummary.h"
#include "recipes/BeerJsonReader.h"

namespace maischtakt::test {
namespace {

// The text lands unchanged between the brackets of the recipes array, so a caller may pass one
// object, several with commas between them, or something that is no recipe, such as 17.
Result<std::vector<ImportedRecipe>> ReadRecipes(const std::string& recipes) {
    return BeerJsonReader().Read(R"({"beerjson": {"version": 1.0, "recipes": [)" + recipes + "]}}");
}

// EXPECT_TRUE does not end the function, so the return checks the result again before it touches
// front(); after a failed read the error text is compared instead.
std::string SummaryOf(const std::string& recipe) {
    const Result<std::vector<ImportedRecipe>> read = ReadRecipes(recipe);
    EXPECT_TRUE(read.Ok()) << read.Error();
    return read && read->size() == 1 ? Summary(read->front()) : read.Error();
}

// Temperature and time are raw JSON, which lets a test pass null or a bare 63. The extra text goes
// in before the closing brace and has to begin with its own comma. The type doubles as the name,
// so it shows twice in a summary line.
std::string Step(const std::string& type, const std::string& temperature, const std::string& time,
                 const std::string& more = "") {
    return R"({"name": ")" + type + R"(", "type": ")" + type + R"(", "step_temperature": )" + temperature +
           R"(, "step_time": )" + time + more + "}";
}

// 122 °F gives (122 - 32) * 5 / 9 = 50 °C, and the infusion step's 131 °F becomes the mash-in of
// 55 °C. 900 s are 15 min, 1.5 h are 90 and 0.01 days are 14.4.
TEST(BeerJsonReader, convertsEveryUnitOfTemperatureTimeAndMass) {
    const std::string recipe =
        R"({"name": "Einheiten", "mash": {"mash_steps": [)" +
        Step("infusion", R"({"unit": "F", "value": 122})", R"({"unit": "sec", "value": 900})",
             R"(, "infuse_temperature": {"unit": "F", "value": 131})") +
        "," + Step("temperature", R"({"unit": "C", "value": 63.5})", R"({"unit": "hr", "value": 1.5})") + "," +
        Step("decoction", R"({"unit": "C", "value": 72})", R"({"unit": "day", "value": 0.01})") + "," +
        Step("sparge", R"({"unit": "C", "value": 78})", R"({"unit": "min", "value": 10})") +
        R"(]}, "boil": {"boil_time": {"unit": "hr", "value": 1}}, "ingredients": {"hop_additions": [)"
        R"({"name": "A", "amount": {"unit": "kg", "value": 0.0125}, "timing": {"use": "add_to_boil", "time": {"unit": "min", "value": 60}}},)"
        R"({"name": "B", "amount": {"unit": "lb", "value": 0.5}, "timing": {"use": "add_to_boil", "time": {"unit": "min", "value": 5}}},)"
        R"({"name": "C", "amount": {"unit": "mg", "value": 2500}, "timing": {"use": "add_to_boil", "duration": {"unit": "min", "value": 20}}},)"
        R"({"name": "Extrakt", "amount": {"unit": "ml", "value": 5}, "timing": {"use": "add_to_boil", "time": {"unit": "min", "value": 60}}},)"
        R"({"name": "M", "amount": {"unit": "g", "value": 10}, "timing": {"use": "add_to_mash"}},)"
        R"({"name": "P", "amount": {"unit": "g", "value": 10}, "timing": {"use": "add_to_package"}}]}})";
    // The sparge step leaves no line, and its 78 °C does not become the mash-out either. Hop C
    // gets its minutes from duration, having no time. 5 ml are no mass, so Extrakt stays in the
    // list without grams.
    EXPECT_EQ(SummaryOf(recipe), "name Einheiten\n"
                                 "mash-in 55\n"
                                 "step infusion infusion: 50 °C 15 min\n"
                                 "step temperature temperature: 63.5 °C 90 min\n"
                                 "step decoction decoction: 72 °C 14.4 min\n"
                                 "mash-out -\n"
                                 "boil 60 min\n"
                                 "hop boil A: 12.5 g 60 min\n"
                                 "hop boil B: 226.796185 g 5 min\n"
                                 "hop boil C: 2.5 g 20 min\n"
                                 "hop boil Extrakt: - g 60 min\n"
                                 "hop mash M: 10 g - min\n"
                                 "hop dry P: 10 g - min\n");
}

// timing.step counts the boil steps from 1; the boil proper is the step as
// long as the boil.
TEST(BeerJsonReader, placesHopsByTheBoilStepTheyNameAroundTheBoilProper) {
    // The second step lasts 70 min like the boil, so step 1 lies before it and step 3 after it.
    // The first wort hop gets the whole 70 min instead of its own 15, the later one keeps its 15,
    // and a hop without a step counts as boiled.
    const std::string recipe =
        R"({"name": "Schritte", "boil": {"boil_time": {"unit": "min", "value": 70}, "boil_steps": [)"
        R"({"name": "preboil", "step_time": {"unit": "min", "value": 10}},)"
        R"({"name": "boil", "step_time": {"unit": "min", "value": 70}},)"
        R"({"name": "Whirlpool", "step_time": {"unit": "min", "value": 20}}]},)"
        R"("ingredients": {"hop_additions": [)"
        R"({"name": "Vorderwürze", "amount": {"unit": "g", "value": 20}, "timing": {"use": "add_to_boil", "step": 1, "time": {"unit": "min", "value": 15}}},)"
        R"({"name": "Kochen", "amount": {"unit": "g", "value": 15}, "timing": {"use": "add_to_boil", "step": 2, "time": {"unit": "min", "value": 30}}},)"
        R"({"name": "Whirlpool", "amount": {"unit": "g", "value": 40}, "timing": {"use": "add_to_boil", "step": 3, "duration": {"unit": "min", "value": 15}}},)"
        R"({"name": "Ohne Schritt", "amount": {"unit": "g", "value": 5}, "timing": {"use": "add_to_boil", "time": {"unit": "min", "value": 10}}}]}})";
    EXPECT_EQ(SummaryOf(recipe), "name Schritte\n"
                                 "mash-in -\n"
                                 "mash-out -\n"
                                 "boil 70 min\n"
                                 "hop first wort Vorderwürze: 20 g 70 min\n"
                                 "hop boil Kochen: 15 g 30 min\n"
                                 "hop after boil Whirlpool: 40 g 15 min\n"
                                 "hop boil Ohne Schritt: 5 g 10 min\n");
}

// The name has to end in .json, in either case, and beerjson has to be a key, not a value. The
// texts lack their last brace: recognition must not depend on complete JSON.
TEST(BeerJsonReader, recognisesJsonFilesThatNameBeerJson) {
    EXPECT_TRUE(BeerJsonReader().Recognises("rezept.json", R"({"beerjson": {})"));
    EXPECT_TRUE(BeerJsonReader().Recognises("REZEPT.JSON", R"({ "beerjson" : {})"));
    EXPECT_FALSE(BeerJsonReader().Recognises("rezept.xml", R"({"beerjson": {})"));
    EXPECT_FALSE(BeerJsonReader().Recognises("rezept.json", R"({"Name": "beerjson"})"));
}

TEST(BeerJsonReader, readsEveryRecipeOfAFileInItsOrderNamingThoseWithoutAName) {
    const Result<std::vector<ImportedRecipe>> read =
        ReadRecipes(R"({"name": " Eins "}, {"name": ""}, {"name": "Drei"}, {})");
    ASSERT_TRUE(read.Ok()) << read.Error();
    ASSERT_EQ(read->size(), 4u);
    EXPECT_EQ((*read)[0].name, "Eins");
    EXPECT_EQ((*read)[1].name, "Rezept 2");
    EXPECT_EQ((*read)[2].name, "Drei");
    EXPECT_EQ((*read)[3].name, "Rezept 4");
}

// The limits apply after conversion: 2 weeks are 2 * 7 * 24 * 60 = 20160 min, above 9999. A number
// written as text is refused here. Only part of each message is compared, so the reader may put
// more around it.
TEST(BeerJsonReader, refusesValuesOfTheWrongKindNamingTheField) {
    const struct {
        std::string recipe;
        std::string message;
    } cases[] = {
        {R"({"mash": {"mash_steps": [)" + Step("temperature", R"({"unit": "kg", "value": 60})", "null") + "]}}",
         "die Einheit „kg“ von step_temperature von Maischschritt 1 „temperature“ ist keine Temperatur"},
        {R"({"mash": {"mash_steps": [)" + Step("temperature", "63", "null") + "]}}",
         "step_temperature von Maischschritt 1 „temperature“ ist keine Angabe mit Einheit und Wert"},
        {R"({"mash": {"mash_steps": [)" + Step("temperature", R"({"unit": "C", "value": "63"})", "null") + "]}}",
         "der Wert von step_temperature von Maischschritt 1 „temperature“ ist keine Zahl"},
        {R"({"mash": {"mash_steps": {"name": "x"}}})", "mash_steps ist keine Liste"},
        {R"({"ingredients": {"hop_additions": [{"name": "H", "timing": {"use": "add_to_kettle"}}]}})",
         "timing.use von Hopfengabe 1 „H“ ist „add_to_kettle“"},
        {R"({"ingredients": {"hop_additions": [{"name": "H", "amount": {"unit": "g", "value": -3}}]}})",
         "amount von Hopfengabe 1 „H“ -3 liegt nicht zwischen 0 und 100000 g"},
        {R"({"ingredients": {"hop_additions": [{"name": "H", "timing": {"time": {"unit": "week", "value": 2}}}]}})",
         "timing.time von Hopfengabe 1 „H“ 20160 liegt nicht zwischen 0 und 9999 min"},
        {"17", "ein Eintrag von recipes ist kein Rezept"},
    };
    for (const auto& c : cases) {
        const Result<std::vector<ImportedRecipe>> read = ReadRecipes(c.recipe);
        ASSERT_FALSE(read.Ok()) << c.recipe;
        EXPECT_NE(read.Error().find(c.message), std::string::npos) << read.Error();
    }
}

} // namespace
} // namespace maischtakt::test
