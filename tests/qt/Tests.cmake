# The main window over the standard recipe (the fixture Rig), in one test
# program that runs one group of behaviour per call, so that ctest runs the
# groups side by side. The group names are those of WindowTestMain.cpp.
add_executable(main_window_tests
  tests/qt/WindowTestMain.cpp
  tests/qt/BrewRunTest.cpp
  tests/qt/RestEditingTest.cpp
  tests/qt/OutputsAndDeviceTest.cpp
  tests/qt/SettingsInWindowTest.cpp
  tests/qt/WindowLayoutTest.cpp
  tests/qt/RenderingTest.cpp
  tests/qt/GermanDialogsTest.cpp
  tests/qt/GermanDesktopTest.cpp
  tests/qt/KettleProfileWindowTest.cpp
  tests/qt/Rig.cpp
  tests/qt/VirtualTimeWindow.cpp
  tests/qt/WidgetEventLog.cpp
)
target_include_directories(main_window_tests PRIVATE tests)
target_link_libraries(main_window_tests PRIVATE maischtakt_chart_page maischtakt_qr_code maischtakt_network_parts maischtakt_testing maischtakt_sim Qt6::Test
  maischtakt_warnings)
target_compile_definitions(main_window_tests PRIVATE
  MAISCHTAKT_DATA_DIR="${CMAKE_SOURCE_DIR}/data"
  MAISCHTAKT_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots")
set(MAISCHTAKT_WINDOW_TESTS)
foreach(group BrewRun RestEditing OutputsAndDevice SettingsInWindow WindowLayout Rendering GermanDialogs
    KettleProfile)
  add_test(NAME MainWindow.${group} COMMAND main_window_tests ${group})
  list(APPEND MAISCHTAKT_WINDOW_TESTS MainWindow.${group})
endforeach()
# The window is tested as on a German desktop, whose C library writes "3,5":
# a German C locale of the test run's own, made from the system's locale
# sources (package locales).
set(MAISCHTAKT_TEST_LOCALES "${CMAKE_BINARY_DIR}/locales")
file(MAKE_DIRECTORY "${MAISCHTAKT_TEST_LOCALES}")
add_test(NAME GermanDesktopLocale
  COMMAND localedef -i de_DE -f UTF-8 "${MAISCHTAKT_TEST_LOCALES}/de_DE.UTF-8")
set_tests_properties(GermanDesktopLocale PROPERTIES FIXTURES_SETUP GermanDesktop)
set_tests_properties(${MAISCHTAKT_WINDOW_TESTS} PROPERTIES
  FIXTURES_REQUIRED GermanDesktop
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LOCPATH=${MAISCHTAKT_TEST_LOCALES};LANG=de_DE.UTF-8;LC_ALL=")

# The KBH import page over the real sample databases.
add_executable(kbh_page_tests tests/qt/KbhImportPageTest.cpp tests/qt/GermanDesktopTest.cpp
  tests/qt/VirtualTimeWindow.cpp)
target_link_libraries(kbh_page_tests PRIVATE maischtakt_chart_page maischtakt_qr_code maischtakt_network_parts maischtakt_testing Qt6::Test maischtakt_warnings)
target_compile_definitions(kbh_page_tests PRIVATE
  MAISCHTAKT_DATA_DIR="${CMAKE_SOURCE_DIR}/data"
  MAISCHTAKT_SHARED_DIR="${MAISCHTAKT_SHARED_DIR}"
  MAISCHTAKT_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots")
add_test(NAME KbhImportPage COMMAND kbh_page_tests)
set_tests_properties(KbhImportPage PROPERTIES
  FIXTURES_REQUIRED GermanDesktop
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LOCPATH=${MAISCHTAKT_TEST_LOCALES};LANG=de_DE.UTF-8;LC_ALL=")

# Pictures read by the handler their names give, without the image plugins.
add_executable(picture_file_tests tests/qt/PictureFileTest.cpp)
target_link_libraries(picture_file_tests PRIVATE maischtakt_qt Qt6::Test maischtakt_warnings)
target_compile_definitions(picture_file_tests PRIVATE MAISCHTAKT_DATA_DIR="${CMAKE_SOURCE_DIR}/data")
add_test(NAME PictureFile COMMAND picture_file_tests)
set_tests_properties(PictureFile PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

# The credential store against a real Secret Service, and with no bus at all.
add_executable(keychain_store_tests tests/qt/KeychainStoreTest.cpp)
target_link_libraries(keychain_store_tests PRIVATE maischtakt_qt maischtakt_testing Qt6::Test maischtakt_warnings)
add_test(NAME KeychainStore.SecretService
  COMMAND ${CMAKE_SOURCE_DIR}/tests/qt/with-secret-service $<TARGET_FILE:keychain_store_tests> storesAndReadsSecrets)
add_test(NAME KeychainStore.NoBus COMMAND keychain_store_tests keptInTheFileWithoutBus)
set_tests_properties(KeychainStore.NoBus PROPERTIES
  ENVIRONMENT "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus")
add_test(NAME KeychainStore.FallbackReport COMMAND keychain_store_tests fallbackReportedOnFirstUse)
set_tests_properties(KeychainStore.FallbackReport PROPERTIES
  ENVIRONMENT "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus")

# The installation lock, between two lock objects and two processes.
add_executable(lock_holder tests/qt/LockHolder.cpp)
target_link_libraries(lock_holder PRIVATE maischtakt_qt maischtakt_testing maischtakt_warnings)
add_executable(file_instance_lock_tests tests/qt/FileInstanceLockTest.cpp)
target_link_libraries(file_instance_lock_tests PRIVATE maischtakt_qt maischtakt_testing Qt6::Test maischtakt_warnings)
target_compile_definitions(file_instance_lock_tests PRIVATE MAISCHTAKT_LOCK_HOLDER="$<TARGET_FILE:lock_holder>")
add_dependencies(file_instance_lock_tests lock_holder)
add_test(NAME FileInstanceLock COMMAND file_instance_lock_tests)

# The KBH and BeerXML readers as the program loads them from their libraries,
# which lie beside the program in the build's installation.
add_executable(reader_libraries_tests tests/qt/ReaderLibrariesTest.cpp)
target_include_directories(reader_libraries_tests PRIVATE tests)
target_link_libraries(reader_libraries_tests PRIVATE maischtakt_qt maischtakt_testing Qt6::Test maischtakt_warnings)
target_compile_definitions(reader_libraries_tests PRIVATE MAISCHTAKT_SHARED_DIR="${MAISCHTAKT_SHARED_DIR}"
  MAISCHTAKT_INSTALL_DIR="${MAISCHTAKT_INSTALL_DIR}")
add_dependencies(reader_libraries_tests maischtakt_kbh maischtakt_beerxml)
add_test(NAME ReaderLibraries COMMAND reader_libraries_tests)

# The device link's sockets over 127.0.0.1, and the alarm sounds.
add_executable(qt_udp_port_tests tests/qt/QtUdpPortTest.cpp)
target_link_libraries(qt_udp_port_tests PRIVATE maischtakt_qt maischtakt_testing Qt6::Network Qt6::Test maischtakt_warnings)
add_test(NAME QtUdpPort COMMAND qt_udp_port_tests)
add_test(NAME QtUdpPort.PrivilegedPort COMMAND ${CMAKE_SOURCE_DIR}/tests/qt/as-unprivileged-user
  $<TARGET_FILE:qt_udp_port_tests> aPrivilegedPortNeedsThePermission)
add_executable(qt_sound_port_tests tests/qt/QtSoundPortTest.cpp)
target_link_libraries(qt_sound_port_tests PRIVATE maischtakt_qt maischtakt_testing Qt6::Multimedia Qt6::Test maischtakt_warnings)
# The alarm player's library lies beside the program in the build's installation.
target_compile_definitions(qt_sound_port_tests PRIVATE MAISCHTAKT_DATA_DIR="${CMAKE_SOURCE_DIR}/data"
  MAISCHTAKT_INSTALL_DIR="${MAISCHTAKT_INSTALL_DIR}")
add_dependencies(qt_sound_port_tests maischtakt_alarm)
add_test(NAME QtSoundPort COMMAND qt_sound_port_tests)
add_test(NAME QtSoundPort.NullSink COMMAND ${CMAKE_SOURCE_DIR}/tests/qt/with-null-sink
  $<TARGET_FILE:qt_sound_port_tests>)
# Full stacks, so that only the leaks of Qt's own sample cache are passed over.
set_tests_properties(QtSoundPort QtSoundPort.NullSink PROPERTIES ENVIRONMENT
  "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/qt/qt-sample-cache.supp:fast_unwind_on_malloc=0:malloc_context_size=40")

# The HTTP client against test servers that play a Tasmota device and an
# Edimax plug on 127.0.0.1 with the real device replies.
add_executable(qt_http_port_tests tests/qt/QtHttpPortTest.cpp tests/qt/DeviceServer.cpp)
target_link_libraries(qt_http_port_tests PRIVATE maischtakt_network_parts maischtakt_testing Qt6::Test maischtakt_warnings)
target_compile_definitions(qt_http_port_tests PRIVATE
  MAISCHTAKT_DEVICE_SERVER="${CMAKE_SOURCE_DIR}/tests/support/device_server.py"
  MAISCHTAKT_SHARED_DIR="${MAISCHTAKT_SHARED_DIR}")
add_test(NAME QtHttpPort COMMAND qt_http_port_tests)

# The HTTP client, the web view's server and the machine's addresses as the
# program loads them, from the network library beside it, and without it.
add_executable(network_library_tests tests/qt/NetworkLibraryTest.cpp)
target_link_libraries(network_library_tests PRIVATE maischtakt_qt maischtakt_testing Qt6::Network Qt6::Test maischtakt_warnings)
target_compile_definitions(network_library_tests PRIVATE MAISCHTAKT_INSTALL_DIR="${MAISCHTAKT_INSTALL_DIR}"
  MAISCHTAKT_PROGRAM="$<TARGET_FILE:maischtakt>")
add_dependencies(network_library_tests maischtakt_network maischtakt)
add_test(NAME NetworkLibrary COMMAND network_library_tests)

# The program switching and reading the devices over the real HTTP client,
# and the end of the program waiting for its last requests.
add_executable(devices_over_http_tests tests/qt/DevicesOverHttpTest.cpp tests/qt/DeviceServer.cpp
  tests/qt/VirtualTimeWindow.cpp)
target_link_libraries(devices_over_http_tests PRIVATE maischtakt_chart_page maischtakt_qr_code maischtakt_network_parts maischtakt_testing Qt6::Test maischtakt_warnings)
target_compile_definitions(devices_over_http_tests PRIVATE
  MAISCHTAKT_DATA_DIR="${CMAKE_SOURCE_DIR}/data"
  MAISCHTAKT_DEVICE_SERVER="${CMAKE_SOURCE_DIR}/tests/support/device_server.py"
  MAISCHTAKT_SHARED_DIR="${MAISCHTAKT_SHARED_DIR}")
add_test(NAME DevicesOverHttp COMMAND devices_over_http_tests)
set_tests_properties(DevicesOverHttp PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
# The page "Log Auswertung" with the sample log, by mouse.
add_executable(log_page_tests tests/qt/LogPageTest.cpp tests/qt/VirtualTimeWindow.cpp)
target_include_directories(log_page_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/qt)
target_link_libraries(log_page_tests PRIVATE maischtakt_chart_page maischtakt_qr_code maischtakt_network_parts maischtakt_testing Qt6::Test maischtakt_warnings)
# The charts' library lies beside the program in the build's installation.
target_compile_definitions(log_page_tests PRIVATE
  MAISCHTAKT_DATA_DIR="${CMAKE_SOURCE_DIR}/data"
  MAISCHTAKT_INSTALL_DIR="${MAISCHTAKT_INSTALL_DIR}"
  MAISCHTAKT_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots")
add_dependencies(log_page_tests maischtakt_charts)
add_test(NAME LogPage COMMAND log_page_tests)
set_tests_properties(LogPage PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

# maischtakt-log from the command line: help, a bad log, the on-times, a PNG.
add_test(NAME MaischtaktLogTool
  COMMAND ${CMAKE_SOURCE_DIR}/tests/tools/maischtakt-log-test $<TARGET_FILE:maischtakt-log> ${CMAKE_BINARY_DIR}/tool-tests)
# The settings pages: every setting changed on its widget reaches the file,
# and nothing the file cannot hold back gets there.
add_executable(settings_pages_tests tests/qt/SettingsPagesTest.cpp tests/qt/GermanDesktopTest.cpp
  tests/qt/VirtualTimeWindow.cpp)
target_include_directories(settings_pages_tests PRIVATE tests)
target_link_libraries(settings_pages_tests PRIVATE maischtakt_chart_page maischtakt_qr_code maischtakt_network_parts maischtakt_testing Qt6::Test maischtakt_warnings)
# The QR code's library lies beside the program in the build's installation.
target_compile_definitions(settings_pages_tests PRIVATE MAISCHTAKT_DATA_DIR="${CMAKE_SOURCE_DIR}/data"
  MAISCHTAKT_INSTALL_DIR="${MAISCHTAKT_INSTALL_DIR}" MAISCHTAKT_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots")
add_dependencies(settings_pages_tests maischtakt_qrcode)
add_test(NAME SettingsPages COMMAND settings_pages_tests)
set_tests_properties(SettingsPages PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

# The version check through the Qt HTTP client against a web server on 127.0.0.1.
add_executable(version_check_http_tests tests/qt/VersionCheckOverHttpTest.cpp)
target_link_libraries(version_check_http_tests PRIVATE maischtakt_network_parts maischtakt_testing Qt6::Test maischtakt_warnings)
add_test(NAME VersionCheckOverHttp COMMAND version_check_http_tests)

# SIGTERM, SIGINT, SIGHUP and an event loop ended by others end the window's
# program through its close path, without the question.
add_executable(termination_signals_tests tests/qt/TerminationSignalsTest.cpp tests/qt/VirtualTimeWindow.cpp)
target_link_libraries(termination_signals_tests PRIVATE maischtakt_chart_page maischtakt_qr_code maischtakt_network_parts maischtakt_testing Qt6::Test maischtakt_warnings)
target_compile_definitions(termination_signals_tests PRIVATE MAISCHTAKT_DATA_DIR="${CMAKE_SOURCE_DIR}/data")
add_test(NAME TerminationSignals COMMAND termination_signals_tests)
set_tests_properties(TerminationSignals PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

# The test programs that show the window draw in the font the program loads,
# from the build's installation folder.
set_property(SOURCE tests/qt/VirtualTimeWindow.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS MAISCHTAKT_FONT_DIR="${MAISCHTAKT_INSTALL_DIR}/Fonts")
foreach(target main_window_tests termination_signals_tests kbh_page_tests devices_over_http_tests log_page_tests settings_pages_tests)
  add_dependencies(${target} maischtakt_data)
endforeach()
# A font wider than the window's, loaded from its file so that the run in it
# really is in it (fonts-dejavu-core).
find_file(MAISCHTAKT_WIDER_FONT DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu REQUIRED
  DOC "DejaVu Sans, wider than the window's font, for the test that every page still fits")
set_property(SOURCE tests/qt/WindowLayoutTest.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS MAISCHTAKT_WIDER_FONT="${MAISCHTAKT_WIDER_FONT}")

# The MQTT client on the event loop against a real mosquitto on a free port of
# 127.0.0.1, watched by mosquitto_sub; a second process holds a connection
# and is killed, for the last will.
add_executable(mqtt_will_holder tests/qt/MqttWillHolder.cpp)
target_link_libraries(mqtt_will_holder PRIVATE maischtakt_mqtt_client maischtakt_warnings)
add_executable(mosquitto_client_tests tests/qt/MosquittoClientTest.cpp tests/qt/MosquittoBroker.cpp
  tests/qt/MqttSubscriber.cpp)
target_link_libraries(mosquitto_client_tests PRIVATE maischtakt_mqtt_client Qt6::Test maischtakt_warnings)
target_compile_definitions(mosquitto_client_tests PRIVATE MAISCHTAKT_WILL_HOLDER="$<TARGET_FILE:mqtt_will_holder>")
add_dependencies(mosquitto_client_tests mqtt_will_holder)
add_test(NAME MosquittoClient COMMAND mosquitto_client_tests)
# The MQTT library as the program loads it, beside the program in the build's
# installation, against a real mosquitto; and missing from a folder.
add_executable(mqtt_client_library_tests tests/qt/MqttClientLibraryTest.cpp tests/qt/MosquittoBroker.cpp
  tests/qt/MqttSubscriber.cpp)
target_link_libraries(mqtt_client_library_tests PRIVATE maischtakt_qt Qt6::Network Qt6::Test maischtakt_warnings)
target_compile_definitions(mqtt_client_library_tests PRIVATE MAISCHTAKT_INSTALL_DIR="${MAISCHTAKT_INSTALL_DIR}")
add_dependencies(mqtt_client_library_tests maischtakt_mqtt)
add_test(NAME MqttClientLibrary COMMAND mqtt_client_library_tests)
