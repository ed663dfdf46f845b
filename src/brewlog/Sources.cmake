list(APPEND CORE_SOURCES
  src/brewlog/BrewLogFile.cpp
)
