# scripts/format-check in a scratch repository of its own: a tree laid out as .clang-format asks passes, a
# file laid out otherwise fails and is named, and --fix lays it out so that the check passes again.
# Run with -DSOURCE=<tree> -DWORK=<scratch folder>.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/scripts" "${WORK}/src" "${WORK}/tools")
file(COPY "${SOURCE}/scripts/format-check" DESTINATION "${WORK}/scripts")
file(COPY "${SOURCE}/.clang-format" DESTINATION "${WORK}")
file(WRITE "${WORK}/src/Kept.cpp" "int Kept() { return 1; }\n")
file(WRITE "${WORK}/tools/Crooked.h" "int  Crooked( ){return 2;}\n")
execute_process(COMMAND git init -q . COMMAND_ERROR_IS_FATAL ANY WORKING_DIRECTORY "${WORK}")
execute_process(COMMAND git add -A COMMAND_ERROR_IS_FATAL ANY WORKING_DIRECTORY "${WORK}")

function(check expected_result what)
  execute_process(COMMAND "${WORK}/scripts/format-check" ${ARGN} WORKING_DIRECTORY "${WORK}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL expected_result)
    message(FATAL_ERROR "format-check ${ARGN} ${what}: exit ${result}, not ${expected_result}\n${out}${err}")
  endif()
  set(said "${out}${err}" PARENT_SCOPE)
endfunction()

check(1 "with a crooked file")
if(NOT said MATCHES "tools/Crooked.h" OR said MATCHES "Kept.cpp")
  message(FATAL_ERROR "format-check named the wrong files:\n${said}")
endif()
check(0 "laying the tree out" --fix)
check(0 "after --fix")
