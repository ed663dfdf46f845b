/*
 * Holds a value against fixed bounds and returns it unchanged or throws. The public checks share
 * Within and one signature, which lets Checked take any of them as a function pointer.
 */
#include "recipes/RecipeRanges.h"

#include <cmath>

#include "recipes/RecipeReadError.h"
#include "text/GeneralNumber.h"

namespace maischtakt {

namespace {

std::string Shown(double value) { return FormatGeneral(static_cast<long double>(value)); }

double Within(double value, double least, double most, const std::string& field, const std::string& unit) {
    // Has to come first: NaN makes both comparisons below false and would pass as in range.
    if (!std::isfinite(value)) {
        throw RecipeReadError(field + " ist keine endliche Zahl");
    }
    // Both ends belong to the range: 110 °C passes, 110.5 °C is refused.
    if (value < least || value > most) {
        throw RecipeReadError(field + " " + Shown(value) + " liegt nicht zwischen " + Shown(least) + " und " +
                              Shown(most) + " " + unit);
    }
    return value;
}

} // namespace

double RecipeRanges::Temperature(double celsius, const std::string& field) {
    return Within(celsius, kColdest, kHottest, field, "°C");
}

double RecipeRanges::Minutes(double minutes, const std::string& field) {
    return Within(minutes, 0.0, kLongest, field, "min");
}

double RecipeRanges::Grams(double grams, const std::string& field) {
    return Within(grams, 0.0, kMostGrams, field, "g");
}

} // namespace maischtakt
