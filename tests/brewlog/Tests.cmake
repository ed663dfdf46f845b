list(APPEND CORE_TEST_SOURCES
  tests/brewlog/LogTableTest.cpp
  tests/brewlog/LogRangeTest.cpp
  tests/brewlog/LogChartModelTest.cpp
  tests/brewlog/LogEvaluationTest.cpp
  tests/brewlog/TemperatureGridTest.cpp
)
