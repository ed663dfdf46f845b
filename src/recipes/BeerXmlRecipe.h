#pragma once

#include <pugixml.hpp>

#include "recipes/ImportedRecipe.h"

namespace maischtakt {

// One RECIPE element of a BeerXML file as an imported recipe: its NAME and
// BOIL_TIME, the MASH_STEPs of its MASH (the first step's INFUSE_TEMP, a
// text with its unit, as the mash-in temperature) and its HOPs by USE. A
// value out of range, a text that is no number, too many steps or hops throw
// a RecipeReadError naming the field.
class BeerXmlRecipe {
public:
    static ImportedRecipe From(const pugi::xml_node& recipe, std::size_t number);
};

} // namespace maischtakt
