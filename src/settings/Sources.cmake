list(APPEND CORE_SOURCES
  src/settings/SettingDefs.cpp
  src/settings/SettingsModel.cpp
  src/settings/InMemoryCredentialStore.cpp
)
