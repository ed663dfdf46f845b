#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Result.h"
#include "recipes/ImportedRecipe.h"

namespace maischtakt {

// The one recipe of the German recipe database's flat JSON export: every
// value a member of one object, numbers as numbers or as text, "" for not
// set. Rests are Infusion_Rasttemperatur<N> and Infusion_Rastzeit<N> from 1
// up to the first N without a temperature; Maischform "dekoktion" makes
// each a decoction. Hopfen_VWH_<N>_* are first-wort hops, Hopfen_<N>_*
// boil hops whose Kochzeit counts minutes before the end of the boil, or is
// a word ("Whirlpool") for a hop after the boil; Stopfhopfen_<N>_* are dry
// hops.
class RecipeDatabaseJsonReader {
public:
    // Whether the value is such an export: an object with one of the mash
    // or boil members.
    static bool Recognises(const nlohmann::json& document);
    static Result<std::vector<ImportedRecipe>> Read(const nlohmann::json& document);
};

} // namespace maischtakt
