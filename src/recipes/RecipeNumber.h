#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace maischtakt {

// A number that a recipe file holds as text: blanks around it are dropped,
// "." or a single "," is the decimal separator, and an empty text is not set.
// Anything else throws a RecipeReadError that names the field.
class RecipeNumber {
public:
    static std::optional<double> FromText(std::string_view text, const std::string& field);
};

} // namespace maischtakt
