list(APPEND CORE_TEST_SOURCES
  tests/recipes/RecipeScheduleTest.cpp
  tests/recipes/RecipeFileImportTest.cpp
  tests/recipes/JsonRecipeImportTest.cpp
  tests/recipes/BeerJsonReaderTest.cpp
  tests/recipes/RecipeDatabaseJsonReaderTest.cpp
)

# The schedules imported from the JSON samples brew in the dry run: every
# rest ends, every brewer call is answered, no alarm.
foreach(sample IN ITEMS beerjson-pale-ale:8:5 mmum-weizen:10:7 mmum-dekoktion:8:8)
  string(REPLACE ":" ";" parts "${sample}")
  list(GET parts 0 name)
  list(GET parts 1 rests)
  list(GET parts 2 calls)
  add_test(NAME recipe-import.${name}.brews
    COMMAND maischtakt-sim --ack-after 10 ${CMAKE_SOURCE_DIR}/tests/data/recipes/${name}.rzt)
  set_tests_properties(recipe-import.${name}.brews PROPERTIES
    PASS_REGULAR_EXPRESSION "${rests} rests, ${calls} brewer calls, 0 alarms; the schedule ended")
endforeach()
