# The real program ended by SIGTERM, SIGINT and SIGHUP during a brew, with
# test servers for its Tasmota relays and Edimax plugs on 127.0.0.1.
add_test(NAME EndedFromOutside
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/app/ended_from_outside.py $<TARGET_FILE:maischtakt>
    ${CMAKE_SOURCE_DIR}/tests/support/device_server.py ${MAISCHTAKT_SHARED_DIR})
