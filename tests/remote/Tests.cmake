list(APPEND CORE_TEST_SOURCES
  tests/remote/BrokerConnectionTest.cpp
  tests/remote/TemperatureThrottleTest.cpp
  tests/remote/CommandGateTest.cpp
  tests/remote/HomeAssistantDiscoveryTest.cpp
)
