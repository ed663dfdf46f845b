list(APPEND CORE_TEST_SOURCES
  tests/settings/CurrentNetworkSettingsTest.cpp
  tests/settings/FieldSplitterTest.cpp
  tests/settings/InstallDirTest.cpp
  tests/settings/PasswordFileTest.cpp
  tests/settings/SettingsFileTest.cpp
  tests/settings/SettingsModelTest.cpp
  tests/settings/SettingsSaveScheduleTest.cpp
  tests/settings/StartUpPasswordMoveTest.cpp
  tests/settings/StartUpRecoveryTest.cpp
  tests/settings/TopicPrefixTest.cpp
)
