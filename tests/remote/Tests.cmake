list(APPEND CORE_TEST_SOURCES
  tests/remote/BrokerConnectionTest.cpp
)
