/*
 * Recognises BeerJSON files by name and opening text and turns their recipes into ImportedRecipe
 * values. Read parses the bytes, ReadDocument finds the recipe list, and a fresh RecipeReading
 * walks each recipe: mash, then boil, then hops. That order matters because placing a hop needs
 * the boil time and the number of the boil step found before it. Small helpers look up members,
 * convert quantities and check their ranges, with a label that tells where in the file a value
 * stands. Malformed content is reported by throwing RecipeReadError.
 */
#include "recipes/BeerJsonReader.h"

#include <cstdint>
#include <optional>
#include <string>

#include "recipes/BeerJsonQuantity.h"
#include "recipes/JsonDocument.h"
#include "recipes/RecipeChecks.h"
#include "recipes/RecipeLimits.h"
#include "recipes/RecipeRanges.h"
#include "recipes/RecipeReadError.h"
#include "recipes/RecipeResult.h"
#include "text/Blanks.h"

namespace maischtakt {
namespace {

using Json = nlohmann::json;
using StepKind = ImportedRecipe::StepKind;
using HopUse = ImportedRecipe::HopUse;

// The member of an object, nullptr when there is none or the value is no
// object.
const Json* Member(const Json& object, std::string_view key) {
    if (!object.is_object()) {
        return nullptr;
    }
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// A missing member, one of another type and a blank string all come out empty, so callers need to
// test only for empty text.
std::string Text(const Json& object, std::string_view key) {
    const Json* value = Member(object, key);
    return value != nullptr && value->is_string() ? std::string(WithoutSurroundingBlanks(value->get<std::string>()))
                                                  : std::string();
}

// A list of the document of at most most entries; missing is empty.
const Json& List(const Json& object, std::string_view key, std::size_t most, const std::string& what) {
    // Static because the function returns a reference, so the empty list must outlive the call.
    static const Json kEmpty = Json::array();
    const Json* list = Member(object, key);
    if (list == nullptr || list->is_null()) {
        return kEmpty;
    }
    if (!list->is_array()) {
        throw RecipeReadError(std::string(key) + " ist keine Liste");
    }
    CheckCount(list->size(), most, what);
    return *list;
}

// The range check gets the converted value, so a step given in F is judged in °C.
std::optional<double> Temperature(const Json& object, std::string_view key, const std::string& field) {
    return Checked(BeerJsonQuantity::Celsius(Member(object, key), field), RecipeRanges::Temperature, field);
}

std::optional<double> Minutes(const Json& object, std::string_view key, const std::string& field) {
    return Checked(BeerJsonQuantity::Minutes(Member(object, key), field), RecipeRanges::Minutes, field);
}

std::optional<double> Grams(const Json& object, std::string_view key, const std::string& field) {
    return Checked(BeerJsonQuantity::Grams(Member(object, key), field), RecipeRanges::Grams, field);
}

// Index 1 with "Hopfengabe" and the name Saaz gives Hopfengabe 2 „Saaz“; without a name it stays
// Hopfengabe 2.
std::string Numbered(std::string_view what, std::size_t index, const std::string& name) {
    std::string label = std::string(what) + " " + std::to_string(index + 1);
    return name.empty() ? label : label + " „" + name + "“";
}

// Steps that move wort rather than hold a temperature in the kettle.
bool IsRest(const std::string& type) { return type != "sparge" && type != "drain mash tun"; }

StepKind KindOf(const std::string& type) {
    if (type == "infusion") {
        return StepKind::Infusion;
    }
    if (type == "decoction") {
        return StepKind::Decoction;
    }
    // Any other type, even a missing one, counts as a temperature step. Sparge and drain steps get
    // this kind too, but IsRest keeps them out of the recipe.
    return StepKind::Temperature;
}

// Reads one recipe into one ImportedRecipe. An object serves for a single Read, which moves the
// result out, and it holds the recipe by reference, so the parsed document must outlive it.
class RecipeReading {
public:
    // number: the recipe's place in the file, from 1, its name when it has none.
    RecipeReading(const Json& recipe, std::size_t number) : recipe_(recipe), number_(number) {}

    ImportedRecipe Read() {
        imported_.name = Text(recipe_, "name");
        if (imported_.name.empty()) {
            imported_.name = "Rezept " + std::to_string(number_);
        }
        if (const Json* mash = Member(recipe_, "mash")) {
            const Json& steps = List(*mash, "mash_steps", RecipeLimits::kMostMashSteps, "Maischschritte");
            for (std::size_t index = 0; index < steps.size(); ++index) {
                ReadMashStep(steps[index], index);
            }
        }
        if (const Json* boil = Member(recipe_, "boil")) {
            imported_.boilMinutes = Minutes(*boil, "boil_time", "boil_time");
            FindBoilProper(*boil);
        }
        if (const Json* ingredients = Member(recipe_, "ingredients")) {
            const Json& hops = List(*ingredients, "hop_additions", RecipeLimits::kMostHops, "Hopfengaben");
            for (std::size_t index = 0; index < hops.size(); ++index) {
                ReadHop(hops[index], index);
            }
        }
        return std::move(imported_);
    }

private:
    void ReadMashStep(const Json& step, std::size_t index) {
        ImportedRecipe::MashStep read;
        read.name = Text(step, "name");
        const std::string label = Numbered("Maischschritt", index, read.name);
        // Taken from the file's first step, even if that step is no rest and is not kept below.
        if (index == 0) {
            imported_.mashInTemperature = Temperature(step, "infuse_temperature", "infuse_temperature von " + label);
        }
        const std::string type = Text(step, "type");
        read.kind = KindOf(type);
        read.temperature = Temperature(step, "step_temperature", "step_temperature von " + label);
        read.minutes = Minutes(step, "step_time", "step_time von " + label);
        // Steps are dropped only here, after reading, so a sparge step's values are still checked
        // and the numbers in messages match the file's own count.
        if (IsRest(type)) {
            imported_.mashSteps.push_back(std::move(read));
        }
    }

    // The boil step as long as the whole boil; the steps before it heat
    // the wort, those after it cool it.
    void FindBoilProper(const Json& boil) {
        const Json& steps = List(boil, "boil_steps", RecipeLimits::kMostMashSteps, "Kochschritte");
        // Without a boil time there is nothing to compare, so the loop does not start. The first
        // match wins: with a boil of 60 minutes and steps of 10, 60 and 15, index 1 matches and
        // boilProperStep_ becomes 2.
        for (std::size_t index = 0; index < steps.size() && imported_.boilMinutes; ++index) {
            const std::string label = "step_time von " + Numbered("Kochschritt", index, Text(steps[index], "name"));
            // Both sides are in minutes, so a boil_time of 1 hr meets a step_time of 60 min. A
            // step without a time is unset and cannot equal the boil time, which is set here.
            if (BeerJsonQuantity::Minutes(Member(steps[index], "step_time"), label) == imported_.boilMinutes) {
                boilProperStep_ = static_cast<std::int64_t>(index) + 1;
                return;
            }
        }
    }

    void ReadHop(const Json& hop, std::size_t index) {
        ImportedRecipe::Hop read;
        read.name = Text(hop, "name");
        const std::string label = Numbered("Hopfengabe", index, read.name);
        read.grams = Grams(hop, "amount", "amount von " + label);
        // Static so that the reference below stays valid; a hop without timing then reads like one
        // with an empty timing object.
        static const Json kNoTiming = Json::object();
        const Json* timing = Member(hop, "timing");
        const Json& when = timing != nullptr && timing->is_object() ? *timing : kNoTiming;
        const std::optional<double> time = Minutes(when, "time", "timing.time von " + label);
        const std::optional<double> duration = Minutes(when, "duration", "timing.duration von " + label);
        const Json* use = Member(when, "use");
        // A hop that states no use, or one that is no string, counts as a boil addition.
        const std::string useText = use != nullptr && use->is_string() ? use->get<std::string>() : "add_to_boil";
        if (useText == "add_to_mash") {
            read.use = HopUse::Mash;
        } else if (useText == "add_to_fermentation" || useText == "add_to_package") {
            read.use = HopUse::Dry;
        } else if (useText == "add_to_boil") {
            PlaceInBoil(read, when, time, duration);
        } else {
            throw RecipeReadError("timing.use von " + label + " ist „" + useText + "“, bekannt sind add_to_mash, " +
                                  "add_to_boil, add_to_fermentation und add_to_package");
        }
        imported_.hops.push_back(std::move(read));
    }

    void PlaceInBoil(ImportedRecipe::Hop& hop, const Json& timing, std::optional<double> time,
                     std::optional<double> duration) const {
        const Json* step = Member(timing, "step");
        const bool stepGiven = boilProperStep_ > 0 && step != nullptr && step->is_number_integer();
        // A hop without an integer step falls back to the boil proper itself, so both comparisons
        // below fail and it lands in the boil. The same happens when no boil proper was found, as
        // both numbers are then 0. With the boil proper at 2, step 1 is first wort, 2 the boil and
        // 3 after it.
        const std::int64_t stepNumber = stepGiven ? step->get<std::int64_t>() : boilProperStep_;
        if (stepNumber < boilProperStep_) {
            hop.use = HopUse::FirstWort;
            // First-wort hops get the length of the whole boil, whatever time the file gives.
            hop.minutes = imported_.boilMinutes;
        } else if (stepNumber > boilProperStep_) {
            hop.use = HopUse::AfterBoil;
            hop.minutes = duration;
        } else {
            hop.use = HopUse::Boil;
            // time wins when both are given: time 15 with duration 60 gives 15.
            hop.minutes = time ? time : duration;
        }
    }

    const Json& recipe_;
    std::size_t number_;
    ImportedRecipe imported_;
    // Counted from 1 as timing.step counts; 0 when the boil has no such step.
    std::int64_t boilProperStep_ = 0;
};

std::vector<ImportedRecipe> ReadDocument(const Json& document) {
    const Json* beerjson = Member(document, "beerjson");
    if (beerjson == nullptr || !beerjson->is_object()) {
        throw RecipeReadError("die Datei ist JSON, aber kein BeerJSON-Dokument");
    }
    const Json& recipes = List(*beerjson, "recipes", RecipeLimits::kMostRecipes, "Rezepte");
    if (recipes.empty()) {
        throw RecipeReadError("die Datei enthält kein Rezept");
    }
    std::vector<ImportedRecipe> read;
    for (const Json& recipe : recipes) {
        if (!recipe.is_object()) {
            throw RecipeReadError("ein Eintrag von recipes ist kein Rezept");
        }
        // The number is the count read so far plus one, so the first recipe is 1. A throw for one
        // recipe ends the whole read, and no partial list comes back.
        read.push_back(RecipeReading(recipe, read.size() + 1).Read());
    }
    return read;
}

} // namespace

// The marker is the member name: "beerjson" followed by its colon.
bool BeerJsonReader::Recognises(const std::filesystem::path& file, std::string_view start) const {
    if (!JsonDocument::IsJsonFile(file)) {
        return false;
    }
    constexpr std::string_view kMember = "\"beerjson\"";
    // The name may also occur as a value, as in {"format": "beerjson", "beerjson": {…}}: a comma
    // follows the first hit, so the search goes on to the second.
    for (std::size_t at = start.find(kMember); at != std::string_view::npos; at = start.find(kMember, at + 1)) {
        const std::size_t next = start.find_first_not_of(" \t\r\n", at + kMember.size());
        // A hit does not count when start breaks off before the colon.
        if (next != std::string_view::npos && start[next] == ':') {
            return true;
        }
    }
    return false;
}

Result<std::vector<ImportedRecipe>> BeerJsonReader::Read(std::string_view bytes) const {
    const Result<nlohmann::json> document = JsonDocument::Parse(bytes);
    if (!document) {
        return Failed{document.Error()};
    }
    // The parsed document must live until ReadDocument returns, as the reading works on references
    // into it.
    return RecipeResultOf([&] { return ReadDocument(*document); });
}

} // namespace maischtakt
