# The brew as seen from outside the window: the web view and the smart home.
list(APPEND DOMAIN_SOURCES
  src/remote/HttpRequest.cpp
  src/remote/HttpRequestParser.cpp
  src/remote/HttpResponse.cpp
  src/remote/ConstantTimeEqual.cpp
  src/remote/WrongKeyLockOut.cpp
  src/remote/JsonWriter.cpp
  src/remote/SnapshotJson.cpp
  src/remote/WebPage.cpp
  src/remote/WebRoutes.cpp
  src/remote/WebViewServer.cpp
)
