list(APPEND CORE_TEST_SOURCES
  tests/recipes/RecipeScheduleTest.cpp
  tests/recipes/RecipeFileImportTest.cpp
)
