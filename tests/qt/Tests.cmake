add_executable(maischtakt_qt_tests
  tests/qt/MainWindowTest.cpp
)
target_link_libraries(maischtakt_qt_tests PRIVATE maischtakt_qt Qt6::Test maischtakt_warnings)
target_compile_definitions(maischtakt_qt_tests PRIVATE
  MAISCHTAKT_DATA_DIR="${CMAKE_SOURCE_DIR}/data"
  MAISCHTAKT_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots")
add_test(NAME maischtakt_qt_tests COMMAND maischtakt_qt_tests)
set_tests_properties(maischtakt_qt_tests PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
