# Recipes of other brewing programs: their readers and the schedule they become.
list(APPEND DOMAIN_SOURCES
  src/recipes/JsonDocument.cpp
  src/recipes/RecipeLimits.cpp
  src/recipes/BeerJsonQuantity.cpp
  src/recipes/BeerJsonReader.cpp
  src/recipes/RecipeDatabaseJsonReader.cpp
  src/recipes/JsonRecipeReader.cpp
)
