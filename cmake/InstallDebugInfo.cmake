# The install step of the component `debug`: the program's debug information, copied out of the built
# program into lib/debug/.build-id/<first two digits>/<the rest>.debug under the prefix, which is where a
# debugger looks for the information of a stripped program with that build id. BRIMHOLD_PROGRAM names the
# built program.
find_program(objcopy NAMES objcopy)
find_program(readelf NAMES readelf)
if(NOT objcopy OR NOT readelf)
  message(FATAL_ERROR "Keeping the debug information needs objcopy and readelf (binutils)")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C "${readelf}" -n "${BRIMHOLD_PROGRAM}"
                OUTPUT_VARIABLE notes RESULT_VARIABLE read)
if(NOT read EQUAL 0 OR NOT notes MATCHES "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)")
  message(FATAL_ERROR "${BRIMHOLD_PROGRAM} has no build id to file its debug information under")
endif()
set(folder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/lib/debug/.build-id/${CMAKE_MATCH_1}")
set(file "${folder}/${CMAKE_MATCH_2}.debug")
message(STATUS "Installing: ${file}")
file(MAKE_DIRECTORY "${folder}")
execute_process(COMMAND "${objcopy}" --only-keep-debug "${BRIMHOLD_PROGRAM}" "${file}" RESULT_VARIABLE copied)
if(NOT copied EQUAL 0)
  message(FATAL_ERROR "objcopy could not copy the debug information of ${BRIMHOLD_PROGRAM}")
endif()
