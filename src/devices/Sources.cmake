list(APPEND DOMAIN_SOURCES
  src/devices/StatusDatagram.cpp
  src/devices/SenderCheck.cpp
  src/devices/OperatingModes.cpp
  src/devices/OutputDispatch.cpp
  src/devices/AlarmSound.cpp
  src/devices/DeviceLink.cpp
  src/devices/ReadingText.cpp
  src/devices/CommandSlots.cpp
  src/devices/ReadBackReport.cpp
  src/devices/TasmotaProtocol.cpp
  src/devices/TasmotaRelays.cpp
  src/devices/TasmotaThermometer.cpp
  src/devices/EdimaxProtocol.cpp
  src/devices/EdimaxPlugs.cpp
)
