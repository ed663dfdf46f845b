# The check for form-designer names on one-file trees, one per case: a line
# of code and whether the check lets it pass. The names are written with a
# "@" inside, so that this file does not hold them itself. Run as:
#   cmake -DSOURCE_DIR=<repo> -DWORK_DIR=<scratch folder> -P ControlNamesTest.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/CheckOnTree.cmake)

set(failures)
foreach(case
    "src/settings/X.h|Setting::Combo@Box26|fail"
    "src/ui/X.cpp|window_[ControlId::Bit@Btn2].enabled = true|fail"
    "tests/qt/XTest.cpp|rig.Click(\"Edit@21\")|fail"
    "tools/x/X.cpp|void Button@13Click()|fail"
    "src/devices/X.cpp|IdUDP@Server1UDPRead(bytes)|fail"
    "bench/X.cpp|form.Temperature().Scroll@Bar2Change(640)|fail"
    "src/ui/X.h|void Sende@Timer@Timer()|fail"
    "src/ui/X.h|Timer& sende@Timer_|fail"
    "src/kbh/X.cpp|window_[ControlId::eb@ID]|fail"
    "tests/support/x.py|name = \"mem@Maisch\"|fail"
    "src/qt/X.cpp|setObjectName(\"TabSheet@Hilfe\")|fail"
    "src/settings/X.h|Setting::HeaterHysteresis|pass"
    "src/ui/X.cpp|window_[ControlId::PauseButton].enabled = true|pass"
    "src/qt/X.cpp|auto* edit = new QLineEdit(parent)|pass"
    "src/qt/X.cpp|QLabel* label = NamedLabel(text, std::nullopt, this)|pass"
    "src/devices/X.cpp|void DeviceLink::OnDatagram(std::string_view bytes)|pass"
    "src/core/X.cpp|Timer& sendTick_|pass"
    "src/qt/X.cpp|RestEdit@3 and AEdit@21 are other words|pass"
    "tests/data/Setup.txt|Combo@Box26|pass"
    "README.md|Combo@Box26|pass")
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 file)
  list(GET case 1 line)
  list(GET case 2 expected)
  string(REPLACE "@" "" line "${line}")
  check_on_tree(${SOURCE_DIR}/cmake/CheckControlNames.cmake "${file}" "${line}\n" outcome)
  if(NOT outcome STREQUAL expected)
    list(APPEND failures "${file} holding \"${line}\": ${outcome}, expected ${expected}")
  endif()
endforeach()

if(failures)
  string(REPLACE ";" "\n" text "${failures}")
  message(FATAL_ERROR "The check for form-designer names judged wrongly:\n${text}")
endif()
message(STATUS "The check for form-designer names judges every case")
