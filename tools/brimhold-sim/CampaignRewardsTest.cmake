# What whole campaigns earn: every quest and achievement of the game must be earned on one of the seeds
# played here, save those the list below names with the reason the simulated player cannot; and none of
# those may be earned, so that the list stays true. A quest or achievement that falls out of reach (a
# reward that never comes, a gate that never opens, a rule that stops counting) fails here, with the
# campaigns' own account of what they left open. Run with -DTOOL=<brimhold-sim>.

# Quest 17 DONT_BE_STUPID cannot be earned: its two tasks count nothing, and the story takes it back,
# failed, when the tide's lord falls.
set(out_of_reach_quests 17)
# Every achievement is within its reach.
set(out_of_reach_achievements "")

set(claimed "")
set(earned "")
set(accounts "")
foreach(seed 4 9)
  execute_process(COMMAND "${TOOL}" campaign --seed ${seed} --max-trips-per-dimension 300 --verbose
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "seed ${seed}: brimhold-sim campaign failed (${result}): ${err}")
  endif()
  if(NOT out MATCHES "\nend: the primal land's last guardian fell")
    message(FATAL_ERROR "seed ${seed}: the campaign did not win the primal land:\n${out}")
  endif()
  # The story takes the tavern owner's warning back once the tide's lord has fallen.
  if(NOT out MATCHES "\nquests failed: 17\n")
    message(FATAL_ERROR "seed ${seed}: quest 17 was not failed by the story:\n${out}")
  endif()
  string(REGEX MATCH "\nquests claimed: ([0-9 ]*)" line "${out}")
  string(REPLACE " " ";" ids "${CMAKE_MATCH_1}")
  list(APPEND claimed ${ids})
  string(REGEX MATCH "\nachievements earned: ([0-9 ]*)" line "${out}")
  string(REPLACE " " ";" ids "${CMAKE_MATCH_1}")
  list(APPEND earned ${ids})
  # What each campaign left open, and how far it got, for the message of a failure.
  string(REGEX MATCHALL "quest [0-9]+ left open[^\n]*" open "${out}")
  string(REGEX MATCH "after the win: [^\n]*" after "${out}")
  string(REPLACE ";" "\n  " open "${open}")
  string(APPEND accounts "seed ${seed}, ${after}:\n  ${open}\n")
endforeach()

set(missing "")
set(unexpected "")
foreach(id RANGE 1 49)
  if(id EQUAL 11)
    continue()  # there is no quest 11
  endif()
  list(FIND claimed ${id} at)
  list(FIND out_of_reach_quests ${id} excused)
  if(at EQUAL -1 AND excused EQUAL -1)
    list(APPEND missing "quest ${id}")
  elseif(NOT at EQUAL -1 AND NOT excused EQUAL -1)
    list(APPEND unexpected "quest ${id}")
  endif()
endforeach()
foreach(id RANGE 1 32)
  list(FIND earned ${id} at)
  list(FIND out_of_reach_achievements ${id} excused)
  if(at EQUAL -1 AND excused EQUAL -1)
    list(APPEND missing "achievement ${id}")
  elseif(NOT at EQUAL -1 AND NOT excused EQUAL -1)
    list(APPEND unexpected "achievement ${id}")
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "never earned on the seeds played: ${missing}\n${accounts}")
endif()
if(unexpected)
  message(FATAL_ERROR "earned after all, so no longer out of reach: ${unexpected}\n${accounts}")
endif()
