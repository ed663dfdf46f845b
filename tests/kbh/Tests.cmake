list(APPEND CORE_TEST_SOURCES
  tests/kbh/KbhRealDatabaseTest.cpp
  tests/kbh/KbhBrowserTest.cpp
  tests/kbh/KbhImportTest.cpp
  tests/kbh/KbhImportStateTest.cpp
)

# The command line: the list, a preview, the page's message for a missing
# database, and an imported recipe that brews in the dry run.
set(KBH_2009 "${MAISCHTAKT_SHARED_DIR}/kbh/kbh2_db2009_kb_daten.sqlite")
add_test(NAME maischtakt-kbh.help COMMAND maischtakt-kbh --help)
set_tests_properties(maischtakt-kbh.help PROPERTIES PASS_REGULAR_EXPRESSION "Usage: maischtakt-kbh DB")
add_test(NAME maischtakt-kbh.list COMMAND maischtakt-kbh ${KBH_2009})
set_tests_properties(maischtakt-kbh.list PROPERTIES PASS_REGULAR_EXPRESSION "^0\t1\tBeispielsud Sierra Nevada Pale Ale\n$")
add_test(NAME maischtakt-kbh.preview COMMAND maischtakt-kbh ${KBH_2009} --sud 0 --preview)
set_tests_properties(maischtakt-kbh.preview PROPERTIES
  PASS_REGULAR_EXPRESSION "Einmaischen - 67°C - 0 min.\nMaltoserast - 63°C - 60 min.\n.*70 min. - 35.1 g - Cascade")
add_test(NAME maischtakt-kbh.missing-database COMMAND maischtakt-kbh ${CMAKE_BINARY_DIR}/no-such.sqlite --preview)
set_tests_properties(maischtakt-kbh.missing-database PROPERTIES WILL_FAIL TRUE)
add_test(NAME maischtakt-kbh.no-such-sud COMMAND maischtakt-kbh ${KBH_2009} --sud 3 --mash)
set_tests_properties(maischtakt-kbh.no-such-sud PROPERTIES WILL_FAIL TRUE)
add_test(NAME maischtakt-kbh.import COMMAND maischtakt-kbh ${KBH_2009} --all --stirrer-mash -o ${CMAKE_BINARY_DIR}/kbh-2009.rzt)
set_tests_properties(maischtakt-kbh.import PROPERTIES FIXTURES_SETUP KbhRecipe)
add_test(NAME maischtakt-kbh.brews COMMAND maischtakt-sim --ack-after 10 ${CMAKE_BINARY_DIR}/kbh-2009.rzt)
set_tests_properties(maischtakt-kbh.brews PROPERTIES FIXTURES_REQUIRED KbhRecipe
  PASS_REGULAR_EXPRESSION "9 rests, 7 brewer calls, 0 alarms; the schedule ended")

# Each import reads only its own tables: the list and the mash need no
# Hopfengaben, the boil no Rasten.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(KBH_2006 "${MAISCHTAKT_SHARED_DIR}/kbh/kbh2_db2006_kb_daten.sqlite")
foreach(table Hopfengaben Rasten)
  add_test(NAME maischtakt-kbh.without-${table}.database
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/kbh/kbh_without_table.py ${KBH_2006} ${table}
            ${CMAKE_BINARY_DIR}/kbh-without-${table}.sqlite)
  set_tests_properties(maischtakt-kbh.without-${table}.database PROPERTIES FIXTURES_SETUP KbhWithout${table})
endforeach()
add_test(NAME maischtakt-kbh.without-Hopfengaben.list COMMAND maischtakt-kbh ${CMAKE_BINARY_DIR}/kbh-without-Hopfengaben.sqlite)
add_test(NAME maischtakt-kbh.without-Hopfengaben.mash
  COMMAND maischtakt-kbh ${CMAKE_BINARY_DIR}/kbh-without-Hopfengaben.sqlite --mash)
add_test(NAME maischtakt-kbh.without-Rasten.boil COMMAND maischtakt-kbh ${CMAKE_BINARY_DIR}/kbh-without-Rasten.sqlite --boil)
set_tests_properties(maischtakt-kbh.without-Hopfengaben.list PROPERTIES FIXTURES_REQUIRED KbhWithoutHopfengaben
  PASS_REGULAR_EXPRESSION "^0\t1\tBeispielsud Sierra Nevada Pale Ale\n$")
set_tests_properties(maischtakt-kbh.without-Hopfengaben.mash PROPERTIES FIXTURES_REQUIRED KbhWithoutHopfengaben
  PASS_REGULAR_EXPRESSION "^1;Einmaischen;67;0;Heizrast;.*\n3;Verzuckerungsrast;72;15;Heizrast;")
set_tests_properties(maischtakt-kbh.without-Rasten.boil PROPERTIES FIXTURES_REQUIRED KbhWithoutRasten
  PASS_REGULAR_EXPRESSION "Hopfengabe;99;10;Zeitrast;Nein;0;99999;Ja;35.1 g Cascade;0;0\n5;Isomerisierung")
