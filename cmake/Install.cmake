# Installing as a desktop program: the program and its tools in bin/, the
# libraries of the alarm player, the charts and the KBH and BeerXML readers in
# lib/maischtakt/, the data files in share/maischtakt/, the menu entry, icons
# and AppStream data where desktops look for them. A .deb comes from `cpack -G DEB`.
include(GNUInstallDirs)

set(MAISCHTAKT_APP_ID "de.maischtakt.Maischtakt")
set(MAISCHTAKT_SHARE_SUBDIR "${CMAKE_INSTALL_DATADIR}/maischtakt")
set(MAISCHTAKT_LIB_SUBDIR "${CMAKE_INSTALL_LIBDIR}/maischtakt")

install(TARGETS maischtakt maischtakt-sim maischtakt-log maischtakt-kbh maischtakt-import kettle-emulator RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(TARGETS maischtakt_alarm maischtakt_charts maischtakt_kbh maischtakt_beerxml LIBRARY DESTINATION "${MAISCHTAKT_LIB_SUBDIR}")
# The MQTT client, loaded when MQTT is first switched on.
install(TARGETS maischtakt_mqtt LIBRARY DESTINATION "${MAISCHTAKT_LIB_SUBDIR}")
# The QR code of the page "Netzwerk" and the network library, loaded from there too.
install(TARGETS maischtakt_qrcode maischtakt_network LIBRARY DESTINATION "${MAISCHTAKT_LIB_SUBDIR}")
# The empty folders keep their marker file out; the program fills them.
install(DIRECTORY data/ DESTINATION "${MAISCHTAKT_SHARE_SUBDIR}" PATTERN ".keep" EXCLUDE)
install(FILES ${MAISCHTAKT_FONT_FILES} DESTINATION "${MAISCHTAKT_SHARE_SUBDIR}/Fonts")
install(FILES packaging/${MAISCHTAKT_APP_ID}.desktop DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES packaging/${MAISCHTAKT_APP_ID}.metainfo.xml DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES packaging/icons/${MAISCHTAKT_APP_ID}.svg
  DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
foreach(size 16 24 32 48 64 128 256)
  install(FILES packaging/icons/${MAISCHTAKT_APP_ID}-${size}.png
    DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
    RENAME ${MAISCHTAKT_APP_ID}.png)
endforeach()

set(CPACK_PACKAGE_NAME "maischtakt")
set(CPACK_PACKAGE_VENDOR "Maischtakt")
set(CPACK_PACKAGE_CONTACT "Maischtakt <maischtakt@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Controller for home brewing on one kettle")
set(CPACK_PACKAGE_DESCRIPTION "Runs a mash schedule on one kettle: it reads the kettle temperature
from a WiFi controller device or a Tasmota device, holds each rest, switches heater, stirrer,
pump and alarm, calls the brewer for manual steps and writes a brew log.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "maischtakt")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "science")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's font, which the package carries a copy of too.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
# The package carries the programs without their debugging symbols.
set(CPACK_STRIP_FILES ON)
# Passwords are kept in the desktop's secret service when one runs.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gnome-keyring")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
include(CPack)
