list(APPEND BASE_SOURCES
  src/platform/DateTime.cpp
  src/platform/CoarseSystemClock.cpp
  src/platform/SystemClock.cpp
  src/platform/Timer.cpp
  src/platform/TimerQueue.cpp
  src/platform/Scheduler.cpp
  src/platform/AtomicFile.cpp
  src/platform/FileInstanceLock.cpp
  src/platform/FileStamp.cpp
  src/platform/WaveFile.cpp
  src/platform/UdpPortHolder.cpp
  src/platform/UtcOffset.cpp
  src/platform/SystemRandom.cpp
)

# Stand-ins for the ports and the kettle model: for the tests and the tools,
# never linked into the program.
list(APPEND TESTING_SOURCES
  src/platform/ScriptedDialogs.cpp
  src/platform/ScriptedInstanceLock.cpp
  src/platform/FakeUdpPort.cpp
  src/platform/FakeHttpPort.cpp
  src/platform/FakeGuardChannel.cpp
  src/platform/FakeMqttPort.cpp
  src/platform/FakeHostLookup.cpp
  src/platform/FakeMqttClientSource.cpp
  src/platform/RecordingSoundPort.cpp
  src/platform/RecordingBrowser.cpp
  src/platform/KettleModel.cpp
)

# The MQTT client on libmosquitto: in the MQTT library that the program loads
# when MQTT is first switched on, and in what links it directly (the tests).
list(APPEND MQTT_CLIENT_SOURCES
  src/platform/MosquittoClient.cpp
)
