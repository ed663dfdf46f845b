list(APPEND CORE_SOURCES
  src/core/NumberText.cpp
  src/core/Cp1252.cpp
  src/core/RestTable.cpp
  src/core/RestPresets.cpp
  src/core/RestHolding.cpp
  src/core/RecipeFile.cpp
  src/core/RunColumns.cpp
  src/core/Sequencer.cpp
  src/core/RunControl.cpp
)
