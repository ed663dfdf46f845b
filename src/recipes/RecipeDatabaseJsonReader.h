#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "recipes/RecipeReader.h"

namespace maischtakt {

// The one recipe of the German recipe database's flat JSON export: every
// value a member of one object, numbers as numbers or as text, "" for not
// set. Rests are Infusion_Rasttemperatur<N> and Infusion_Rastzeit<N> from 1
// up to the first N without a temperature; Maischform "dekoktion" makes
// each a decoction. Hopfen_VWH_<N>_* are first-wort hops, Hopfen_<N>_*
// boil hops whose Kochzeit counts minutes before the end of the boil, or is
// a word ("Whirlpool") for a hop after the boil; Stopfhopfen_<N>_* are dry
// hops. It takes every .json file that is no BeerJSON, so that what is
// wrong with one is said in JSON's terms.
class RecipeDatabaseJsonReader : public RecipeReader {
public:
    bool Recognises(const std::filesystem::path& file, std::string_view start) const override;
    Result<std::vector<ImportedRecipe>> Read(std::string_view bytes) const override;
};

} // namespace maischtakt
