#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "recipes/RecipeReadError.h"

namespace maischtakt {

// A value that may be not set, checked by one of RecipeRanges' checks when
// it is set.
inline std::optional<double> Checked(std::optional<double> value, double (*check)(double, const std::string&),
                                     const std::string& field) {
    return value ? std::optional<double>(check(*value, field)) : std::nullopt;
}

// Throws when a list of the file holds more entries than the limit.
inline void CheckCount(std::size_t count, std::size_t most, const std::string& what) {
    if (count > most) {
        throw RecipeReadError(std::to_string(count) + " " + what + ", höchstens " + std::to_string(most));
    }
}

} // namespace maischtakt
