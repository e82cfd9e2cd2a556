# Fails when the benches the program has are not the ones the build runs short (EXPECTED, a list).
execute_process(COMMAND "${PROGRAM}" --list OUTPUT_VARIABLE names RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --list failed")
endif()
string(STRIP "${names}" names)
string(REPLACE "\n" ";" names "${names}")
list(SORT names)
set(expected ${EXPECTED})
list(SORT expected)
if(NOT names STREQUAL expected)
  message(FATAL_ERROR "The benches are '${names}' but the short runs are '${expected}': name each bench in "
                      "tools/brimhold-bench/CMakeLists.txt")
endif()
