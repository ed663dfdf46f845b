#include "recipes/BeerJsonReader.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "recipes/BeerJsonQuantity.h"
#include "recipes/RecipeFileError.h"
#include "recipes/RecipeLimits.h"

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

std::string Text(const Json& object, std::string_view key) {
    const Json* value = Member(object, key);
    return value != nullptr && value->is_string() ? value->get<std::string>() : std::string();
}

// A list of the document: missing is empty, anything but an array fails.
Result<const Json*> List(const Json& object, std::string_view key, const std::string& field) {
    static const Json kEmpty = Json::array();
    const Json* list = Member(object, key);
    if (list == nullptr || list->is_null()) {
        return &kEmpty;
    }
    if (!list->is_array()) {
        return RecipeFileError(field + " ist keine Liste");
    }
    return list;
}

// Reads each entry of a list of at most max entries, up to the first that
// fails.
template <typename ReadEntry>
Result<void> EachEntry(const Json& object, std::string_view key, std::size_t max, const std::string& what,
                       ReadEntry read) {
    Result<const Json*> list = List(object, key, std::string(key));
    if (!list) {
        return Failed{list.Error()};
    }
    if (Result<void> count = RecipeLimits::Count((*list)->size(), max, what); !count) {
        return count;
    }
    for (std::size_t index = 0; index < (*list)->size(); ++index) {
        if (Result<void> entry = read((**list)[index], index); !entry) {
            return entry;
        }
    }
    return {};
}

// Where a quantity's value may be not set, the checks pass it through.
Result<std::optional<double>> Temperature(const Json& object, std::string_view key, const std::string& field) {
    Result<std::optional<double>> celsius = BeerJsonQuantity::Celsius(Member(object, key), field);
    return celsius ? RecipeLimits::Temperature(*celsius, field) : celsius;
}

Result<std::optional<double>> Minutes(const Json& object, std::string_view key, const std::string& field) {
    Result<std::optional<double>> minutes = BeerJsonQuantity::Minutes(Member(object, key), field);
    return minutes ? RecipeLimits::Minutes(*minutes, field) : minutes;
}

Result<std::optional<double>> Grams(const Json& object, std::string_view key, const std::string& field) {
    Result<std::optional<double>> grams = BeerJsonQuantity::Grams(Member(object, key), field);
    return grams ? RecipeLimits::Grams(*grams, field) : grams;
}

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
    return StepKind::Temperature;
}

class RecipeReading {
public:
    explicit RecipeReading(const Json& recipe) : recipe_(recipe) {}

    Result<ImportedRecipe> Read() {
        imported_.name = Text(recipe_, "name");
        if (Result<void> mash = ReadMash(); !mash) {
            return Failed{mash.Error()};
        }
        if (Result<void> boil = ReadBoil(); !boil) {
            return Failed{boil.Error()};
        }
        if (Result<void> hops = ReadHops(); !hops) {
            return Failed{hops.Error()};
        }
        return std::move(imported_);
    }

private:
    Result<void> ReadMash() {
        const Json* mash = Member(recipe_, "mash");
        if (mash == nullptr) {
            return {};
        }
        return EachEntry(*mash, "mash_steps", RecipeLimits::MaxMashSteps, "Maischschritte",
                         [this](const Json& step, std::size_t index) { return ReadMashStep(step, index); });
    }

    Result<void> ReadMashStep(const Json& step, std::size_t index) {
        ImportedRecipe::MashStep read;
        read.name = Text(step, "name");
        const std::string label = Numbered("Maischschritt", index, read.name);
        if (index == 0) {
            Result<std::optional<double>> mashIn =
                Temperature(step, "infuse_temperature", "infuse_temperature von " + label);
            if (!mashIn) {
                return Failed{mashIn.Error()};
            }
            imported_.mashInTemperature = *mashIn;
        }
        const std::string type = Text(step, "type");
        Result<std::optional<double>> temperature =
            Temperature(step, "step_temperature", "step_temperature von " + label);
        if (!temperature) {
            return Failed{temperature.Error()};
        }
        Result<std::optional<double>> minutes = Minutes(step, "step_time", "step_time von " + label);
        if (!minutes) {
            return Failed{minutes.Error()};
        }
        if (IsRest(type)) {
            read.kind = KindOf(type);
            read.temperature = *temperature;
            read.minutes = *minutes;
            imported_.mashSteps.push_back(std::move(read));
        }
        return {};
    }

    Result<void> ReadBoil() {
        const Json* boil = Member(recipe_, "boil");
        if (boil == nullptr) {
            return {};
        }
        Result<std::optional<double>> minutes = Minutes(*boil, "boil_time", "boil_time");
        if (!minutes) {
            return Failed{minutes.Error()};
        }
        imported_.boilMinutes = *minutes;
        return FindBoilProper(*boil);
    }

    // The boil step as long as the whole boil; the steps before it heat
    // the wort, those after it cool it.
    Result<void> FindBoilProper(const Json& boil) {
        Result<const Json*> steps = List(boil, "boil_steps", "boil_steps");
        if (!steps) {
            return Failed{steps.Error()};
        }
        if (!imported_.boilMinutes) {
            return {};
        }
        for (std::size_t index = 0; index < (*steps)->size() && index < RecipeLimits::MaxMashSteps; ++index) {
            Result<std::optional<double>> minutes = BeerJsonQuantity::Minutes(
                Member((**steps)[index], "step_time"), "step_time von Kochschritt " + std::to_string(index + 1));
            if (!minutes) {
                return Failed{minutes.Error()};
            }
            if (*minutes == imported_.boilMinutes) {
                boilProperStep_ = static_cast<std::int64_t>(index) + 1;
                return {};
            }
        }
        return {};
    }

    Result<void> ReadHops() {
        const Json* ingredients = Member(recipe_, "ingredients");
        if (ingredients == nullptr) {
            return {};
        }
        return EachEntry(*ingredients, "hop_additions", RecipeLimits::MaxHops, "Hopfengaben",
                         [this](const Json& hop, std::size_t index) { return ReadHop(hop, index); });
    }

    Result<void> ReadHop(const Json& hop, std::size_t index) {
        ImportedRecipe::Hop read;
        read.name = Text(hop, "name");
        const std::string label = Numbered("Hopfengabe", index, read.name);
        Result<std::optional<double>> grams = Grams(hop, "amount", "amount von " + label);
        if (!grams) {
            return Failed{grams.Error()};
        }
        read.grams = *grams;
        static const Json kNoTiming = Json::object();
        const Json* timing = Member(hop, "timing");
        const Json& when = timing != nullptr && timing->is_object() ? *timing : kNoTiming;
        Result<std::optional<double>> time = Minutes(when, "time", "timing.time von " + label);
        if (!time) {
            return Failed{time.Error()};
        }
        Result<std::optional<double>> duration = Minutes(when, "duration", "timing.duration von " + label);
        if (!duration) {
            return Failed{duration.Error()};
        }
        const Json* use = Member(when, "use");
        const std::string useText = use != nullptr && use->is_string() ? use->get<std::string>() : "add_to_boil";
        if (useText == "add_to_mash") {
            read.use = HopUse::Mash;
        } else if (useText == "add_to_fermentation" || useText == "add_to_package") {
            read.use = HopUse::Dry;
        } else if (useText == "add_to_boil") {
            PlaceInBoil(read, when, *time, *duration);
        } else {
            return RecipeFileError("timing.use von " + label + " ist „" + useText + "“, bekannt sind add_to_mash, " +
                                   "add_to_boil, add_to_fermentation und add_to_package");
        }
        imported_.hops.push_back(std::move(read));
        return {};
    }

    void PlaceInBoil(ImportedRecipe::Hop& hop, const Json& timing, std::optional<double> time,
                     std::optional<double> duration) const {
        const Json* step = Member(timing, "step");
        const bool stepGiven = boilProperStep_ > 0 && step != nullptr && step->is_number_integer();
        const std::int64_t stepNumber = stepGiven ? step->get<std::int64_t>() : boilProperStep_;
        if (stepNumber < boilProperStep_) {
            hop.use = HopUse::FirstWort;
            hop.minutes = imported_.boilMinutes;
        } else if (stepNumber > boilProperStep_) {
            hop.use = HopUse::AfterBoil;
            hop.minutes = duration;
        } else {
            hop.use = HopUse::Boil;
            hop.minutes = time ? time : duration;
        }
    }

    const Json& recipe_;
    ImportedRecipe imported_;
    // Counted from 1 as timing.step counts; 0 when the boil has no such step.
    std::int64_t boilProperStep_ = 0;
};

} // namespace

bool BeerJsonReader::Recognises(const Json& document) { return Member(document, "beerjson") != nullptr; }

Result<std::vector<ImportedRecipe>> BeerJsonReader::Read(const Json& document) {
    const Json* beerjson = Member(document, "beerjson");
    if (beerjson == nullptr || !beerjson->is_object()) {
        return RecipeFileError("die Datei ist kein BeerJSON-Dokument");
    }
    Result<const Json*> recipes = List(*beerjson, "recipes", "recipes");
    if (!recipes) {
        return Failed{recipes.Error()};
    }
    if ((*recipes)->empty()) {
        return RecipeFileError("die Datei enthält kein Rezept");
    }
    if (Result<void> count = RecipeLimits::Count((*recipes)->size(), RecipeLimits::MaxRecipes, "Rezepte"); !count) {
        return Failed{count.Error()};
    }
    std::vector<ImportedRecipe> read;
    for (const Json& recipe : **recipes) {
        if (!recipe.is_object()) {
            return RecipeFileError("ein Eintrag von recipes ist kein Rezept");
        }
        Result<ImportedRecipe> one = RecipeReading(recipe).Read();
        if (!one) {
            return Failed{one.Error()};
        }
        read.push_back(std::move(*one));
    }
    return read;
}

} // namespace maischtakt
