list(APPEND CORE_TEST_SOURCES
  tests/window/MessageLinesTest.cpp
)
