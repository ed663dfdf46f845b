// Any bytes as the German recipe database's flat JSON. A file is read or refused; what is read keeps within
// the limits of an imported recipe.
#include "ImportedRecipeCheck.h"
#include "recipes/RecipeDatabaseJsonReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace maischtakt;
    fuzz::CheckReading<RecipeDatabaseJsonReader>(fuzz::Bytes(data, size));
    return 0;
}
