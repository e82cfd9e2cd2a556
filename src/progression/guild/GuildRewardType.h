#pragma once
// What a guild reward gives and how it is earned. The shop's themed rows name the reward type that
// unlocks them, so the enumeration stands apart from the reward table.

#include "base/EnumNames.h"

namespace brim {

BRIM_ENUM(GuildChallengeType, int, MAIN_DUNGEON_LEVEL = 0)

BRIM_ENUM(GuildRewardType, int, RECIPE = 0, PLATING_LIMIT_INCREASE = 1, RESOURCE_LIMIT_INCREASE = 2,
          NECTAR_SCRIPT_LIMIT_INCREASE = 3, DISMANTLE_CRYSTAL_REFUND = 4, STRUCTURE_THEME = 5, TOWN_THEME = 6,
          CHARACTER_COSMETIC = 7, ARENA_TIMER_REMOVAL = 8, TAVERN_THEME = 9)

}  // namespace brim
