#include "recipes/BeerJsonQuantity.h"

#include <array>
#include <string_view>

#include "recipes/RecipeFileError.h"

namespace maischtakt {
namespace {

using Json = nlohmann::json;

// value in unit = (value + offset) × times / per in this program's unit,
// in that order so that whole values stay whole (149 °F is 65 °C exactly).
struct UnitRule {
    std::string_view unit;
    double offset;
    double times;
    double per;
};

constexpr std::array<UnitRule, 2> kTemperatureUnits{{{"C", 0, 1, 1}, {"F", -32, 5, 9}}};
constexpr std::array<UnitRule, 5> kTimeUnits{
    {{"sec", 0, 1, 60}, {"min", 0, 1, 1}, {"hr", 0, 60, 1}, {"day", 0, 1440, 1}, {"week", 0, 10080, 1}}};
constexpr std::array<UnitRule, 5> kMassUnits{
    {{"mg", 0, 1, 1000}, {"g", 0, 1, 1}, {"kg", 0, 1000, 1}, {"oz", 0, 28.349523125, 1}, {"lb", 0, 453.59237, 1}}};
constexpr std::array<std::string_view, 10> kVolumeUnits{"ml",  "l",  "tsp", "tbsp", "floz",
                                                        "cup", "pt", "qt",  "gal",  "bbl"};

template <std::size_t N>
const UnitRule* FindUnit(const std::array<UnitRule, N>& rules, std::string_view unit) {
    for (const UnitRule& rule : rules) {
        if (rule.unit == unit) {
            return &rule;
        }
    }
    return nullptr;
}

bool IsVolumeUnit(std::string_view unit) {
    for (std::string_view volume : kVolumeUnits) {
        if (volume == unit) {
            return true;
        }
    }
    return false;
}

// The quantity's unit and value as they stand, value not set when missing.
struct RawQuantity {
    std::string unit;
    std::optional<double> value;
};

Result<RawQuantity> ReadRaw(const Json& quantity, const std::string& field) {
    if (!quantity.is_object()) {
        return RecipeFileError(field + " ist keine Angabe mit Einheit und Wert");
    }
    RawQuantity raw;
    const auto value = quantity.find("value");
    if (value != quantity.end() && !value->is_null()) {
        if (!value->is_number()) {
            return RecipeFileError("der Wert von " + field + " ist keine Zahl");
        }
        raw.value = value->get<double>();
    }
    const auto unit = quantity.find("unit");
    if (unit != quantity.end() && unit->is_string()) {
        raw.unit = unit->get<std::string>();
    }
    return raw;
}

Failed WrongUnit(const std::string& field, const std::string& unit, std::string_view kind) {
    return RecipeFileError("die Einheit „" + unit + "“ von " + field + " ist keine " + std::string(kind));
}

template <std::size_t N>
Result<std::optional<double>> Convert(const Json* quantity, const std::string& field,
                                      const std::array<UnitRule, N>& rules, std::string_view kind) {
    if (quantity == nullptr || quantity->is_null()) {
        return std::optional<double>();
    }
    Result<RawQuantity> raw = ReadRaw(*quantity, field);
    if (!raw) {
        return Failed{raw.Error()};
    }
    if (!raw->value) {
        return std::optional<double>();
    }
    const UnitRule* rule = FindUnit(rules, raw->unit);
    if (rule == nullptr) {
        return WrongUnit(field, raw->unit, kind);
    }
    return std::optional<double>((*raw->value + rule->offset) * rule->times / rule->per);
}

} // namespace

Result<std::optional<double>> BeerJsonQuantity::Celsius(const Json* quantity, const std::string& field) {
    return Convert(quantity, field, kTemperatureUnits, "Temperatur");
}

Result<std::optional<double>> BeerJsonQuantity::Minutes(const Json* quantity, const std::string& field) {
    return Convert(quantity, field, kTimeUnits, "Zeit");
}

Result<std::optional<double>> BeerJsonQuantity::Grams(const Json* quantity, const std::string& field) {
    if (quantity != nullptr && quantity->is_object()) {
        const auto unit = quantity->find("unit");
        if (unit != quantity->end() && unit->is_string() && IsVolumeUnit(unit->get_ref<const std::string&>())) {
            return std::optional<double>();
        }
    }
    return Convert(quantity, field, kMassUnits, "Masse");
}

} // namespace maischtakt
