# One driver script on a data folder of its own, emptied first; screenshots beside it. A first line
# "#! FLAGS" gives the script's own launch flags (a platform, a window size, a seed).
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
if(SAVES)
  list(APPEND extra --saves "${SAVES}")
endif()
# LANGUAGE plays the script in that language.
if(LANGUAGE)
  list(APPEND extra --language "${LANGUAGE}")
endif()
# Seed 1 unless the script names its own.
list(FIND extra "--seed" named_seed)
if(named_seed EQUAL -1)
  list(APPEND extra --seed 1)
endif()
execute_process(COMMAND "${PROGRAM}" "${SCRIPT}" --data-dir "${RUN}/data" --shots "${RUN}/shots" ${extra}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${SCRIPT} failed")
endif()
