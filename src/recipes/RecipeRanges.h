#pragma once

#include <string>

namespace maischtakt {

// The numbers a recipe may give, in this program's units; anything outside is
// refused with a RecipeReadError that names the file's field.
class RecipeRanges {
public:
    // °C, as far as a rest's temperature goes.
    static constexpr double kColdest = 0.0;
    static constexpr double kHottest = 110.0;
    // Minutes, as far as a rest's holding time goes.
    static constexpr double kLongest = 9999.0;
    // More hop than a home-brewing kettle holds, in grams.
    static constexpr double kMostGrams = 100000.0;

    static double Temperature(double celsius, const std::string& field);
    static double Minutes(double minutes, const std::string& field);
    static double Grams(double grams, const std::string& field);
};

} // namespace maischtakt
