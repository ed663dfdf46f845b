#include "recipes/RecipeDatabaseJsonReader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>

#include "recipes/RecipeFileError.h"
#include "recipes/RecipeLimits.h"
#include "text/NumberText.h"

namespace maischtakt {
namespace {

using Json = nlohmann::json;
using HopUse = ImportedRecipe::HopUse;

constexpr std::array<std::string_view, 4> kRecipeMembers{"Maischform", "Kochzeit_Wuerze",
                                                         "Infusion_Einmaischtemperatur", "Infusion_Rasttemperatur1"};

struct HopKind {
    std::string_view prefix;
    HopUse use;
};
constexpr std::array<HopKind, 3> kHopKinds{
    {{"Hopfen_VWH_", HopUse::FirstWort}, {"Hopfen_", HopUse::Boil}, {"Stopfhopfen_", HopUse::Dry}}};

std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A member's value as text: numbers too, a name may be one.
std::optional<std::string> TextOf(const Json& document, const std::string& key) {
    const auto found = document.find(key);
    if (found == document.end()) {
        return std::nullopt;
    }
    if (found->is_string()) {
        return Trimmed(found->get_ref<const std::string&>());
    }
    if (found->is_number()) {
        return found->dump();
    }
    return std::nullopt;
}

// A number as the export writes it: a number, or text holding one (a
// German decimal comma too). Missing, null and "" are not set.
class FlatNumber {
public:
    // Either a number, not set, or a word (the text that is no number).
    struct Value {
        std::optional<double> number;
        std::string word;
    };

    static Result<Value> Read(const Json& document, const std::string& key) {
        const auto found = document.find(key);
        if (found == document.end() || found->is_null()) {
            return Value{};
        }
        if (found->is_number()) {
            return Value{found->get<double>(), {}};
        }
        if (!found->is_string()) {
            return RecipeFileError(key + " ist keine Zahl");
        }
        const std::string written = Trimmed(found->get<std::string>());
        std::string text = written;
        if (text.find('.') == std::string::npos) {
            std::replace(text.begin(), text.end(), ',', '.');
        }
        if (text.empty()) {
            return Value{};
        }
        if (const std::optional<double> number = ParseDecimal(text)) {
            return Value{number, {}};
        }
        return Value{std::nullopt, written};
    }

    static Result<std::optional<double>> Number(const Json& document, const std::string& key) {
        Result<Value> value = Read(document, key);
        if (!value) {
            return Failed{value.Error()};
        }
        if (!value->word.empty()) {
            return RecipeFileError(key + " „" + value->word + "“ ist keine Zahl");
        }
        return value->number;
    }
};

Result<std::optional<double>> Temperature(const Json& document, const std::string& key) {
    Result<std::optional<double>> number = FlatNumber::Number(document, key);
    return number ? RecipeLimits::Temperature(*number, key) : number;
}

Result<std::optional<double>> Minutes(const Json& document, const std::string& key) {
    Result<std::optional<double>> number = FlatNumber::Number(document, key);
    return number ? RecipeLimits::Minutes(*number, key) : number;
}

Result<std::optional<double>> Grams(const Json& document, const std::string& key) {
    Result<std::optional<double>> number = FlatNumber::Number(document, key);
    return number ? RecipeLimits::Grams(*number, key) : number;
}

class FlatRecipeReading {
public:
    explicit FlatRecipeReading(const Json& document) : document_(document) {}

    Result<ImportedRecipe> Read() {
        recipe_.name = TextOf(document_, "Name").value_or("");
        // The boil time first: the first-wort hops take it as theirs.
        if (Result<void> boil = ReadBoilTime(); !boil) {
            return Failed{boil.Error()};
        }
        if (Result<void> mash = ReadMashTemperatures(); !mash) {
            return Failed{mash.Error()};
        }
        if (Result<void> rests = ReadRests(); !rests) {
            return Failed{rests.Error()};
        }
        for (const auto& [prefix, use] : kHopKinds) {
            if (Result<void> hops = ReadHops(prefix, use); !hops) {
                return Failed{hops.Error()};
            }
        }
        return std::move(recipe_);
    }

private:
    Result<void> ReadMashTemperatures() {
        Result<std::optional<double>> mashIn = Temperature(document_, "Infusion_Einmaischtemperatur");
        if (!mashIn) {
            return Failed{mashIn.Error()};
        }
        recipe_.mashInTemperature = *mashIn;
        Result<std::optional<double>> mashOut = Temperature(document_, "Abmaischtemperatur");
        if (!mashOut) {
            return Failed{mashOut.Error()};
        }
        recipe_.mashOutTemperature = *mashOut;
        return {};
    }

    Result<void> ReadRests() {
        const bool decoction = Lowered(TextOf(document_, "Maischform").value_or("")) == "dekoktion";
        for (std::size_t n = 1;; ++n) {
            const std::string number = std::to_string(n);
            Result<std::optional<double>> temperature = Temperature(document_, "Infusion_Rasttemperatur" + number);
            if (!temperature) {
                return Failed{temperature.Error()};
            }
            if (!*temperature) {
                return {};
            }
            if (n > RecipeLimits::MaxMashSteps) {
                return RecipeFileError("mehr als " + std::to_string(RecipeLimits::MaxMashSteps) + " Rasten");
            }
            Result<std::optional<double>> minutes = Minutes(document_, "Infusion_Rastzeit" + number);
            if (!minutes) {
                return Failed{minutes.Error()};
            }
            ImportedRecipe::MashStep step;
            step.name = (decoction ? "Dekoktion " : "Rast ") + number;
            step.kind = decoction ? ImportedRecipe::StepKind::Decoction : ImportedRecipe::StepKind::Infusion;
            step.temperature = *temperature;
            step.minutes = *minutes;
            recipe_.mashSteps.push_back(std::move(step));
        }
    }

    Result<void> ReadBoilTime() {
        Result<std::optional<double>> boil = Minutes(document_, "Kochzeit_Wuerze");
        if (!boil) {
            return Failed{boil.Error()};
        }
        recipe_.boilMinutes = *boil;
        return {};
    }

    // Hops of one kind, from 1 up to the first N with neither a variety
    // nor an amount.
    Result<void> ReadHops(std::string_view prefix, HopUse use) {
        for (std::size_t n = 1;; ++n) {
            const std::string key = std::string(prefix) + std::to_string(n) + "_";
            ImportedRecipe::Hop hop;
            hop.name = TextOf(document_, key + "Sorte").value_or("");
            Result<std::optional<double>> grams = Grams(document_, key + "Menge");
            if (!grams) {
                return Failed{grams.Error()};
            }
            if (hop.name.empty() && !*grams) {
                return {};
            }
            if (n > RecipeLimits::MaxHops) {
                return RecipeFileError("mehr als " + std::to_string(RecipeLimits::MaxHops) + " Hopfengaben");
            }
            hop.grams = *grams;
            hop.use = use;
            if (Result<void> time = ReadHopTime(hop, key + "Kochzeit"); !time) {
                return time;
            }
            recipe_.hops.push_back(std::move(hop));
        }
    }

    Result<void> ReadHopTime(ImportedRecipe::Hop& hop, const std::string& key) {
        if (hop.use == HopUse::FirstWort) {
            hop.minutes = recipe_.boilMinutes;
            return {};
        }
        if (hop.use != HopUse::Boil) {
            return {};
        }
        Result<FlatNumber::Value> time = FlatNumber::Read(document_, key);
        if (!time) {
            return Failed{time.Error()};
        }
        if (!time->word.empty()) {
            hop.use = HopUse::AfterBoil;
            return {};
        }
        Result<std::optional<double>> minutes = RecipeLimits::Minutes(time->number, key);
        if (!minutes) {
            return Failed{minutes.Error()};
        }
        hop.minutes = *minutes;
        return {};
    }

    const Json& document_;
    ImportedRecipe recipe_;
};

} // namespace

bool RecipeDatabaseJsonReader::Recognises(const Json& document) {
    return document.is_object() && std::any_of(kRecipeMembers.begin(), kRecipeMembers.end(),
                                               [&](std::string_view key) { return document.contains(key); });
}

Result<std::vector<ImportedRecipe>> RecipeDatabaseJsonReader::Read(const Json& document) {
    if (!Recognises(document)) {
        return RecipeFileError("die Datei enthält kein Rezept");
    }
    Result<ImportedRecipe> recipe = FlatRecipeReading(document).Read();
    if (!recipe) {
        return Failed{recipe.Error()};
    }
    return std::vector<ImportedRecipe>{std::move(*recipe)};
}

} // namespace maischtakt
