find_package(GTest REQUIRED)

# The real sample data lives beside the repository, never in it.
if(EXISTS "${CMAKE_SOURCE_DIR}/../shared")
  set(MAISCHTAKT_SHARED_DEFAULT "${CMAKE_SOURCE_DIR}/../shared")
else()
  set(MAISCHTAKT_SHARED_DEFAULT "/work/shared")
endif()
set(MAISCHTAKT_SHARED_DIR "${MAISCHTAKT_SHARED_DEFAULT}" CACHE PATH "The shared sample data (kbh/, devices/)")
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
add_executable(maischtakt_tests ${CORE_TEST_SOURCES})
target_include_directories(maischtakt_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(maischtakt_tests PRIVATE maischtakt_core maischtakt_sim GTest::gtest GTest::gtest_main maischtakt_warnings)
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

# Every include arrow points down: qt -> ui -> domain -> window/platform.
add_test(NAME IncludeLayers
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayering.cmake)
