#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace maischtakt {

// A BeerJSON quantity, an object {"unit": …, "value": …}, in this program's
// units. A quantity that is missing (nullptr) or has no value is not set;
// one that is no such object, has no number for its value or a unit of
// another kind throws a RecipeReadError naming the field.
class BeerJsonQuantity {
public:
    // From C or F.
    static std::optional<double> Celsius(const nlohmann::json* quantity, const std::string& field);
    // From sec, min, hr, day or week.
    static std::optional<double> Minutes(const nlohmann::json* quantity, const std::string& field);
    // From mg, g, kg, oz or lb. A hop given by volume (an extract) has no
    // weight: not set.
    static std::optional<double> Grams(const nlohmann::json* quantity, const std::string& field);
};

} // namespace maischtakt
