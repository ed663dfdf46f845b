list(APPEND CORE_TEST_SOURCES
  tests/settings/SettingsModelTest.cpp
)
