/*
 * Reads the flat export by building member names from a prefix and a running number and looking
 * each one up, until a number has no entry. Read parses the bytes, ReadDocument makes sure that
 * the value looks like a recipe, and a FlatRecipeReading fills one recipe from it. The helpers
 * throw RecipeReadError from any depth, and RecipeResultOf at the public edge turns it into a
 * failed result.
 */
#include "recipes/RecipeDatabaseJsonReader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>

#include "recipes/JsonDocument.h"
#include "recipes/RecipeChecks.h"
#include "recipes/RecipeLimits.h"
#include "recipes/RecipeNumber.h"
#include "recipes/RecipeRanges.h"
#include "recipes/RecipeReadError.h"
#include "recipes/RecipeResult.h"
#include "text/Blanks.h"

namespace maischtakt {
namespace {

using Json = nlohmann::json;
using HopUse = ImportedRecipe::HopUse;

// One of these members is enough for an object to count as a recipe; an object with only a Name
// and hops is refused.
constexpr std::array<std::string_view, 4> kRecipeMembers{"Maischform", "Kochzeit_Wuerze",
                                                         "Infusion_Einmaischtemperatur", "Infusion_Rasttemperatur1"};

struct HopKind {
    std::string_view prefix;
    HopUse use;
};
// "Hopfen_" is also the beginning of "Hopfen_VWH_", but the two do not mix: the number follows the
// prefix directly, so the boil kind asks for "Hopfen_1_Sorte" and never meets
// "Hopfen_VWH_1_Sorte". The order here is also the order of the kinds in the recipe's hop list.
constexpr std::array<HopKind, 3> kHopKinds{
    {{"Hopfen_VWH_", HopUse::FirstWort}, {"Hopfen_", HopUse::Boil}, {"Stopfhopfen_", HopUse::Dry}}};

std::string Lowered(std::string text) {
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which the bytes of a UTF-8 umlaut are where char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A member's value as text, without the blanks around it; a name may come
// as a number too.
std::optional<std::string> TextOf(const Json& document, const std::string& key) {
    const auto found = document.find(key);
    if (found == document.end()) {
        return std::nullopt;
    }
    if (found->is_string()) {
        // Copied into a string of its own within this expression, since the text being trimmed is
        // a temporary that ends with it.
        return std::string(WithoutSurroundingBlanks(found->get<std::string>()));
    }
    if (found->is_number()) {
        return found->dump();
    }
    // Null, true, false, an array or an object counts as not set here, whereas FlatNumber::Number
    // accepts only null that way and throws for the others.
    return std::nullopt;
}

// A number as the export writes it: a number, or text holding one.
// Missing, null and "" are not set.
class FlatNumber {
public:
    static std::optional<double> Number(const Json& document, const std::string& key) {
        const auto found = document.find(key);
        if (found == document.end() || found->is_null()) {
            return std::nullopt;
        }
        if (found->is_number()) {
            return found->get<double>();
        }
        if (!found->is_string()) {
            throw RecipeReadError(key + " ist keine Zahl");
        }
        // A text of blanks only also ends up as not set, because FromText trims before it tests
        // for an empty text.
        return RecipeNumber::FromText(found->get<std::string>(), key);
    }

    // A text without a digit ("Whirlpool") is a word, not a malformed
    // number.
    static bool IsWord(const Json& document, const std::string& key) {
        const auto found = document.find(key);
        if (found == document.end() || !found->is_string()) {
            return false;
        }
        const std::string text(WithoutSurroundingBlanks(found->get<std::string>()));
        // An empty text is no word, so a boil hop with "" as its time stays a boil hop without
        // minutes; "10 min" has digits and goes on to be read as a number.
        return !text.empty() &&
               std::none_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
    }
};

std::optional<double> Temperature(const Json& document, const std::string& key) {
    // The key serves as the field name in the message too, so a 120 in Infusion_Rasttemperatur2 is
    // refused under that very name.
    return Checked(FlatNumber::Number(document, key), RecipeRanges::Temperature, key);
}

std::optional<double> Minutes(const Json& document, const std::string& key) {
    return Checked(FlatNumber::Number(document, key), RecipeRanges::Minutes, key);
}

std::optional<double> Grams(const Json& document, const std::string& key) {
    return Checked(FlatNumber::Number(document, key), RecipeRanges::Grams, key);
}

// Keeps only a reference to the document, which has to outlive it. Read moves the recipe out at
// the end, so an instance is good for a single call.
class FlatRecipeReading {
public:
    explicit FlatRecipeReading(const Json& document) : document_(document) {}

    ImportedRecipe Read() {
        recipe_.name = TextOf(document_, "Name").value_or("");
        if (recipe_.name.empty()) {
            recipe_.name = "Rezept 1";
        }
        // The boil time first: the first-wort hops take it as theirs.
        recipe_.boilMinutes = Minutes(document_, "Kochzeit_Wuerze");
        recipe_.mashInTemperature = Temperature(document_, "Infusion_Einmaischtemperatur");
        recipe_.mashOutTemperature = Temperature(document_, "Abmaischtemperatur");
        ReadRests();
        for (const auto& [prefix, use] : kHopKinds) {
            ReadHops(prefix, use);
        }
        // A member is not moved implicitly on return; without std::move the whole recipe would be
        // copied.
        return std::move(recipe_);
    }

private:
    void ReadRests() {
        // Compared in lower case, so "Dekoktion" counts as well. The form holds for the whole
        // mash, and any other or missing value makes the rests infusions.
        const bool decoction = Lowered(TextOf(document_, "Maischform").value_or("")) == "dekoktion";
        for (std::size_t n = 1;; ++n) {
            const std::string number = std::to_string(n);
            const std::optional<double> temperature = Temperature(document_, "Infusion_Rasttemperatur" + number);
            // The temperature alone decides whether a rest exists: with temperatures 1 and 3 but
            // no 2, the list ends after the first rest, even if a time 2 is given.
            if (!temperature) {
                return;
            }
            // Tested only once a temperature was found, so 99 rests pass and the hundredth throws.
            if (n > RecipeLimits::kMostMashSteps) {
                throw RecipeReadError("mehr als " + std::to_string(RecipeLimits::kMostMashSteps) + " Rasten");
            }
            ImportedRecipe::MashStep step;
            step.name = (decoction ? "Dekoktion " : "Rast ") + number;
            step.kind = decoction ? ImportedRecipe::StepKind::Decoction : ImportedRecipe::StepKind::Infusion;
            step.temperature = temperature;
            step.minutes = Minutes(document_, "Infusion_Rastzeit" + number);
            recipe_.mashSteps.push_back(std::move(step));
        }
    }

    // Hops of one kind, from 1 up to the first N with neither a variety
    // nor an amount.
    void ReadHops(std::string_view prefix, HopUse use) {
        for (std::size_t n = 1;; ++n) {
            // For the prefix "Hopfen_" and n = 2 this gives "Hopfen_2_", which Sorte, Menge and
            // Kochzeit complete.
            const std::string key = std::string(prefix) + std::to_string(n) + "_";
            ImportedRecipe::Hop hop;
            hop.name = TextOf(document_, key + "Sorte").value_or("");
            hop.grams = Grams(document_, key + "Menge");
            // An amount of 0 is a set value, so a nameless hop with 0 g does not end the list.
            if (hop.name.empty() && !hop.grams) {
                return;
            }
            if (n > RecipeLimits::kMostHops) {
                throw RecipeReadError("mehr als " + std::to_string(RecipeLimits::kMostHops) + " Hopfengaben");
            }
            hop.use = use;
            ReadHopTime(hop, key + "Kochzeit");
            recipe_.hops.push_back(std::move(hop));
        }
    }

    // Needs hop.use to be set already, as it picks the branch. A word as time turns a boil hop
    // into one after the boil and leaves its minutes unset; a dry hop's Kochzeit is not looked up
    // at all.
    void ReadHopTime(ImportedRecipe::Hop& hop, const std::string& key) const {
        if (hop.use == HopUse::FirstWort) {
            hop.minutes = recipe_.boilMinutes;
        } else if (hop.use == HopUse::Boil) {
            if (FlatNumber::IsWord(document_, key)) {
                hop.use = HopUse::AfterBoil;
            } else {
                hop.minutes = Minutes(document_, key);
            }
        }
    }

    const Json& document_;
    ImportedRecipe recipe_;
};

std::vector<ImportedRecipe> ReadDocument(const Json& document) {
    const bool recipe =
        document.is_object() && std::any_of(kRecipeMembers.begin(), kRecipeMembers.end(),
                                            [&](std::string_view key) { return document.contains(key); });
    if (!recipe) {
        throw RecipeReadError("die Datei ist JSON, enthält aber kein Rezept");
    }
    return {FlatRecipeReading(document).Read()};
}

} // namespace

bool RecipeDatabaseJsonReader::Recognises(const std::filesystem::path& file, std::string_view) const {
    return JsonDocument::IsJsonFile(file);
}

Result<std::vector<ImportedRecipe>> RecipeDatabaseJsonReader::Read(std::string_view bytes) const {
    const Result<nlohmann::json> document = JsonDocument::Parse(bytes);
    if (!document) {
        return Failed{document.Error()};
    }
    return RecipeResultOf([&] { return ReadDocument(*document); });
}

} // namespace maischtakt
