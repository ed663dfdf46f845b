# The brew as seen from outside the window: the web view and the smart home.
list(APPEND DOMAIN_SOURCES
  src/remote/WebRequest.cpp
  src/remote/WebRequestParser.cpp
  src/remote/WebResponse.cpp
  src/remote/ConstantTimeEqual.cpp
  src/remote/WrongKeyLockOut.cpp
  src/remote/JsonWriter.cpp
  src/remote/SnapshotJson.cpp
  src/remote/BrewHistory.cpp
  src/remote/WebPage.cpp
  src/remote/WebRoutes.cpp
  src/remote/WebViewServer.cpp
  src/remote/ReconnectDelay.cpp
  src/remote/BrokerConnection.cpp
  src/remote/TemperatureThrottle.cpp
  src/remote/CommandGate.cpp
  src/remote/MqttEntity.cpp
  src/remote/MqttTopics.cpp
  src/remote/HomeAssistantDiscovery.cpp
  src/remote/IsoTime.cpp
  src/remote/BrewPayloads.cpp
  src/remote/MqttPublisher.cpp
  src/remote/MqttCommandTopic.cpp
)
