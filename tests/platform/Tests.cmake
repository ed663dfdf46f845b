list(APPEND CORE_TEST_SOURCES
  tests/platform/SchedulerTest.cpp
  tests/platform/TimerQueueTest.cpp
  tests/platform/DateTimeTest.cpp
  tests/platform/AtomicFileTest.cpp
  tests/platform/WaveFileTest.cpp
  tests/platform/UdpPortHolderTest.cpp
)
list(APPEND CORE_TEST_SOURCES tests/platform/KettleModelTest.cpp)
