#pragma once

#include "recipes/BeerXmlReader.h"
#include "recipes/RecipeFileImport.h"

namespace maischtakt::test {

// The readers of every recipe format, the BeerXML reader linked in as the
// tools have it.
inline RecipeFileImport AllRecipeFormats() {
    static const BeerXmlReader beerXml;
    return RecipeFileImport(beerXml);
}

} // namespace maischtakt::test
