list(APPEND CORE_TEST_SOURCES
  tests/kbh/KbhRealDatabaseTest.cpp
  tests/kbh/KbhBrowserTest.cpp
  tests/kbh/KbhImportTest.cpp
  tests/kbh/KbhImportStateTest.cpp
)
