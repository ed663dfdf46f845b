# The real program ended by SIGTERM, SIGINT and SIGHUP during a brew, with
# test servers for its Tasmota relays and Edimax plugs on 127.0.0.1.
add_test(NAME EndedFromOutside
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/app/ended_from_outside.py $<TARGET_FILE:maischtakt>
    ${CMAKE_SOURCE_DIR}/tests/support/device_server.py ${MAISCHTAKT_SHARED_DIR})

# The guard process of the real program during a brew: the program killed,
# hung and closed, and the guard killed. Each case on its own, so that the
# hang, which takes the guard's 15 s to see, runs beside the others.
foreach(case IN ITEMS killed hung closed guard)
  add_test(NAME GuardProcess.${case}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/app/guard_process.py ${case} $<TARGET_FILE:maischtakt>
      ${CMAKE_SOURCE_DIR}/tests/support/device_server.py ${MAISCHTAKT_SHARED_DIR})
endforeach()

# The web view of the real program on a free 127.0.0.1 port: every status,
# the key rules, the lock-out and the control with and without its setting.
add_test(NAME WebView
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/app/web_view.py $<TARGET_FILE:maischtakt>)

# The web view in Debian's chromium, headless, through its DevTools protocol:
# loaded with the key, live within 1.5 s, the brewer call shown and answered.
# Screenshots at phone and desktop size go into build/screenshots.
add_test(NAME WebViewInBrowser
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/app/web_view_browser.py $<TARGET_FILE:maischtakt>
    ${CMAKE_BINARY_DIR}/screenshots)

# The real program with MQTT against a real mosquitto, watched by
# mosquitto_sub: discovery, the device's temperature, the brewer call and
# the OK on the command topic with and without the setting, the broker
# restarted, the program killed and ended.
add_test(NAME MqttBroker
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/app/mqtt_broker.py $<TARGET_FILE:maischtakt>)
