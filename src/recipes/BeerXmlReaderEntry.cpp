#include "recipes/BeerXmlReader.h"

// The one symbol the library maischtakt-beerxml.so shows; everything else in
// it stays hidden. The reader is owned by the caller.
extern "C" __attribute__((visibility("default"))) maischtakt::RecipeReader* maischtakt_make_beerxml_reader() {
    return new maischtakt::BeerXmlReader();
}
