# Read by ctest once the bake tests are listed. Every piece of music is baked in one case, the longest
# of the unit tests: it starts among the first, so that a run does not wait on it at its end.
if("Music.EveryPieceLoopsWithoutAGapOrAClick" IN_LIST tests_bake_TESTS)
  set_tests_properties("Music.EveryPieceLoopsWithoutAGapOrAClick" PROPERTIES COST 60)
endif()
