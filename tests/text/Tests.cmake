list(APPEND CORE_TEST_SOURCES
  tests/text/NumberTextTest.cpp
  tests/text/Cp1252Test.cpp
  tests/text/GeneralNumberTest.cpp
  tests/text/Ipv4AddressTest.cpp
)
