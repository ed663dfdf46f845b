list(APPEND BASE_SOURCES
  src/text/NumberText.cpp
  src/text/Utf8.cpp
  src/text/Cp1252.cpp
  src/text/GeneralNumber.cpp
  src/text/AmountText.cpp
  src/text/SingleLine.cpp
  src/text/Ipv4Address.cpp
  src/text/Blanks.cpp
)
