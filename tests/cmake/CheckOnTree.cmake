# Runs a source check (a script taking -DSOURCE_DIR) on a tree of one file,
# WORK_DIR/tree/<file> holding <text>, and sets <outcome> to pass or fail.
function(check_on_tree check file text outcome)
  set(tree "${WORK_DIR}/tree")
  file(REMOVE_RECURSE "${tree}")
  file(WRITE "${tree}/${file}" "${text}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -P ${check}
                  RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
  file(REMOVE_RECURSE "${tree}")
  if(result EQUAL 0)
    set(${outcome} pass PARENT_SCOPE)
  else()
    set(${outcome} fail PARENT_SCOPE)
  endif()
endfunction()
