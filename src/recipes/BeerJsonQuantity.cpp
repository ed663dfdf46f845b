/*
 * Converts quantities given as a JSON object with unit and value into °C, minutes and grams. Each
 * public method hands its table of unit rules to one template, which reads the value, looks up the
 * unit and applies the rule's arithmetic. Absence comes back as an empty optional, whereas a
 * malformed quantity or a unit outside the table throws an error carrying the field's name.
 * Nothing is kept between calls.
 */
#include "recipes/BeerJsonQuantity.h"

#include <array>
#include <string_view>

#include "recipes/RecipeReadError.h"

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

// 212 °F gives (212 - 32) × 5 / 9 = 100 °C.
constexpr std::array<UnitRule, 2> kTemperatureUnits{{{"C", 0, 1, 1}, {"F", -32, 5, 9}}};
// 90 sec gives (90 + 0) × 1 / 60 = 1.5 minutes.
constexpr std::array<UnitRule, 5> kTimeUnits{
    {{"sec", 0, 1, 60}, {"min", 0, 1, 1}, {"hr", 0, 60, 1}, {"day", 0, 1440, 1}, {"week", 0, 10080, 1}}};
constexpr std::array<UnitRule, 5> kMassUnits{
    {{"mg", 0, 1, 1000}, {"g", 0, 1, 1}, {"kg", 0, 1000, 1}, {"oz", 0, 28.349523125, 1}, {"lb", 0, 453.59237, 1}}};
// These are only recognised, not converted, as a volume does not tell the weight.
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

// The quantity's value in its unit, not set when it has none.
std::optional<double> Value(const Json& quantity, const std::string& field) {
    if (!quantity.is_object()) {
        throw RecipeReadError(field + " ist keine Angabe mit Einheit und Wert");
    }
    const auto value = quantity.find("value");
    if (value == quantity.end() || value->is_null()) {
        return std::nullopt;
    }
    if (!value->is_number()) {
        throw RecipeReadError("der Wert von " + field + " ist keine Zahl");
    }
    return value->get<double>();
}

// A missing unit or one that is no string comes out as empty text, which no table holds, so
// Convert refuses it.
std::string Unit(const Json& quantity) {
    const auto unit = quantity.find("unit");
    return unit != quantity.end() && unit->is_string() ? unit->get<std::string>() : std::string();
}

template <std::size_t N>
std::optional<double> Convert(const Json* quantity, const std::string& field, const std::array<UnitRule, N>& rules,
                              std::string_view kind) {
    if (quantity == nullptr || quantity->is_null()) {
        return std::nullopt;
    }
    // The value is looked at before the unit, so a quantity without a value is unset whatever its
    // unit says.
    const std::optional<double> value = Value(*quantity, field);
    if (!value) {
        return std::nullopt;
    }
    const std::string unit = Unit(*quantity);
    const UnitRule* rule = FindUnit(rules, unit);
    if (rule == nullptr) {
        throw RecipeReadError("die Einheit „" + unit + "“ von " + field + " ist keine " + std::string(kind));
    }
    return (*value + rule->offset) * rule->times / rule->per;
}

} // namespace

std::optional<double> BeerJsonQuantity::Celsius(const Json* quantity, const std::string& field) {
    return Convert(quantity, field, kTemperatureUnits, "Temperatur");
}

std::optional<double> BeerJsonQuantity::Minutes(const Json* quantity, const std::string& field) {
    return Convert(quantity, field, kTimeUnits, "Zeit");
}

std::optional<double> BeerJsonQuantity::Grams(const Json* quantity, const std::string& field) {
    // Volumes must be caught before Convert, which would throw for "ml" because it is no mass. A
    // quantity that is neither null nor an object goes on to Convert and is refused there.
    if (quantity != nullptr && quantity->is_object() && IsVolumeUnit(Unit(*quantity))) {
        return std::nullopt;
    }
    return Convert(quantity, field, kMassUnits, "Masse");
}

} // namespace maischtakt
