#pragma once

#include <stdexcept>
#include <string>

#include "platform/Result.h"

namespace maischtakt {

// Why a recipe file of another program cannot be read or imported, as the
// brewer reads it: "Rezept kann nicht gelesen werden: " and what is wrong.
// A reader throws it from deep inside its parse; its public edge gives it
// back as a Failed (RecipeResultOf).
class RecipeReadError : public std::runtime_error {
public:
    explicit RecipeReadError(const std::string& what) : std::runtime_error(Because(what).reason) {}

    static Failed Because(const std::string& what) { return Failed{"Rezept kann nicht gelesen werden: " + what}; }
};

} // namespace maischtakt
