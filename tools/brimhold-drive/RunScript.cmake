# One driver script on a data folder of its own, emptied first; screenshots beside it. A first line
# "#! FLAGS" gives the script's own launch flags (a platform, a window size).
file(REMOVE_RECURSE "${RUN}")
file(MAKE_DIRECTORY "${RUN}/data")
file(STRINGS "${SCRIPT}" flag_lines REGEX "^#!")
set(extra "")
foreach(line IN LISTS flag_lines)
  string(REGEX REPLACE "^#! *" "" line "${line}")
  # "@RUN@" names this run's own folder, for what a script keeps beside its data (a server's folder).
  string(REPLACE "@RUN@" "${RUN}" line "${line}")
  separate_arguments(words UNIX_COMMAND "${line}")
  list(APPEND extra ${words})
endforeach()
# LANGUAGE plays the script in that language.
if(LANGUAGE)
  list(APPEND extra --language "${LANGUAGE}")
endif()
execute_process(COMMAND "${PROGRAM}" "${SCRIPT}" --data-dir "${RUN}/data" --shots "${RUN}/shots" --seed 1 ${extra}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${SCRIPT} failed")
endif()
