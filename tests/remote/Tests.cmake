list(APPEND CORE_TEST_SOURCES
  tests/remote/WebRequestParserTest.cpp
  tests/remote/WrongKeyLockOutTest.cpp
  tests/remote/WebViewServerTest.cpp
  tests/remote/BrewHistoryTest.cpp
  tests/remote/BrokerConnectionTest.cpp
  tests/remote/TemperatureThrottleTest.cpp
  tests/remote/CommandGateTest.cpp
  tests/remote/HomeAssistantDiscoveryTest.cpp
)
