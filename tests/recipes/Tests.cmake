list(APPEND CORE_TEST_SOURCES
  tests/recipes/JsonRecipeReaderTest.cpp
  tests/recipes/BeerJsonReaderTest.cpp
  tests/recipes/RecipeDatabaseJsonReaderTest.cpp
)
