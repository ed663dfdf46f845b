list(APPEND BASE_SOURCES
  src/text/NumberText.cpp
  src/text/Cp1252.cpp
  src/text/GeneralNumber.cpp
  src/text/Ipv4Address.cpp
  src/text/Blanks.cpp
  src/text/ReplaceAll.cpp
)
