list(APPEND CORE_TEST_SOURCES
  tests/ui/RestTableCommandsTest.cpp
  tests/ui/RestEditorTest.cpp
  tests/ui/CellLookTest.cpp
  tests/ui/TimedStartTest.cpp
  tests/ui/RecipeCommandsTest.cpp
  tests/ui/TemperatureDisplayTest.cpp
  tests/ui/MainFormTest.cpp
  tests/ui/InstanceGuardTest.cpp
  tests/ui/OutputImagesTest.cpp
  tests/ui/SettingsFieldsTest.cpp
  tests/ui/DeviceLinkFieldsTest.cpp
  tests/ui/SendTickTest.cpp
  tests/ui/KbhPageTest.cpp
  tests/ui/VersionCheckTest.cpp
  tests/ui/DebugPageTest.cpp
  tests/ui/BrewResumeTest.cpp
)
