# Read by ctest once the bake tests are listed. Every piece of music is baked in one case, the longest
# of the unit tests: it starts among the first, so that a run does not wait on it at its end. (ctest reads
# this file under no policies, so the list is searched with list(FIND), which needs none.)
list(FIND tests_bake_TESTS "Music.EveryPieceLoopsWithoutAGapOrAClick" music)
if(NOT music EQUAL -1)
  set_tests_properties("Music.EveryPieceLoopsWithoutAGapOrAClick" PROPERTIES COST 60)
endif()
