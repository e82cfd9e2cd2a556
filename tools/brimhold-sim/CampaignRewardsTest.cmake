# What a whole campaign earns: the quests it never claims and the achievements it never unlocks, each
# with the reason the simulated player cannot, so that a quest or achievement that falls out of reach
# (a reward that never comes, a gate that never opens) fails here. Run with -DTOOL=<brimhold-sim>.
execute_process(COMMAND "${TOOL}" campaign --seed 1 --max-trips-per-dimension 300
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "brimhold-sim campaign failed (${result}): ${err}")
endif()
if(NOT out MATCHES "dimension 10: [0-9]+ trips, [0-9]+ battles, best level 1000, boss fell")
  message(FATAL_ERROR "the campaign did not beat the tenth dimension:\n${out}")
endif()
if(NOT out MATCHES "\nend: the primal land's last guardian fell")
  message(FATAL_ERROR "the campaign did not win the primal land:\n${out}")
endif()

# Quests out of the simulated player's reach, by id:
#  17 DONT_BE_STUPID: the tavern owner's warning fails by design once the tide's lord falls;
#  26, 30, 39 (the tavern owner's and the carpenter's fetch quests): it spends or never hoards the things
#     they ask for;
#  37, 43 SPEND_BATTLE_CREDITS: it plays no quick battles;
#  47 BUILD_ADVENTURE_GUILD: it never gathers the guild's silk and gold bars;
#  49 CARPENTER_FISHING_1: it does not fish.
set(expected_quests "17 47 26 30 37 39 43 49")
# Achievements out of its reach: 15, 16, 32 (the status, transmuting and mining feats of a trip, which its
# classes rarely perform), 27 (it never liquidates), 29 (mastery 50), 31 (castle floor 10,000: its castle
# ends at 1,000).
set(expected_achievements "15 16 27 29 31 32")

string(REGEX MATCH "quests never claimed: ([0-9 ]*)" line "${out}")
string(STRIP "${CMAKE_MATCH_1}" quests)
string(REGEX MATCH "achievements never earned: ([0-9 ]*)" line "${out}")
string(STRIP "${CMAKE_MATCH_1}" achievements)
if(NOT quests STREQUAL expected_quests)
  message(FATAL_ERROR "quests never claimed are now '${quests}', not '${expected_quests}':\n${out}")
endif()
if(NOT achievements STREQUAL expected_achievements)
  message(FATAL_ERROR "achievements never earned are now '${achievements}', not '${expected_achievements}':\n${out}")
endif()
