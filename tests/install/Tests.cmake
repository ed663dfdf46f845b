# The installation as a desktop sees it, and the .deb as apt sees it. Both
# run on the finished build: the installed program and its tools.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME InstalledProgram
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/install/installed_program.py ${CMAKE_BINARY_DIR})
add_test(NAME DebianPackage
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/install/debian_package.py ${CMAKE_BINARY_DIR})
# Each installs the whole build; one at a time keeps them out of each other's way.
set_tests_properties(InstalledProgram DebianPackage PROPERTIES RESOURCE_LOCK Installation)
