# One driver script on a data folder of its own, emptied first; screenshots beside it.
file(REMOVE_RECURSE "${RUN}")
file(MAKE_DIRECTORY "${RUN}/data")
execute_process(COMMAND "${PROGRAM}" "${SCRIPT}" --data-dir "${RUN}/data" --shots "${RUN}/shots" --seed 1
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${SCRIPT} failed")
endif()
