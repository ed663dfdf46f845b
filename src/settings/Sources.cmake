list(APPEND DOMAIN_SOURCES
  src/settings/AccessKey.cpp
  src/settings/CurrentNetworkSettings.cpp
  src/settings/DeferredCredentialStore.cpp
  src/settings/FieldSplitter.cpp
  src/settings/FileReader.cpp
  src/settings/InstallDir.cpp
  src/settings/InstallDirResolver.cpp
  src/settings/InstallationCopy.cpp
  src/settings/NetworkSettingsFile.cpp
  src/settings/PasswordFile.cpp
  src/settings/QuotedValue.cpp
  src/settings/SafeCopyRecovery.cpp
  src/settings/SettingDefs.cpp
  src/settings/SettingsFile.cpp
  src/settings/SettingsModel.cpp
  src/settings/SettingsReset.cpp
  src/settings/StaleTemporaries.cpp
  src/settings/StartUpPasswordMove.cpp
  src/settings/StartUpRecovery.cpp
  src/settings/TopicPrefix.cpp
  src/settings/WholeNumber.cpp
)
list(APPEND TESTING_SOURCES src/settings/InMemoryCredentialStore.cpp)
