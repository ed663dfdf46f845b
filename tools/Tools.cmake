# Dry run of a schedule against the kettle model: the program's own classes on
# a virtual clock. The library also serves its tests.
add_library(maischtakt_sim STATIC
  tools/maischtakt-sim/SimOptions.cpp
  tools/maischtakt-sim/TempInstallDir.cpp
  tools/maischtakt-sim/KettleFeed.cpp
  tools/maischtakt-sim/SimulatedBrew.cpp
  tools/maischtakt-sim/BrewObserver.cpp
  tools/maischtakt-sim/TraceWriter.cpp
  tools/maischtakt-sim/DryRun.cpp
  tools/maischtakt-sim/Timeline.cpp
  tools/maischtakt-sim/EstimateAccuracy.cpp
)
target_include_directories(maischtakt_sim PUBLIC tools)
target_link_libraries(maischtakt_sim PUBLIC maischtakt_domain maischtakt_testing PRIVATE maischtakt_warnings)

add_executable(maischtakt-sim tools/maischtakt-sim/main.cpp)
target_link_libraries(maischtakt-sim PRIVATE maischtakt_sim maischtakt_warnings)
set_target_properties(maischtakt-sim PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}")

# How well the end-of-brew estimate meets its goals on a grid of kettles and
# heaters, first and second brew and a timed start, in dry runs; run by hand,
# it prints a table.
add_executable(estimate-grid tools/estimate-grid/main.cpp)
target_link_libraries(estimate-grid PRIVATE maischtakt_sim maischtakt_warnings)
target_compile_definitions(estimate-grid PRIVATE MAISCHTAKT_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
set_target_properties(estimate-grid PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}")

# A controller device on UDP for brewing without hardware: the program's own
# status datagram parser and kettle model behind a plain POSIX socket.
add_library(kettle_emulator STATIC
  tools/kettle-emulator/UdpSocket.cpp
  tools/kettle-emulator/EmulatorOptions.cpp
  tools/kettle-emulator/KettleEmulator.cpp
)
target_include_directories(kettle_emulator PUBLIC tools)
target_link_libraries(kettle_emulator PUBLIC maischtakt_domain maischtakt_testing PRIVATE maischtakt_warnings)

add_executable(kettle-emulator tools/kettle-emulator/main.cpp)
target_link_libraries(kettle-emulator PRIVATE kettle_emulator maischtakt_warnings)
set_target_properties(kettle-emulator PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}")

# The KBH recipe import on the command line, with the page's own classes.
add_executable(maischtakt-kbh tools/maischtakt-kbh/KbhCommandLine.cpp tools/maischtakt-kbh/main.cpp)
target_include_directories(maischtakt-kbh PRIVATE tools)
target_link_libraries(maischtakt-kbh PRIVATE maischtakt_domain maischtakt_testing maischtakt_warnings)
set_target_properties(maischtakt-kbh PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}")
# Recipes of other brewing programs on the command line, with the window's
# own readers and schedule.
add_executable(maischtakt-import tools/maischtakt-import/ImportCommandLine.cpp tools/maischtakt-import/main.cpp)
target_include_directories(maischtakt-import PRIVATE tools)
target_link_libraries(maischtakt-import PRIVATE maischtakt_beerxml_reader maischtakt_warnings)
set_target_properties(maischtakt-import PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}")
# The on-times of a brew log and its charts as a PNG, with the page's own
# chart model and chart widgets on the offscreen platform.
add_executable(maischtakt-log
  tools/maischtakt-log/LogCommandLine.cpp
  tools/maischtakt-log/LogRows.cpp
  tools/maischtakt-log/RangeBound.cpp
  tools/maischtakt-log/main.cpp
)
target_include_directories(maischtakt-log PRIVATE tools)
target_link_libraries(maischtakt-log PRIVATE maischtakt_chart_page maischtakt_warnings)
set_target_properties(maischtakt-log PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}")
