#pragma once
// The achievements, numbered from 1. Saves and the platform services know them by number: never renumber.

#include "base/EnumNames.h"

namespace brim {

BRIM_ENUM(AchievementId, int, SEE_INTRO = 1, GET_AMBUSHED = 2, FIND_HEALING_FAIRY = 3, COMPETE_IN_ARENA_1 = 4,
          SLAY_ENEMIES_1 = 5, SLAY_ENEMIES_2 = 6, SLAY_ENEMIES_3 = 7, COMPLETE_D1 = 8, COMPLETE_D4 = 9,
          COMPLETE_D6 = 10, COMPLETE_D8 = 11, COMPLETE_D10 = 12, FIND_RARE = 13, COMPLETE_BESTIARY_1 = 14,
          INFLICT_STATUSES = 15, TRANSMUTE_TO_GOLD = 16, RESIST_STATUSES_1 = 17, NECTAR_JUNKIE_SPECIAL = 18,
          COMPLETE_FETCH_QUEST = 19, COMPLETE_QUESTS_1 = 20, COMPLETE_QUESTS_2 = 21, FAIL_A_QUEST = 22,
          USE_NECTAR_SCRIPT = 23, DECORATE_TAVERN = 24, CRAFT_ITEMS_1 = 25, CRAFT_ITEMS_2 = 26, BIG_LIQUIDATE = 27,
          MASTERY_1 = 28, MASTERY_2 = 29, DEFEAT_JANITOR = 30, COMPLETE_LEVELS_1 = 31, MINER_SPECIAL = 32)

}  // namespace brim
