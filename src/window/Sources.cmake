list(APPEND BASE_SOURCES
  src/window/ControlId.cpp
  src/window/WindowState.cpp
  src/window/MessageLines.cpp
)
