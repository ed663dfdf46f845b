# The brew as seen from outside the window: the web view and the smart home.
list(APPEND DOMAIN_SOURCES
  src/remote/WebRequest.cpp
  src/remote/WebRequestParser.cpp
  src/remote/WebResponse.cpp
  src/remote/ConstantTimeEqual.cpp
  src/remote/WrongKeyLockOut.cpp
  src/remote/JsonWriter.cpp
  src/remote/SnapshotJson.cpp
  src/remote/BrewHistory.cpp
  src/remote/WebPage.cpp
  src/remote/WebRoutes.cpp
  src/remote/WebViewServer.cpp
)
