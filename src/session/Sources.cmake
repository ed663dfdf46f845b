list(APPEND DOMAIN_SOURCES
  src/session/BrewSession.cpp
)
