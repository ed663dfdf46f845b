# Recipes of other brewing programs: their readers and the schedule they become.
list(APPEND DOMAIN_SOURCES
  src/recipes/RecipeRanges.cpp
  src/recipes/RecipeNumber.cpp
  src/recipes/BeerXmlRecipe.cpp
  src/recipes/BeerXmlReader.cpp
  src/recipes/RecipeSchedule.cpp
  src/recipes/RecipeFileImport.cpp
  src/recipes/JsonDocument.cpp
  src/recipes/BeerJsonQuantity.cpp
  src/recipes/BeerJsonReader.cpp
  src/recipes/RecipeDatabaseJsonReader.cpp
)
