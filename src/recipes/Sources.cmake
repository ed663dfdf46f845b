# Recipes of other brewing programs: their readers and the schedule they become.
list(APPEND DOMAIN_SOURCES
  src/recipes/RecipeRanges.cpp
  src/recipes/RecipeNumber.cpp
  src/recipes/BeerXmlFormat.cpp
  src/recipes/RecipeSchedule.cpp
  src/recipes/RecipeFileImport.cpp
  src/recipes/JsonDocument.cpp
  src/recipes/BeerJsonQuantity.cpp
  src/recipes/BeerJsonReader.cpp
  src/recipes/RecipeDatabaseJsonReader.cpp
)
# The BeerXML reader (pugixml): a library of its own for the tools and tests,
# and in the library maischtakt-beerxml.so that the program loads when a
# BeerXML file is first imported.
list(APPEND BEERXML_READER_SOURCES
  src/recipes/BeerXmlRecipe.cpp
  src/recipes/BeerXmlReader.cpp
)
# The library's entry point, and what the reader uses of the layers below,
# built into the library as well.
list(APPEND BEERXML_LIBRARY_SOURCES
  src/recipes/BeerXmlReaderEntry.cpp
  src/recipes/BeerXmlFormat.cpp
  src/recipes/RecipeNumber.cpp
  src/recipes/RecipeRanges.cpp
  src/text/Blanks.cpp
  src/text/Cp1252.cpp
  src/text/GeneralNumber.cpp
  src/text/NumberText.cpp
  src/text/Utf8.cpp
)
