list(APPEND CORE_TEST_SOURCES
  tests/regulation/PulseTrainTest.cpp
  tests/regulation/RegulationSettingsTest.cpp
  tests/regulation/HeaterControlTest.cpp
  tests/regulation/PidControllerTest.cpp
  tests/regulation/StirrerControlTest.cpp
  tests/regulation/SupervisionTest.cpp
  tests/regulation/WholeBrewTest.cpp
  tests/regulation/DecimalBoundaryTest.cpp
  tests/regulation/KettleRateEstimatorTest.cpp
  tests/regulation/ReadingStepsTest.cpp
  tests/regulation/BrewEstimateTest.cpp
  tests/regulation/KettleProfileTest.cpp
)

# The dry-run tool: its classes, and the program itself on the command line.
add_executable(maischtakt_sim_tests
  tests/regulation/SimCommandLineTest.cpp
  tests/regulation/DryRunTest.cpp
  tests/regulation/BrewObserverTest.cpp
  tests/regulation/EstimateGoalTest.cpp
  tests/regulation/HeadlessSessionTest.cpp
  tests/regulation/KettleProfileBrewTest.cpp
)
target_include_directories(maischtakt_sim_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(maischtakt_sim_tests PRIVATE maischtakt_sim maischtakt_ui GTest::gtest GTest::gtest_main maischtakt_warnings)
target_compile_definitions(maischtakt_sim_tests PRIVATE MAISCHTAKT_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data"
                           MAISCHTAKT_DATA_DIR="${CMAKE_SOURCE_DIR}/data")
gtest_discover_tests(maischtakt_sim_tests DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)

add_test(NAME maischtakt-sim.help COMMAND maischtakt-sim --help)
set_tests_properties(maischtakt-sim.help PROPERTIES PASS_REGULAR_EXPRESSION "Usage: maischtakt-sim")
add_test(NAME maischtakt-sim.brew COMMAND maischtakt-sim --ack-after 10 ${CMAKE_SOURCE_DIR}/tests/data/regulation/short.rzt)
set_tests_properties(maischtakt-sim.brew PROPERTIES PASS_REGULAR_EXPRESSION "end of the schedule")
add_test(NAME maischtakt-sim.brew-exit COMMAND maischtakt-sim ${CMAKE_SOURCE_DIR}/tests/data/regulation/short.rzt)
foreach(name IN ITEMS missing damaged)
  add_test(NAME maischtakt-sim.${name}-recipe
           COMMAND maischtakt-sim ${CMAKE_SOURCE_DIR}/tests/data/regulation/${name}.rzt)
  set_tests_properties(maischtakt-sim.${name}-recipe PROPERTIES WILL_FAIL TRUE)
endforeach()
add_test(NAME maischtakt-sim.damaged-settings
         COMMAND maischtakt-sim --settings ${CMAKE_SOURCE_DIR}/tests/data/settings/empty_line_30.txt
                 ${CMAKE_SOURCE_DIR}/tests/data/regulation/short.rzt)
set_tests_properties(maischtakt-sim.damaged-settings PROPERTIES WILL_FAIL TRUE)
add_test(NAME maischtakt-sim.bad-option COMMAND maischtakt-sim --volume none
         ${CMAKE_SOURCE_DIR}/tests/data/regulation/short.rzt)
set_tests_properties(maischtakt-sim.bad-option PROPERTIES WILL_FAIL TRUE)
