list(APPEND DOMAIN_SOURCES
  src/core/RestTable.cpp
  src/core/RestPresets.cpp
  src/core/ImportedRowCells.cpp
  src/core/MashRows.cpp
  src/core/BoilRows.cpp
  src/core/RestHolding.cpp
  src/core/RecipeFile.cpp
  src/core/RunColumns.cpp
  src/core/Sequencer.cpp
  src/core/RunControl.cpp
  src/core/BrewStateFile.cpp
  src/core/BrewStateKeeper.cpp
  src/core/BrewLogWriter.cpp
  src/core/BrewLiveLog.cpp
  src/core/Thermometer.cpp
)
