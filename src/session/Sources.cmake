list(APPEND DOMAIN_SOURCES
  src/session/BrewSettingsEffects.cpp
  src/session/RecipeLoader.cpp
  src/session/BrewResume.cpp
  src/session/BrewSession.cpp
)
# A session without a window, for the dry run, the fuzz harnesses and the
# benchmarks; the program does not link it.
list(APPEND TESTING_SOURCES src/session/HeadlessSession.cpp)
