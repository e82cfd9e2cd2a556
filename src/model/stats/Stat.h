#pragma once
// The stat keys: every numeric attribute of a character, an item or a bonus is one of these texts.
// Each constant's value is its name in lower case. Declaration order matters: it is the order of the
// table of valid keys.

#include <array>
#include <string_view>

namespace brim::Stat {

inline constexpr std::string_view HP = "hp";
inline constexpr std::string_view MAX_HP = "max_hp";
inline constexpr std::string_view ATK = "atk";
inline constexpr std::string_view MP = "mp";
inline constexpr std::string_view MAX_MP = "max_mp";
inline constexpr std::string_view SPD = "spd";
inline constexpr std::string_view CRIT_CHANCE = "crit_chance";
inline constexpr std::string_view CRIT_BONUS = "crit_bonus";
inline constexpr std::string_view ORE_BUST = "ore_bust";
inline constexpr std::string_view ORE_FIND = "ore_find";
inline constexpr std::string_view HP_REGEN = "hp_regen";
inline constexpr std::string_view MP_REGEN = "mp_regen";
inline constexpr std::string_view GOLD_FIND = "gold_find";
inline constexpr std::string_view ITEM_FIND = "item_find";
inline constexpr std::string_view ESSENCE_FIND = "essence_find";
inline constexpr std::string_view MAGIC_BOOST = "magic_boost";
inline constexpr std::string_view PHYS_BOOST = "phys_boost";
inline constexpr std::string_view EVADE = "evade";
inline constexpr std::string_view DMG_REDUCTION = "dmg_reduction";
inline constexpr std::string_view DMG_REFLECTION = "dmg_reflection";
inline constexpr std::string_view STATUS_RESIST = "status_resist";
inline constexpr std::string_view CHANCE_TO_PSN = "chance_to_psn";
inline constexpr std::string_view CHANCE_TO_BURN = "chance_to_burn";
inline constexpr std::string_view CHANCE_TO_STUN = "chance_to_stun";
inline constexpr std::string_view CHANCE_TO_FREEZE = "chance_to_freeze";
inline constexpr std::string_view CHANCE_TO_SLEEP = "chance_to_sleep";
inline constexpr std::string_view CHANCE_FOR_FOOD = "chance_for_food";
inline constexpr std::string_view CHANCE_FOR_DUNGEON_KEYS = "chance_for_dungeon_keys";
inline constexpr std::string_view MASTERY_XP_BOOST = "mastery_xp_boost";
inline constexpr std::string_view ATK_BOOST = "atk_boost";
inline constexpr std::string_view MP_BOOST = "mp_boost";
inline constexpr std::string_view HP_BOOST = "hp_boost";
inline constexpr std::string_view GOLD_MULTIPLIER = "gold_multiplier";
inline constexpr std::string_view ALL_STAT_BOOST = "all_stat_boost";
inline constexpr std::string_view WITHERING = "withering";
inline constexpr std::string_view ESSENCE_MULTIPLIER = "essence_multiplier";
inline constexpr std::string_view BATTLE_CREDITS_PER_BOSS = "battle_credits_per_boss";
inline constexpr std::string_view ENEMY_STAT_MULTIPLIER = "enemy_stat_multiplier";

// Every key, in declaration order.
inline constexpr std::array<std::string_view, 38> ALL = {
    HP,          MAX_HP,          ATK,           MP,
    MAX_MP,      SPD,             CRIT_CHANCE,   CRIT_BONUS,
    ORE_BUST,    ORE_FIND,        HP_REGEN,      MP_REGEN,
    GOLD_FIND,   ITEM_FIND,       ESSENCE_FIND,  MAGIC_BOOST,
    PHYS_BOOST,  EVADE,           DMG_REDUCTION, DMG_REFLECTION,
    STATUS_RESIST, CHANCE_TO_PSN, CHANCE_TO_BURN, CHANCE_TO_STUN,
    CHANCE_TO_FREEZE, CHANCE_TO_SLEEP, CHANCE_FOR_FOOD, CHANCE_FOR_DUNGEON_KEYS,
    MASTERY_XP_BOOST, ATK_BOOST,  MP_BOOST,      HP_BOOST,
    GOLD_MULTIPLIER, ALL_STAT_BOOST, WITHERING,  ESSENCE_MULTIPLIER,
    BATTLE_CREDITS_PER_BOSS, ENEMY_STAT_MULTIPLIER,
};

}  // namespace brim::Stat
