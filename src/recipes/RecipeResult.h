#pragma once

#include <utility>

#include "platform/ResultOf.h"
#include "recipes/RecipeReadError.h"

namespace maischtakt {

// Runs a reader's parse and hands a RecipeReadError it throws on as a Result.
template <typename Step>
auto RecipeResultOf(Step&& step) {
    return ResultOf<RecipeReadError>(std::forward<Step>(step));
}

} // namespace maischtakt
