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
#include "recipes/RecipeRanges.h"
#include "recipes/RecipeReadError.h"
#include "recipes/RecipeResult.h"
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

    static Value Read(const Json& document, const std::string& key) {
        const auto found = document.find(key);
        if (found == document.end() || found->is_null()) {
            return Value{};
        }
        if (found->is_number()) {
            return Value{found->get<double>(), {}};
        }
        if (!found->is_string()) {
            throw RecipeReadError(key + " ist keine Zahl");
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

    static std::optional<double> Number(const Json& document, const std::string& key) {
        const Value value = Read(document, key);
        if (!value.word.empty()) {
            throw RecipeReadError(key + " „" + value.word + "“ ist keine Zahl");
        }
        return value.number;
    }
};

std::optional<double> Temperature(const Json& document, const std::string& key) {
    return Checked(FlatNumber::Number(document, key), RecipeRanges::Temperature, key);
}

std::optional<double> Minutes(const Json& document, const std::string& key) {
    return Checked(FlatNumber::Number(document, key), RecipeRanges::Minutes, key);
}

std::optional<double> Grams(const Json& document, const std::string& key) {
    return Checked(FlatNumber::Number(document, key), RecipeRanges::Grams, key);
}

class FlatRecipeReading {
public:
    explicit FlatRecipeReading(const Json& document) : document_(document) {}

    ImportedRecipe Read() {
        recipe_.name = TextOf(document_, "Name").value_or("");
        // The boil time first: the first-wort hops take it as theirs.
        recipe_.boilMinutes = Minutes(document_, "Kochzeit_Wuerze");
        recipe_.mashInTemperature = Temperature(document_, "Infusion_Einmaischtemperatur");
        recipe_.mashOutTemperature = Temperature(document_, "Abmaischtemperatur");
        ReadRests();
        for (const auto& [prefix, use] : kHopKinds) {
            ReadHops(prefix, use);
        }
        return std::move(recipe_);
    }

private:
    void ReadRests() {
        const bool decoction = Lowered(TextOf(document_, "Maischform").value_or("")) == "dekoktion";
        for (std::size_t n = 1;; ++n) {
            const std::string number = std::to_string(n);
            const std::optional<double> temperature = Temperature(document_, "Infusion_Rasttemperatur" + number);
            if (!temperature) {
                return;
            }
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
            const std::string key = std::string(prefix) + std::to_string(n) + "_";
            ImportedRecipe::Hop hop;
            hop.name = TextOf(document_, key + "Sorte").value_or("");
            hop.grams = Grams(document_, key + "Menge");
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

    void ReadHopTime(ImportedRecipe::Hop& hop, const std::string& key) const {
        if (hop.use == HopUse::FirstWort) {
            hop.minutes = recipe_.boilMinutes;
        } else if (hop.use == HopUse::Boil) {
            const FlatNumber::Value time = FlatNumber::Read(document_, key);
            if (time.word.empty()) {
                hop.minutes = Checked(time.number, RecipeRanges::Minutes, key);
            } else {
                hop.use = HopUse::AfterBoil;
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
