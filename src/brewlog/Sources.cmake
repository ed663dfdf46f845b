list(APPEND DOMAIN_SOURCES
  src/brewlog/BrewLogFile.cpp
  src/brewlog/BrewLogRecord.cpp
  src/brewlog/LineReducer.cpp
  src/brewlog/LogChartModel.cpp
  src/brewlog/LogEvaluation.cpp
  src/brewlog/LogRange.cpp
  src/brewlog/LogTable.cpp
  src/brewlog/LogTime.cpp
  src/brewlog/OnTimeTotals.cpp
  src/brewlog/StepReducer.cpp
  src/brewlog/TemperatureGrid.cpp
)
