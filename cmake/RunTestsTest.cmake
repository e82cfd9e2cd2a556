# ./run-tests in a copy of its own, beside stand-ins for the dependency, tier and layout checks and, first on the
# path, for cmake and ctest, which write down the words they were called with. --release picks the release
# preset wherever it stands, and ctest receives every other word unchanged and in order, blanks and all.
# Run with -DSOURCE=<tree> -DWORK=<scratch folder>.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/scripts" "${WORK}/bin")
file(COPY "${SOURCE}/run-tests" DESTINATION "${WORK}")
foreach(check ensure-deps tier-check format-check)
  file(WRITE "${WORK}/scripts/${check}" "#!/bin/sh\nexit 0\n")
endforeach()
foreach(tool cmake ctest)
  # Each call is one line: the tool's name, then every word in brackets.
  file(WRITE "${WORK}/bin/${tool}" "#!/bin/sh\nprintf '${tool}' >> \"${WORK}/calls\"\nprintf '[%s]' \"$@\" >> \"${WORK}/calls\"\necho >> \"${WORK}/calls\"\necho 'tests passed'\n")
endforeach()
file(CHMOD "${WORK}/scripts/ensure-deps" "${WORK}/scripts/tier-check" "${WORK}/scripts/format-check"
     "${WORK}/bin/cmake" "${WORK}/bin/ctest"
     PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# The words given, the preset expected, and what ctest must receive after the script's own words.
set(cases
    "-R|a b|--release|-j|2" release "[-R][a b][-j][2]"
    "--release|-R|core" release "[-R][core]"
    "-L|fast|--release" release "[-L][fast]"
    "-R|core" asan "[-R][core]"
    "--release" release ""
    "" asan "")
list(LENGTH cases count)
math(EXPR last "${count} - 1")
foreach(at RANGE 0 ${last} 3)
  math(EXPR at_preset "${at} + 1")
  math(EXPR at_passed "${at} + 2")
  list(GET cases ${at} given)
  list(GET cases ${at_preset} preset)
  list(GET cases ${at_passed} passed)
  string(REPLACE "|" ";" words "${given}")
  file(REMOVE "${WORK}/calls")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env "PATH=${WORK}/bin:$ENV{PATH}" --unset=CI
                          "${WORK}/run-tests" ${words}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "./run-tests ${given} failed (${result}):\n${out}${err}")
  endif()
  file(STRINGS "${WORK}/calls" calls)
  string(REGEX REPLACE "[][]" "\\\\\\0" passed_pattern "${passed}")
  list(GET calls 0 first)
  list(GET calls 1 second)
  list(GET calls 2 third)
  list(LENGTH calls made)
  if(NOT made EQUAL 3 OR NOT first STREQUAL "cmake[--preset][${preset}]"
     OR NOT second STREQUAL "cmake[--build][--preset][${preset}][--][--quiet]"
     OR NOT third MATCHES "^ctest\\[--preset\\]\\[${preset}\\]\\[-j\\]\\[[0-9]+\\]\\[--output-on-failure\\]${passed_pattern}$")
    message(FATAL_ERROR "./run-tests ${given} called:\n${calls}\nexpected the ${preset} preset and ctest ending in '${passed}'")
  endif()
endforeach()
