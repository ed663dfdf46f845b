/*
 * Holds a recipe's values and counts against upper limits and reports a breach as a failed Result
 * instead of throwing. The value checks differ only in the maximum and unit they hand to InRange.
 */
#include "recipes/RecipeLimits.h"

#include "recipes/RecipeFileError.h"
#include "text/GeneralNumber.h"

namespace maischtakt {
namespace {

// NaN fails both comparisons and so counts as out of range.
Result<std::optional<double>> InRange(std::optional<double> value, double max, const std::string& field,
                                      const std::string& unit) {
    // An unset value passes as unset. Both bounds are inclusive, and a value is returned as given,
    // never clamped.
    if (!value || (*value >= 0 && *value <= max)) {
        return value;
    }
    return RecipeFileError(field + " ist " + FormatGeneral(static_cast<long double>(*value)) + unit +
                           ", erlaubt sind 0 bis " + FormatGeneral(static_cast<long double>(max)) + unit);
}

} // namespace

Result<std::optional<double>> RecipeLimits::Temperature(std::optional<double> celsius, const std::string& field) {
    // The unit brings its own leading blank, since InRange appends it directly to the number.
    return InRange(celsius, MaxTemperature, field, " °C");
}

Result<std::optional<double>> RecipeLimits::Minutes(std::optional<double> minutes, const std::string& field) {
    return InRange(minutes, MaxMinutes, field, " min");
}

Result<std::optional<double>> RecipeLimits::Grams(std::optional<double> grams, const std::string& field) {
    return InRange(grams, MaxGrams, field, " g");
}

Result<void> RecipeLimits::Count(std::size_t count, std::size_t max, const std::string& what) {
    // With a max of 99, a count of 99 passes and 100 fails.
    if (count <= max) {
        return {};
    }
    return RecipeFileError(std::to_string(count) + " " + what + ", höchstens " + std::to_string(max));
}

} // namespace maischtakt
