#pragma once

#include <string>

#include "platform/Result.h"

namespace maischtakt {

// What the brewer reads when a recipe file of another program cannot be
// taken over; what names the fault in the file.
inline Failed RecipeFileError(const std::string& what) { return Failed{"Rezept kann nicht gelesen werden: " + what}; }

} // namespace maischtakt
