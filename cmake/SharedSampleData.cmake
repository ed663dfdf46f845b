# The tests read real sample data (KBH databases in kbh/, device replies in
# devices/) that lies beside the repository, never in it.

# maischtakt_shared_sample_data(<out> <source-dir> <given>)
# Sets <out> to the folder of the sample data: <given> when it is set, else
# ../shared beside <source-dir> when that is there. When neither holds both
# kbh/ and devices/, <out> is empty and <out>_MISSING says what was looked at.
function(maischtakt_shared_sample_data out sourceDir given)
  if(given)
    set(candidate "${given}")
    set(origin "MAISCHTAKT_SHARED_DIR=${given}")
  else()
    get_filename_component(candidate "${sourceDir}/../shared" ABSOLUTE)
    set(origin "${candidate} (beside the repository; MAISCHTAKT_SHARED_DIR is not set)")
  endif()
  if(IS_DIRECTORY "${candidate}/kbh" AND IS_DIRECTORY "${candidate}/devices")
    set(${out} "${candidate}" PARENT_SCOPE)
    set(${out}_MISSING "" PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
    set(${out}_MISSING "${origin} holds no kbh/ and devices/" PARENT_SCOPE)
  endif()
endfunction()
