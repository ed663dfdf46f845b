# Saves killed at random moments: a child process runs the program's save
# code in a loop and the test kills it with SIGKILL.
add_executable(save_loop tests/powerloss/SaveLoop.cpp)
target_include_directories(save_loop PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tests/powerloss)
target_link_libraries(save_loop PRIVATE maischtakt_ui maischtakt_testing maischtakt_warnings)

add_executable(kill_during_save_tests tests/powerloss/KillDuringSaveTest.cpp)
target_include_directories(kill_during_save_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tests/powerloss)
target_link_libraries(kill_during_save_tests PRIVATE maischtakt_ui maischtakt_testing GTest::gtest GTest::gtest_main maischtakt_warnings)
target_compile_definitions(kill_during_save_tests PRIVATE MAISCHTAKT_SAVE_LOOP="$<TARGET_FILE:save_loop>")
add_dependencies(kill_during_save_tests save_loop)
gtest_discover_tests(kill_during_save_tests DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)

# Brews killed at random moments and resumed: a child process brews in
# virtual time and kills itself with SIGKILL at the moment the test gives.
add_executable(brew_until_killed tests/powerloss/BrewUntilKilled.cpp)
target_include_directories(brew_until_killed PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tests/powerloss)
target_link_libraries(brew_until_killed PRIVATE maischtakt_sim maischtakt_warnings)

add_executable(kill_during_brew_tests tests/powerloss/KillDuringBrewTest.cpp)
target_include_directories(kill_during_brew_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tests/powerloss)
target_link_libraries(kill_during_brew_tests PRIVATE maischtakt_sim GTest::gtest GTest::gtest_main maischtakt_warnings)
target_compile_definitions(kill_during_brew_tests PRIVATE MAISCHTAKT_BREW_UNTIL_KILLED="$<TARGET_FILE:brew_until_killed>")
add_dependencies(kill_during_brew_tests brew_until_killed)
gtest_discover_tests(kill_during_brew_tests DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
