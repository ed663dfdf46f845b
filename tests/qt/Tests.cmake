add_executable(maischtakt_qt_tests
  tests/qt/MainWindowTest.cpp
  tests/qt/VirtualTimeWindow.cpp
  tests/qt/WidgetEventLog.cpp
)
target_link_libraries(maischtakt_qt_tests PRIVATE maischtakt_qt Qt6::Test maischtakt_warnings)
target_compile_definitions(maischtakt_qt_tests PRIVATE
  MAISCHTAKT_DATA_DIR="${CMAKE_SOURCE_DIR}/data"
  MAISCHTAKT_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots")
add_test(NAME maischtakt_qt_tests COMMAND maischtakt_qt_tests)
set_tests_properties(maischtakt_qt_tests PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

# The credential store against a real Secret Service, and with no bus at all.
add_executable(keychain_store_tests tests/qt/KeychainStoreTest.cpp)
target_link_libraries(keychain_store_tests PRIVATE maischtakt_qt Qt6::Test maischtakt_warnings)
add_test(NAME KeychainStore.SecretService
  COMMAND ${CMAKE_SOURCE_DIR}/tests/qt/with-secret-service $<TARGET_FILE:keychain_store_tests> storesAndReadsSecrets)
add_test(NAME KeychainStore.NoBus COMMAND keychain_store_tests keptInMemoryWithoutBus)
set_tests_properties(KeychainStore.NoBus PROPERTIES
  ENVIRONMENT "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus")
