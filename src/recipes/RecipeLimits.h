#pragma once

#include <cstddef>

namespace maischtakt {

// What a recipe file may hold at most. Real recipes stay far below; the
// limits keep memory and time bounded whatever a file holds.
struct RecipeLimits {
    // A file larger than this is refused before a byte is read.
    static constexpr std::size_t kMostBytes = 16 * 1024 * 1024;
    static constexpr std::size_t kMostRecipes = 1000;
    // Per recipe. A mash of a hundred steps or more is a broken export, not a
    // schedule a brewer would follow, so it is refused rather than brewed.
    static constexpr std::size_t kMostMashSteps = 99;
    static constexpr std::size_t kMostHops = 1000;
};

} // namespace maischtakt
