find_package(GTest REQUIRED)

if(NOT MAISCHTAKT_SAMPLE_DATA)
  message(FATAL_ERROR "The tests need the shared sample data (KBH databases in kbh/, device replies in "
    "devices/), but ${MAISCHTAKT_SAMPLE_DATA_MISSING}. Give its folder with -DMAISCHTAKT_SHARED_DIR=PATH, "
    "or build without the tests: -DMAISCHTAKT_TESTS=OFF.")
endif()
# The test files below read the folder found, whether given or beside the
# repository.
set(MAISCHTAKT_SHARED_DIR "${MAISCHTAKT_SAMPLE_DATA}")
include(GoogleTest)

set(CORE_TEST_SOURCES)
include(tests/platform/Tests.cmake)
include(tests/text/Tests.cmake)
include(tests/core/Tests.cmake)
include(tests/settings/Tests.cmake)
include(tests/regulation/Tests.cmake)
include(tests/devices/Tests.cmake)
include(tests/brewlog/Tests.cmake)
include(tests/window/Tests.cmake)
include(tests/ui/Tests.cmake)
include(tests/kbh/Tests.cmake)
include(tests/remote/Tests.cmake)
add_executable(maischtakt_tests ${CORE_TEST_SOURCES})
target_include_directories(maischtakt_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(maischtakt_tests PRIVATE maischtakt_ui maischtakt_testing maischtakt_sim GTest::gtest GTest::gtest_main maischtakt_warnings)
target_compile_definitions(maischtakt_tests PRIVATE
  MAISCHTAKT_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
  MAISCHTAKT_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data"
  MAISCHTAKT_DATA_DIR="${CMAKE_SOURCE_DIR}/data"
  MAISCHTAKT_SHARED_DIR="${MAISCHTAKT_SHARED_DIR}")
# Value-parameterised tests keep their index in the name: their printed
# values are raw bytes that change from build to build.
gtest_discover_tests(maischtakt_tests DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
# The tests of read-only installations as an ordinary user, whom the file
# permissions bind as they bind a brewer.
add_test(NAME SettingsInstallDir.AsUnprivilegedUser
  COMMAND ${CMAKE_SOURCE_DIR}/tests/qt/as-unprivileged-user $<TARGET_FILE:maischtakt_tests>
    --gtest_filter=SettingsInstallDir.*)

# The domain must stay toolkit-free: no Qt header outside src/qt.
add_test(NAME ToolkitFreeCore
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/CheckToolkitFree.cmake)

include(tests/qt/Tests.cmake)
include(tests/install/Tests.cmake)
include(tests/app/Tests.cmake)
include(tests/powerloss/Tests.cmake)

# Every include arrow points down: qt -> ui -> domain -> window/platform/text,
# and among the domain folders remote -> session -> devices, kbh, recipes -> regulation -> core -> brewlog -> settings.
add_test(NAME IncludeLayers
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayering.cmake)
# The build keeps the layers apart too: a domain source that includes a ui
# header does not compile, and the same source does with the ui's own include
# path. The two targets are built by these tests only, one at a time.
foreach(layer IN ITEMS domain ui)
  add_library(ui_header_in_${layer} OBJECT EXCLUDE_FROM_ALL tests/cmake/UiHeaderInDomain.cpp)
  target_link_libraries(ui_header_in_${layer} PRIVATE maischtakt_${layer})
  add_test(NAME LayersInTheBuild.${layer}
    COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target ui_header_in_${layer})
  set_tests_properties(LayersInTheBuild.${layer} PROPERTIES RESOURCE_LOCK build_tree)
endforeach()
set_tests_properties(LayersInTheBuild.domain PROPERTIES
  PASS_REGULAR_EXPRESSION "ui/MainForm\\.h'?:? (No such file|file not found)")
# The check itself, on a one-file tree per arrow.
add_test(NAME IncludeLayersCheck
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DWORK_DIR=${CMAKE_BINARY_DIR}/include-layers-test
    -P ${CMAKE_SOURCE_DIR}/tests/cmake/IncludeLayersTest.cmake)

# Settings, controls, handlers, timers and fields are named after what they
# are: no form-designer name is left in the sources. The check itself, on a
# one-file tree per case.
add_test(NAME ControlNames
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/CheckControlNames.cmake)
add_test(NAME ControlNamesCheck
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DWORK_DIR=${CMAKE_BINARY_DIR}/control-names-test
    -P ${CMAKE_SOURCE_DIR}/tests/cmake/ControlNamesTest.cmake)

# Where the tests find the shared sample data: where given, else beside the
# repository, never a folder of one machine.
add_test(NAME SharedSampleData
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DWORK_DIR=${CMAKE_BINARY_DIR}/shared-sample-data-test
    -P ${CMAKE_SOURCE_DIR}/tests/cmake/SharedSampleDataTest.cmake)

# The C++ sources are laid out as .clang-format says; without clang-format 14
# the test says so and counts as skipped.
add_test(NAME Formatting COMMAND ${CMAKE_SOURCE_DIR}/scripts/format --check)
set_tests_properties(Formatting PROPERTIES SKIP_REGULAR_EXPRESSION "^Formatting skipped")
