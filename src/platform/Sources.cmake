list(APPEND CORE_SOURCES
  src/platform/DateTime.cpp
  src/platform/SystemClock.cpp
  src/platform/Timer.cpp
  src/platform/Scheduler.cpp
  src/platform/ScriptedDialogs.cpp
  src/platform/ScriptedInstanceLock.cpp
  src/platform/AtomicFile.cpp
  src/platform/FileStamp.cpp
  src/platform/WaveFile.cpp
  src/platform/FakeUdpPort.cpp
  src/platform/FakeHttpPort.cpp
  src/platform/RecordingSoundPort.cpp
  src/platform/RecordingBrowser.cpp
  src/platform/UdpPortHolder.cpp
)
list(APPEND CORE_SOURCES src/platform/KettleModel.cpp)
