list(APPEND CORE_TEST_SOURCES
  tests/devices/StatusDatagramTest.cpp
  tests/devices/SenderCheckTest.cpp
  tests/devices/OutputDispatchTest.cpp
  tests/devices/OperatingModesTest.cpp
  tests/devices/AlarmSoundTest.cpp
  tests/devices/DeviceLinkTest.cpp
)
