#pragma once

#include <cstddef>

namespace maischtakt {

// What a recipe file may hold at most. Real recipes stay far below; the
// limits keep memory and time bounded whatever a file holds.
struct RecipeLimits {
    // A file larger than this is refused before a byte is read.
    static constexpr std::size_t kMostBytes = 16 * 1024 * 1024;
    static constexpr std::size_t kMostRecipes = 1000;
    // Per recipe.
    static constexpr std::size_t kMostMashSteps = 1000;
    static constexpr std::size_t kMostHops = 1000;
};

} // namespace maischtakt
