list(APPEND QT_SOURCES
  src/qt/AlarmPlayer.h
  src/qt/BeerXmlLibrary.cpp
  src/qt/BeerXmlLibrary.h
  src/qt/ControlParametersPage.cpp
  src/qt/ControlParametersPage.h
  src/qt/Conversions.h
  src/qt/DebugSheet.cpp
  src/qt/DebugSheet.h
  src/qt/ExtraFunctionGroup.cpp
  src/qt/ExtraFunctionGroup.h
  src/qt/FieldKeys.cpp
  src/qt/FieldKeys.h
  src/qt/KbhImportPage.cpp
  src/qt/KbhImportPage.h
  src/qt/KbhLibrary.cpp
  src/qt/KbhLibrary.h
  src/qt/GermanLocale.cpp
  src/qt/GermanLocale.h
  src/qt/GuardApplication.cpp
  src/qt/GuardApplication.h
  src/qt/HardwarePage.cpp
  src/qt/HardwarePage.h
  src/qt/HelpPage.cpp
  src/qt/HelpPage.h
  src/qt/HintDuration.cpp
  src/qt/HintDuration.h
  src/qt/KeychainStore.cpp
  src/qt/KeychainStore.h
  src/qt/LazyTabPages.cpp
  src/qt/LazyTabPages.h
  src/qt/LazyHttpPort.cpp
  src/qt/LazyHttpPort.h
  src/qt/LazyLocalAddresses.cpp
  src/qt/LazyLocalAddresses.h
  src/qt/LazyWebServerPort.cpp
  src/qt/LazyWebServerPort.h
  src/qt/LibraryEntry.cpp
  src/qt/LibraryEntry.h
  src/qt/LayoutFont.cpp
  src/qt/LayoutFont.h
  src/qt/LogChartLibrary.cpp
  src/qt/LogChartLibrary.h
  src/qt/LogChartPage.h
  src/qt/MachineAddresses.h
  src/qt/MainWindow.cpp
  src/qt/MainWindow.h
  src/qt/MessageMemo.cpp
  src/qt/MessageMemo.h
  src/qt/MqttClient.h
  src/qt/MqttClientLibrary.cpp
  src/qt/MqttClientLibrary.h
  src/qt/NetworkLibrary.cpp
  src/qt/NetworkLibrary.h
  src/qt/NetworkPageParts.h
  src/qt/NetworkParts.h
  src/qt/NetworkSettingsPage.cpp
  src/qt/NetworkSettingsPage.h
  src/qt/OnceFoundEntry.h
  src/qt/Panel.cpp
  src/qt/Panel.h
  src/qt/PictureCache.cpp
  src/qt/PictureCache.h
  src/qt/PictureFile.cpp
  src/qt/PictureFile.h
  src/qt/ProcessPage.cpp
  src/qt/ProcessPage.h
  src/qt/ProgramPage.cpp
  src/qt/ProgramPage.h
  src/qt/QtBrowser.cpp
  src/qt/QtBrowser.h
  src/qt/QtDialogs.cpp
  src/qt/QtDialogs.h
  src/qt/QtGuardProcess.cpp
  src/qt/QtGuardProcess.h
  src/qt/RequestDrain.cpp
  src/qt/QrCodeDrawing.h
  src/qt/QrCodeLibrary.cpp
  src/qt/QrCodeLibrary.h
  src/qt/QtSoundPort.cpp
  src/qt/QtSoundPort.h
  src/qt/QtTimerDriver.cpp
  src/qt/QtTimerDriver.h
  src/qt/QtUdpPort.cpp
  src/qt/QtUdpPort.h
  src/qt/RestCellDelegate.cpp
  src/qt/RestCellDelegate.h
  src/qt/RestGridView.cpp
  src/qt/RestGridView.h
  src/qt/RestTableModel.cpp
  src/qt/RestTableModel.h
  src/qt/SettingsBinder.cpp
  src/qt/SettingsBinder.h
  src/qt/SettingsRows.cpp
  src/qt/SettingsRows.h
  src/qt/SettingsTab.cpp
  src/qt/SettingsTab.h
  src/qt/TerminationSignals.cpp
  src/qt/TerminationSignals.h
  src/qt/TimedStartDialog.cpp
  src/qt/TimedStartDialog.h
  src/qt/TitleRoom.h
  src/qt/UpDownArrows.cpp
  src/qt/UpDownArrows.h
  src/qt/WidgetRenderer.cpp
  src/qt/WidgetRenderer.h
)

# The alarm player, a library of its own that the program loads on the first
# alarm: the multimedia backend is not loaded before.
list(APPEND QT_ALARM_SOURCES
  src/qt/QtAlarmPlayer.cpp
  src/qt/QtAlarmPlayer.h
)

# What the program does over Qt Network (the devices' HTTP client, the web
# view's server socket, this machine's addresses), a library of its own that
# the program loads when one of them is first used: a start-up that needs
# none of them loads no Qt Network. The tests link the same sources.
list(APPEND QT_NETWORK_SOURCES
  src/qt/QtHttpPort.cpp
  src/qt/QtHttpPort.h
  src/qt/QtLocalAddresses.cpp
  src/qt/QtLocalAddresses.h
  src/qt/QtNetworkParts.cpp
  src/qt/QtNetworkParts.h
  src/qt/QtWebServerPort.cpp
  src/qt/QtWebServerPort.h
)

# The QR code of the web view's link, a library of its own that the program
# loads when the page "Netzwerk" first draws a link: the QR encoder is not
# loaded before. The tests link the same sources.
list(APPEND QT_QR_CODE_SOURCES
  src/qt/QrCode.cpp
  src/qt/QrCode.h
  src/qt/QrCodeEntry.cpp
)

# The page "Log Auswertung" and its charts, a library of their own that the
# program loads when the page is first opened: Qt Charts and the OpenGL
# libraries below it are not loaded before. The tools and tests that show
# the charts link the same sources.
list(APPEND QT_CHART_SOURCES
  src/qt/GapBands.cpp
  src/qt/GapBands.h
  src/qt/LogChartEntry.cpp
  src/qt/LogCharts.cpp
  src/qt/LogCharts.h
  src/qt/LogPage.cpp
  src/qt/LogPage.h
  src/qt/StripSteps.cpp
  src/qt/StripSteps.h
)
# What the charts use of the core, built into their library as well.
list(APPEND QT_CHART_CORE_SOURCES
  src/brewlog/LineReducer.cpp
  src/brewlog/LogChartModel.cpp
  src/brewlog/StepReducer.cpp
  src/brewlog/TemperatureGrid.cpp
  src/platform/DateTime.cpp
  src/window/ControlId.cpp
)

# The MQTT client on the event loop and the lookup of the broker's name, a
# library of their own (with the client of src/platform) that the program
# loads when MQTT is first switched on: libmosquitto and the TLS libraries
# below it are not loaded before. The tests of the client link the same
# sources.
list(APPEND QT_MQTT_SOURCES
  src/qt/QtHostLookup.cpp
  src/qt/QtHostLookup.h
  src/qt/QtMosquittoDriver.cpp
  src/qt/QtMosquittoDriver.h
  src/qt/QtMqttClient.cpp
  src/qt/QtMqttClient.h
)
