# Gives a new installation folder its first settings file, a copy of the
# standard settings, so the first start finds settings to read instead of
# asking to restore damaged ones. A settings file already there is the
# brewer's own and stays as it is.
#   cmake -DSETUP_DIR=<folder>/Setup -P SeedSettings.cmake
if(NOT EXISTS "${SETUP_DIR}/Setup.txt")
  file(COPY_FILE "${SETUP_DIR}/Standard_Setup.txt" "${SETUP_DIR}/Setup.txt")
endif()
