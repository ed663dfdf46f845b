list(APPEND CORE_TEST_SOURCES
  tests/devices/StatusDatagramTest.cpp
  tests/devices/SenderCheckTest.cpp
  tests/devices/OutputDispatchTest.cpp
  tests/devices/OperatingModesTest.cpp
  tests/devices/AlarmSoundTest.cpp
  tests/devices/DeviceLinkTest.cpp
  tests/devices/TasmotaProtocolTest.cpp
  tests/devices/TasmotaTest.cpp
  tests/devices/EdimaxTest.cpp
  tests/devices/GuardWireTest.cpp
  tests/devices/ProgramGuardTest.cpp
)

# The kettle emulator: its command line, its UDP conversation on 127.0.0.1,
# and a brew of the program's own device link against it.
add_executable(kettle_emulator_tests tests/devices/KettleEmulatorTest.cpp)
target_include_directories(kettle_emulator_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(kettle_emulator_tests PRIVATE kettle_emulator maischtakt_ui GTest::gtest GTest::gtest_main maischtakt_warnings)
target_compile_definitions(kettle_emulator_tests PRIVATE MAISCHTAKT_DATA_DIR="${CMAKE_SOURCE_DIR}/data")
gtest_discover_tests(kettle_emulator_tests DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)

add_test(NAME kettle-emulator.help COMMAND kettle-emulator --help)
set_tests_properties(kettle-emulator.help PROPERTIES PASS_REGULAR_EXPRESSION "Usage: kettle-emulator")
# Three seconds of the kettle's clock in 30 ms, its readings to a port where nobody listens.
add_test(NAME kettle-emulator.short-run
         COMMAND kettle-emulator --seconds 3 --speed 100 --out-port 0 --in-port 9)
set_tests_properties(kettle-emulator.short-run PROPERTIES
  PASS_REGULAR_EXPRESSION "3 s  kettle  20.0 °C  sent T20.0t  no status received yet" TIMEOUT 10)
add_test(NAME kettle-emulator.bad-option COMMAND kettle-emulator --speed none)
set_tests_properties(kettle-emulator.bad-option PROPERTIES WILL_FAIL TRUE)
