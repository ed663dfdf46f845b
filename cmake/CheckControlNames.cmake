# Fails when a form-designer name is left in the sources: a control name of
# a designer's numbering ("ComboBox26", "Button13Click", "IdUDPServer1UDPRead"),
# a designer-named control ("ebID", "btnOpen", "memMaisch", "TabSheetHilfe"), a
# handler "...TimerTimer" or a German timer name ("sendeTimer_"). Settings,
# controls, handlers, timers and fields are named after what they are.
# Run as: cmake -DSOURCE_DIR=<repo> -P CheckControlNames.cmake
set(before "(^|[^A-Za-z0-9_])")
set(after "([^A-Za-z0-9_]|$)")
set(numbered
  "[Cc]omboBox|[Ee]dit|[Bb]itBtn|[Ll]abel|[Bb]utton|[Cc]heckBox|[Tt]rackBar|[Pp]anel|[Mm]emo|[Ii]mage|[Ss]hape"
  "|[Ss]tringGrid|[Ss]crollBar|[Uu]pDown|[Gg]roupBox|[Ss]peedButton|[Rr]astTypBtn|[Pp]ageControl|[Tt]abSheet"
  "|[Cc]hart|[Ss]eries|[Pp]opupMenu|[Ff]orm|[Dd]ateTimePicker|[Ww]ebBrowser|[Rr]adioButton|[Rr]adioGroup"
  "|[Ll]istBox|[Tt]imer|IdUDPServer|IdUDPClient|IdHTTP|OpenDialog|SaveDialog")
string(JOIN "" numbered ${numbered})
set(named "ebID|ebName|btnOpen|memMaisch|[A-Za-z]*TimerTimer|TabSheet[A-Z][a-z]+|GroupBox[A-Z][a-z]+"
  "|[Pp]rozessTimer_?|[Aa]usgabeTimer_?|[Ss]endeTimer_?|SensorUeberwachung[A-Za-z]*")
string(JOIN "" named ${named})
set(pattern "${before}((${numbered})[0-9]+|(${named})${after})")

set(candidates)
foreach(folder IN ITEMS src tools bench tests)
  file(GLOB_RECURSE found "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp"
    "${SOURCE_DIR}/${folder}/*.py" "${SOURCE_DIR}/${folder}/*.cmake" "${SOURCE_DIR}/${folder}/*.txt")
  list(APPEND candidates ${found})
endforeach()
set(offenders)
foreach(file IN LISTS candidates)
  # Fixtures hold file-format bytes, not names of the code.
  if(file MATCHES "/tests/data/")
    continue()
  endif()
  file(STRINGS "${file}" hits REGEX "${pattern}")
  # A line with a semicolon comes in pieces; each name is reported once.
  set(names)
  foreach(hit IN LISTS hits)
    string(REGEX MATCHALL "${pattern}" matches "${hit}")
    foreach(match IN LISTS matches)
      string(REGEX REPLACE "^[^A-Za-z0-9_]|[^A-Za-z0-9_]$" "" name "${match}")
      list(APPEND names "${name}")
    endforeach()
  endforeach()
  if(names)
    list(REMOVE_DUPLICATES names)
    string(REPLACE ";" ", " names "${names}")
    file(RELATIVE_PATH shown "${SOURCE_DIR}" "${file}")
    list(APPEND offenders "  ${shown}: ${names}")
  endif()
endforeach()
if(offenders)
  string(REPLACE ";" "\n" text "${offenders}")
  message(FATAL_ERROR "Form-designer names in the sources:\n${text}")
endif()
message(STATUS "No form-designer name in the sources")
