list(APPEND CORE_TEST_SOURCES
  tests/recipes/RecipeScheduleTest.cpp
  tests/recipes/RecipeFileImportTest.cpp
  tests/recipes/JsonRecipeImportTest.cpp
  tests/recipes/BeerJsonReaderTest.cpp
  tests/recipes/RecipeDatabaseJsonReaderTest.cpp
  tests/recipes/BeerXmlReaderTest.cpp
)

# The command line: its help, the list of a file's recipes, the choice it
# needs among several, a recipe written as a file that brews in the dry run,
# and a hostile file refused with its message.
set(RECIPES_SAMPLE "${MAISCHTAKT_SHARED_DIR}/recipes/beerxml-two-recipes.xml")
add_test(NAME maischtakt-import.help COMMAND maischtakt-import --help)
set_tests_properties(maischtakt-import.help PROPERTIES PASS_REGULAR_EXPRESSION "Usage: maischtakt-import FILE")
add_test(NAME maischtakt-import.list COMMAND maischtakt-import ${RECIPES_SAMPLE} --list)
set_tests_properties(maischtakt-import.list PROPERTIES PASS_REGULAR_EXPRESSION "^0\tMünchner Hell\n1\tAmerican Pale Ale\n$")
add_test(NAME maischtakt-import.several-recipes COMMAND maischtakt-import ${RECIPES_SAMPLE})
set_tests_properties(maischtakt-import.several-recipes PROPERTIES WILL_FAIL TRUE)
add_test(NAME maischtakt-import.mash COMMAND maischtakt-import ${RECIPES_SAMPLE} --recipe 1 --mash --stirrer-mash --stirrer-on 120)
set_tests_properties(maischtakt-import.mash PROPERTIES
  PASS_REGULAR_EXPRESSION "^1;Einmaischen;67;0;Heizrast;Ja;0;120;Ja;Malz einfüllen;0;0\n2;Saccharification;67;60;Heizrast;Ja;0;120;Nein;;0;0\n3;Mash Out;76;10;Heizrast;Ja;0;120;Ja;Maischeprozess beendet - Abmaischen;0;0\n$")
# Both recipes of the sample brew: the Helles with its aroma hop at the end
# of the boil, the Pale Ale with first-wort hops and the isomerisation.
foreach(recipe IN ITEMS 0 1)
  add_test(NAME maischtakt-import.import-${recipe}
    COMMAND maischtakt-import ${RECIPES_SAMPLE} --recipe ${recipe} -o ${CMAKE_BINARY_DIR}/beerxml-${recipe}.rzt)
  set_tests_properties(maischtakt-import.import-${recipe} PROPERTIES FIXTURES_SETUP ImportedRecipe${recipe})
  add_test(NAME maischtakt-import.brews-${recipe} COMMAND maischtakt-sim --ack-after 10 ${CMAKE_BINARY_DIR}/beerxml-${recipe}.rzt)
  set_tests_properties(maischtakt-import.brews-${recipe} PROPERTIES FIXTURES_REQUIRED ImportedRecipe${recipe})
endforeach()
set_tests_properties(maischtakt-import.brews-0 PROPERTIES
  PASS_REGULAR_EXPRESSION "9 rests, 6 brewer calls, 0 alarms; the schedule ended")
set_tests_properties(maischtakt-import.brews-1 PROPERTIES
  PASS_REGULAR_EXPRESSION "8 rests, 7 brewer calls, 0 alarms; the schedule ended")
add_test(NAME maischtakt-import.hostile COMMAND maischtakt-import ${CMAKE_SOURCE_DIR}/tests/data/recipes/billion-laughs.xml)
set_tests_properties(maischtakt-import.hostile PROPERTIES WILL_FAIL TRUE)
add_test(NAME maischtakt-import.hostile-message COMMAND maischtakt-import ${CMAKE_SOURCE_DIR}/tests/data/recipes/billion-laughs.xml)
set_tests_properties(maischtakt-import.hostile-message PROPERTIES
  PASS_REGULAR_EXPRESSION "maischtakt-import: Rezept kann nicht gelesen werden: die Datei deklariert eigene Entitäten")

# The JSON samples on the command line: each becomes the recipe file the
# tests hold, byte for byte, and that file brews in the dry run (every rest
# ends, every brewer call is answered, no alarm).
foreach(sample IN ITEMS beerjson-pale-ale:8:5 mmum-weizen:10:7 mmum-dekoktion:8:8)
  string(REPLACE ":" ";" parts "${sample}")
  list(GET parts 0 name)
  list(GET parts 1 rests)
  list(GET parts 2 calls)
  add_test(NAME maischtakt-import.${name}.import
    COMMAND maischtakt-import ${MAISCHTAKT_SHARED_DIR}/recipes/${name}.json -o ${CMAKE_BINARY_DIR}/json-${name}.rzt)
  add_test(NAME maischtakt-import.${name}.bytes
    COMMAND ${CMAKE_COMMAND} -E compare_files ${CMAKE_BINARY_DIR}/json-${name}.rzt
      ${CMAKE_SOURCE_DIR}/tests/data/recipes/${name}.rzt)
  add_test(NAME maischtakt-import.${name}.brews COMMAND maischtakt-sim --ack-after 10 ${CMAKE_BINARY_DIR}/json-${name}.rzt)
  set_tests_properties(maischtakt-import.${name}.import PROPERTIES FIXTURES_SETUP Json${name})
  set_tests_properties(maischtakt-import.${name}.bytes maischtakt-import.${name}.brews PROPERTIES FIXTURES_REQUIRED Json${name})
  set_tests_properties(maischtakt-import.${name}.brews PROPERTIES
    PASS_REGULAR_EXPRESSION "${rests} rests, ${calls} brewer calls, 0 alarms; the schedule ended")
endforeach()
add_test(NAME maischtakt-import.json-too-deep COMMAND maischtakt-import ${CMAKE_SOURCE_DIR}/tests/data/recipes/nested-too-deep.json)
set_tests_properties(maischtakt-import.json-too-deep PROPERTIES
  PASS_REGULAR_EXPRESSION "maischtakt-import: Rezept kann nicht gelesen werden: die Datei ist tiefer als 32 Ebenen verschachtelt")
