# The layering check on small source trees, one per case: a single file that
# includes a header of another folder. Run as:
#   cmake -DSOURCE_DIR=<repo> -DWORK_DIR=<scratch folder> -P IncludeLayersTest.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/CheckOnTree.cmake)

set(failures)
# Each case: the including file below src/; the header it includes; whether
# the check lets it pass.
foreach(case
    "regulation/Heater.cpp;core/BrewState.h;pass"
    "core/Estimate.h;regulation/Rates.h;fail"
    "core/RunControl.cpp;brewlog/BrewLogFile.h;pass"
    "brewlog/Writer.cpp;core/BrewState.h;fail"
    "brewlog/Page.cpp;settings/SettingsModel.h;pass"
    "settings/Model.cpp;brewlog/LogTable.h;fail"
    "devices/Link.cpp;regulation/Heater.h;pass"
    "devices/Link.cpp;kbh/KbhImport.h;fail"
    "kbh/Import.cpp;devices/DeviceLink.h;fail"
    "core/RunControl.cpp;ui/MainForm.h;fail"
    "platform/Timer.cpp;window/ControlId.h;fail"
    "window/WindowState.h;platform/MessageLog.h;pass"
    "settings/Model.cpp;window/ControlId.h;fail"
    "core/RunControl.cpp;window/WindowState.h;fail"
    "ui/RunControlView.cpp;window/WindowState.h;pass"
    "ui/MainForm.h;kbh/KbhImport.h;pass"
    "gadgets/Knob.cpp;core/BrewState.h;fail")
  list(GET case 0 file)
  list(GET case 1 header)
  list(GET case 2 expected)
  check_on_tree(${SOURCE_DIR}/cmake/CheckLayering.cmake "src/${file}" "#include \"${header}\"\n" outcome)
  if(NOT outcome STREQUAL expected)
    list(APPEND failures "${file} including ${header}: ${outcome}, expected ${expected}")
  endif()
endforeach()

if(failures)
  string(REPLACE ";" "\n" text "${failures}")
  message(FATAL_ERROR "The layering check judged wrongly:\n${text}")
endif()
message(STATUS "The layering check judges every case")
