/*
 * Builds an ImportedRecipe from one RECIPE node of a parsed BeerXML file. From settles the
 * recipe's name first, because messages about its boil time and its lists use it, then reads the
 * boil time, the mash steps and the hops into the same object. Numbers pass through RecipeNumber
 * for parsing and RecipeRanges for their limits, each with a label made of the field and its
 * owner. A step type or hop use that is not known throws, which abandons the recipe.
 */
#include "recipes/BeerXmlRecipe.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>
#include <string_view>

#include "recipes/RecipeLimits.h"
#include "recipes/RecipeNumber.h"
#include "recipes/RecipeRanges.h"
#include "recipes/RecipeReadError.h"
#include "text/Blanks.h"

namespace maischtakt {

namespace {

constexpr double kGramsPerKilogram = 1000.0;

// Also trims, so "  Dry Hop " compares equal to "dry hop".
std::string Lower(std::string_view text) {
    std::string lower(WithoutSurroundingBlanks(text));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// A missing element reads as empty text, because pugixml's child_value then returns an empty
// string.
std::string Text(const pugi::xml_node& node, const char* field) {
    return std::string(WithoutSurroundingBlanks(node.child_value(field)));
}

std::string Named(const char* field, const std::string& owner) { return std::string(field) + " von „" + owner + "“"; }

std::optional<double> Number(const pugi::xml_node& node, const char* field, const std::string& owner) {
    return RecipeNumber::FromText(node.child_value(field), Named(field, owner));
}

std::optional<double> Temperature(const pugi::xml_node& node, const char* field, const std::string& owner) {
    const auto celsius = Number(node, field, owner);
    // The range is checked only for a number that is there; an absent one stays unset and is no
    // error.
    return celsius ? std::optional(RecipeRanges::Temperature(*celsius, Named(field, owner))) : std::nullopt;
}

std::optional<double> Minutes(const pugi::xml_node& node, const char* field, const std::string& owner) {
    const auto minutes = Number(node, field, owner);
    return minutes ? std::optional(RecipeRanges::Minutes(*minutes, Named(field, owner))) : std::nullopt;
}

// INFUSE_TEMP is a text for people, "60.2 C" or "140.4 F"; without a unit
// it is °C as every other temperature of the file.
std::optional<double> InfusionTemperature(const pugi::xml_node& step, const std::string& owner) {
    std::string_view text = WithoutSurroundingBlanks(step.child_value("INFUSE_TEMP"));
    const std::string field = Named("INFUSE_TEMP", owner);
    bool fahrenheit = false;
    // Only the last character is tested as a unit. "140.4 F" loses the F and the blank before it,
    // and 140.4 becomes (140.4 - 32) × 5 / 9, about 60.2 °C.
    if (!text.empty() && std::isalpha(static_cast<unsigned char>(text.back()))) {
        const std::string unit = Lower(text.substr(text.size() - 1));
        if (unit != "c" && unit != "f") {
            throw RecipeReadError(field + " „" + std::string(text.substr(0, 40)) + "“ ist keine Temperatur");
        }
        fahrenheit = unit == "f";
        text.remove_suffix(1);
        text = WithoutSurroundingBlanks(text);
        // The degree sign takes two bytes in UTF-8, hence the 2. In "60 °C" the sign goes here,
        // after the C.
        if (text.size() >= 2 && text.substr(text.size() - 2) == "°") {
            text.remove_suffix(2);
        }
    }
    const auto value = RecipeNumber::FromText(text, field);
    if (!value) {
        return std::nullopt;
    }
    // Converted before the check, as the range applies to °C.
    return RecipeRanges::Temperature(fahrenheit ? (*value - 32.0) * 5.0 / 9.0 : *value, field);
}

// Collects the children of that name and throws once there is one more than the limit, so exactly
// that many still pass. A missing list is a null node without children and gives an empty vector.
template <typename Limit>
std::vector<pugi::xml_node> Children(const pugi::xml_node& list, const char* name, Limit most, const char* what,
                                     const std::string& owner) {
    std::vector<pugi::xml_node> children;
    for (const pugi::xml_node& child : list.children(name)) {
        if (children.size() == most) {
            throw RecipeReadError("mehr als " + std::to_string(most) + " " + what + " in „" + owner + "“");
        }
        children.push_back(child);
    }
    return children;
}

ImportedRecipe::StepKind KindOf(const pugi::xml_node& step, const std::string& owner) {
    const std::string type = Lower(step.child_value("TYPE"));
    if (type == "infusion") {
        return ImportedRecipe::StepKind::Infusion;
    }
    if (type == "decoction") {
        return ImportedRecipe::StepKind::Decoction;
    }
    // A step without a TYPE is taken as a temperature step, while any other unknown text is
    // refused.
    if (type == "temperature" || type.empty()) {
        return ImportedRecipe::StepKind::Temperature;
    }
    throw RecipeReadError("TYPE von „" + owner + "“ ist weder Infusion noch Temperature noch Decoction");
}

void ReadMash(const pugi::xml_node& recipe, ImportedRecipe& imported) {
    const auto steps = Children(recipe.child("MASH").child("MASH_STEPS"), "MASH_STEP", RecipeLimits::kMostMashSteps,
                                "Rasten", imported.name);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const pugi::xml_node& step = steps[i];
        ImportedRecipe::MashStep mashStep;
        mashStep.name = Text(step, "NAME");
        const std::string owner = mashStep.name.empty() ? "Rast " + std::to_string(i + 1) : mashStep.name;
        mashStep.kind = KindOf(step, owner);
        mashStep.temperature = Temperature(step, "STEP_TEMP", owner);
        mashStep.minutes = Minutes(step, "STEP_TIME", owner);
        // Only the first step's INFUSE_TEMP is read, as the mash-in temperature; text in the later
        // ones is not looked at and cannot fail the import.
        if (i == 0) {
            imported.mashInTemperature = InfusionTemperature(step, owner);
        }
        imported.mashSteps.push_back(std::move(mashStep));
    }
}

// Unlike a step's TYPE, USE has no default: a hop without it is refused, since its place in the
// brew would be unknown.
ImportedRecipe::HopUse UseOf(const pugi::xml_node& hop, const std::string& owner) {
    const std::string use = Lower(hop.child_value("USE"));
    if (use == "boil") {
        return ImportedRecipe::HopUse::Boil;
    }
    if (use == "first wort") {
        return ImportedRecipe::HopUse::FirstWort;
    }
    // Aroma hops go in after the boil, so their TIME is kept as minutes of that use and not as
    // boil time.
    if (use == "aroma") {
        return ImportedRecipe::HopUse::AfterBoil;
    }
    if (use == "dry hop") {
        return ImportedRecipe::HopUse::Dry;
    }
    if (use == "mash") {
        return ImportedRecipe::HopUse::Mash;
    }
    throw RecipeReadError("USE von „" + owner + "“ ist weder Boil, Dry Hop, Mash, First Wort noch Aroma");
}

void ReadHops(const pugi::xml_node& recipe, ImportedRecipe& imported) {
    for (const pugi::xml_node& hop :
         Children(recipe.child("HOPS"), "HOP", RecipeLimits::kMostHops, "Hopfengaben", imported.name)) {
        ImportedRecipe::Hop readHop;
        readHop.name = Text(hop, "NAME");
        const std::string owner = readHop.name.empty() ? "Hopfen" : readHop.name;
        readHop.use = UseOf(hop, owner);
        // Dry and mash hops are no part of the schedule: their days in the
        // fermenter are no boil minutes.
        if (readHop.use == ImportedRecipe::HopUse::Dry || readHop.use == ImportedRecipe::HopUse::Mash) {
            // Added with name and use only; AMOUNT and TIME are not read, so odd values there do
            // not fail the import.
            imported.hops.push_back(std::move(readHop));
            continue;
        }
        if (const auto kilograms = Number(hop, "AMOUNT", owner)) {
            // AMOUNT is in kilograms: 0.03 becomes 30 g before the range is checked.
            readHop.grams = RecipeRanges::Grams(*kilograms * kGramsPerKilogram, Named("AMOUNT", owner));
        }
        readHop.minutes = Minutes(hop, "TIME", owner);
        imported.hops.push_back(std::move(readHop));
    }
}

} // namespace

// The number counts from 1 and is used only when NAME is empty or blank, so the third recipe
// without a name is called "Rezept 3".
ImportedRecipe BeerXmlRecipe::From(const pugi::xml_node& recipe, std::size_t number) {
    ImportedRecipe imported;
    imported.name = Text(recipe, "NAME");
    if (imported.name.empty()) {
        imported.name = "Rezept " + std::to_string(number);
    }
    imported.boilMinutes = Minutes(recipe, "BOIL_TIME", imported.name);
    ReadMash(recipe, imported);
    ReadHops(recipe, imported);
    return imported;
}

} // namespace maischtakt
