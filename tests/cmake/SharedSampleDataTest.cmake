# Where the tests find the shared sample data, on folders laid out for each
# case. Run as: cmake -DSOURCE_DIR=<repo> -DWORK_DIR=<empty scratch folder> -P SharedSampleDataTest.cmake
cmake_minimum_required(VERSION 3.25)
include("${SOURCE_DIR}/cmake/SharedSampleData.cmake")

file(REMOVE_RECURSE "${WORK_DIR}")
# with/repo has a complete ../shared beside it, bare/repo nothing, half/repo a
# ../shared without devices/; elsewhere/data is complete, elsewhere/kbh-only not.
foreach(folder with/repo with/shared/kbh with/shared/devices bare/repo half/repo half/shared/kbh
               elsewhere/data/kbh elsewhere/data/devices elsewhere/kbh-only/kbh)
  file(MAKE_DIRECTORY "${WORK_DIR}/${folder}")
endforeach()

set(failures)
# Each case: repository; folder given; folder expected ("-" for none); a text
# the reason for none must contain.
foreach(case
    "with/repo;;with/shared;"
    "bare/repo;;-;bare/shared (beside the repository"
    "half/repo;;-;half/shared (beside the repository"
    "with/repo;elsewhere/data;elsewhere/data;"
    "bare/repo;elsewhere/data;elsewhere/data;"
    "with/repo;elsewhere/kbh-only;-;MAISCHTAKT_SHARED_DIR=${WORK_DIR}/elsewhere/kbh-only holds no")
  list(GET case 0 repo)
  list(GET case 1 given)
  list(GET case 2 expected)
  list(GET case 3 reason)
  if(given)
    set(given "${WORK_DIR}/${given}")
  endif()
  maischtakt_shared_sample_data(found "${WORK_DIR}/${repo}" "${given}")
  if(expected STREQUAL "-")
    string(FIND "${found_MISSING}" "${reason}" at)
    if(found OR at EQUAL -1)
      list(APPEND failures "${repo} given '${given}': found '${found}', reason '${found_MISSING}'")
    endif()
  elseif(NOT found STREQUAL "${WORK_DIR}/${expected}")
    list(APPEND failures "${repo} given '${given}': found '${found}', expected ${WORK_DIR}/${expected}")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK_DIR}")

if(failures)
  string(REPLACE ";" "\n" text "${failures}")
  message(FATAL_ERROR "Shared sample data looked up wrongly:\n${text}")
endif()
message(STATUS "Shared sample data found where given or beside the repository, else none")
