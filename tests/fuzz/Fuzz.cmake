# libFuzzer harnesses for every parser of outside bytes. They exist in the
# clang sanitizer build only (-DMAISCHTAKT_FUZZ=ON), where the whole program
# is compiled with coverage for the fuzzer. The test run gives each harness
# a short fixed number of inputs from its seeds; scripts/fuzz runs them for
# as long as asked.
set(MAISCHTAKT_FUZZ_SEEDS "${CMAKE_BINARY_DIR}/fuzz/seeds")
set(MAISCHTAKT_FUZZ_CORPUS "${CMAKE_BINARY_DIR}/fuzz/corpus")

# A harness, its seed files (copied into one seed folder) and its test with
# RUNS inputs: a few seconds each, as many as the harness gets through.
function(maischtakt_fuzz_harness name)
  cmake_parse_arguments(PARSE_ARGV 1 FUZZ "" "RUNS" "SOURCES;SEEDS;LIBRARIES")
  add_executable(fuzz_${name} ${FUZZ_SOURCES})
  target_include_directories(fuzz_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tests/fuzz)
  target_link_libraries(fuzz_${name} PRIVATE ${FUZZ_LIBRARIES} maischtakt_warnings)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  set(seeds "${MAISCHTAKT_FUZZ_SEEDS}/${name}")
  file(MAKE_DIRECTORY "${seeds}" "${MAISCHTAKT_FUZZ_CORPUS}/${name}")
  foreach(seed IN LISTS FUZZ_SEEDS)
    if(IS_DIRECTORY "${seed}")
      file(GLOB files "${seed}/*")
      file(COPY ${files} DESTINATION "${seeds}")
    else()
      file(COPY "${seed}" DESTINATION "${seeds}")
    endif()
  endforeach()
  add_test(NAME fuzz.${name}
    COMMAND fuzz_${name} -runs=${FUZZ_RUNS} -seed=1 -max_len=65536
      "${MAISCHTAKT_FUZZ_CORPUS}/${name}" "${seeds}")
endfunction()

maischtakt_fuzz_harness(inbound_datagram RUNS 20000
  SOURCES tests/fuzz/FuzzInboundDatagram.cpp
  SEEDS ${CMAKE_SOURCE_DIR}/tests/fuzz/seeds/datagram
  LIBRARIES maischtakt_sim)
maischtakt_fuzz_harness(settings_file RUNS 4000
  SOURCES tests/fuzz/FuzzSettingsFile.cpp
  SEEDS ${CMAKE_SOURCE_DIR}/data/Setup ${CMAKE_SOURCE_DIR}/tests/data/settings
  LIBRARIES maischtakt_sim)
maischtakt_fuzz_harness(recipe_file RUNS 2000
  SOURCES tests/fuzz/FuzzRecipeFile.cpp
  SEEDS ${CMAKE_SOURCE_DIR}/data/Rezepte ${CMAKE_SOURCE_DIR}/data/settings ${CMAKE_SOURCE_DIR}/tests/data/regulation
  LIBRARIES maischtakt_sim)
maischtakt_fuzz_harness(device_replies RUNS 3000
  SOURCES tests/fuzz/FuzzDeviceReplies.cpp
  SEEDS ${MAISCHTAKT_SHARED_DIR}/devices/tasmota ${MAISCHTAKT_SHARED_DIR}/devices/edimax
  LIBRARIES maischtakt_sim)
maischtakt_fuzz_harness(kbh_database RUNS 400
  SOURCES tests/fuzz/FuzzKbhDatabase.cpp
  SEEDS ${MAISCHTAKT_SHARED_DIR}/kbh
  LIBRARIES maischtakt_sim)
maischtakt_fuzz_harness(kbh_values RUNS 150
  SOURCES tests/fuzz/FuzzKbhValues.cpp
  SEEDS ${CMAKE_SOURCE_DIR}/tests/fuzz/seeds/kbh_values
  LIBRARIES maischtakt_sim SQLite::SQLite3)
target_compile_definitions(fuzz_kbh_values PRIVATE MAISCHTAKT_SHARED_DIR="${MAISCHTAKT_SHARED_DIR}")
maischtakt_fuzz_harness(kbh_state RUNS 4000
  SOURCES tests/fuzz/FuzzKbhImportState.cpp
  SEEDS ${CMAKE_SOURCE_DIR}/tests/fuzz/seeds/kbh_state
  LIBRARIES maischtakt_sim)
maischtakt_fuzz_harness(brew_log RUNS 10000
  SOURCES tests/fuzz/FuzzBrewLog.cpp
  SEEDS ${CMAKE_SOURCE_DIR}/tests/fuzz/seeds/brew_log
  LIBRARIES maischtakt_sim)
maischtakt_fuzz_harness(brew_state RUNS 4000
  SOURCES tests/fuzz/FuzzBrewState.cpp
  SEEDS ${CMAKE_SOURCE_DIR}/tests/fuzz/seeds/brew_state
  LIBRARIES maischtakt_sim)
maischtakt_fuzz_harness(guard_pipe RUNS 20000
  SOURCES tests/fuzz/FuzzGuardPipe.cpp
  SEEDS ${CMAKE_SOURCE_DIR}/tests/fuzz/seeds/guard_pipe
  LIBRARIES maischtakt_sim)
maischtakt_fuzz_harness(beerxml RUNS 20000
  SOURCES tests/fuzz/FuzzBeerXml.cpp
  SEEDS ${MAISCHTAKT_SHARED_DIR}/recipes/beerxml-two-recipes.xml ${CMAKE_SOURCE_DIR}/tests/data/recipes
  LIBRARIES maischtakt_sim)
maischtakt_fuzz_harness(beerjson RUNS 20000
  SOURCES tests/fuzz/FuzzBeerJson.cpp
  SEEDS ${MAISCHTAKT_SHARED_DIR}/recipes/beerjson-pale-ale.json ${CMAKE_SOURCE_DIR}/tests/fuzz/seeds/beerjson
  LIBRARIES maischtakt_domain)
maischtakt_fuzz_harness(recipe_database_json RUNS 20000
  SOURCES tests/fuzz/FuzzRecipeDatabaseJson.cpp
  SEEDS ${MAISCHTAKT_SHARED_DIR}/recipes/mmum-weizen.json ${MAISCHTAKT_SHARED_DIR}/recipes/mmum-dekoktion.json
  LIBRARIES maischtakt_domain)
