list(APPEND CORE_TEST_SOURCES
  tests/core/RecipeFileTest.cpp
  tests/core/RestTableTest.cpp
  tests/core/SequencerTest.cpp
  tests/core/RunControlTest.cpp
  tests/core/LongUptimeTest.cpp
  tests/core/ExtremeCellsTest.cpp
  tests/core/RestPresetsTest.cpp
  tests/core/BrewStateFileTest.cpp
  tests/core/BrewLogWriterTest.cpp
)
