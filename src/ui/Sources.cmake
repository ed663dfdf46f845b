list(APPEND CORE_SOURCES
  src/ui/FieldValidation.cpp
  src/ui/KeyAction.cpp
  src/ui/CellLook.cpp
  src/ui/RestEditor.cpp
  src/ui/TimedStart.cpp
  src/ui/TemperatureDisplay.cpp
  src/ui/RestTableCommands.cpp
  src/ui/RecipeCommands.cpp
  src/ui/SettingsEffects.cpp
  src/ui/OutputImages.cpp
  src/ui/SettingsFields.cpp
  src/ui/DeviceLinkFields.cpp
  src/ui/InstanceGuard.cpp
  src/ui/DebugPage.cpp
  src/ui/VersionCheck.cpp
  src/ui/MainForm.cpp
)
