#pragma once

namespace maischtakt {

// What of a recipe goes into the rest table: the mash, the boil or both, the
// boil rows after the mash rows.
enum class RecipePart { Mash, Boil, All };

} // namespace maischtakt
