list(APPEND CORE_SOURCES
  src/devices/StatusDatagram.cpp
  src/devices/SenderCheck.cpp
  src/devices/OperatingModes.cpp
  src/devices/OutputDispatch.cpp
  src/devices/AlarmSound.cpp
  src/devices/DeviceLink.cpp
)
