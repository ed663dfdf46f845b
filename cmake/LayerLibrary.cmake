# One static library per layer of the code. A layer's sources see the headers
# of its own folders and, through the layers it links, those of the layers
# below; a header of a layer above is not found, so an include that points up
# does not compile. Each layer's include path is a folder "src" of the build
# tree that holds links to that layer's source folders only; its name keeps
# the headers' paths reading as in the sources, which clang-tidy's header
# filter matches.
#   maischtakt_layer_library(<target> FOLDERS <folder>... SOURCES <file>... LINKS <library>...)
function(maischtakt_layer_library target)
  cmake_parse_arguments(PARSE_ARGV 1 LAYER "" "" "FOLDERS;SOURCES;LINKS")
  set(root "${CMAKE_BINARY_DIR}/layers/${target}/src")
  file(MAKE_DIRECTORY "${root}")
  foreach(folder IN LISTS LAYER_FOLDERS)
    file(CREATE_LINK "${CMAKE_SOURCE_DIR}/src/${folder}" "${root}/${folder}" SYMBOLIC RESULT failure)
    if(failure)
      message(FATAL_ERROR "Cannot link ${root}/${folder} to src/${folder}: ${failure}")
    endif()
  endforeach()
  add_library(${target} STATIC ${LAYER_SOURCES})
  target_include_directories(${target} PUBLIC "${root}")
  target_link_libraries(${target} PUBLIC ${LAYER_LINKS} PRIVATE maischtakt_warnings)
endfunction()
