#pragma once
// The stat keys: every numeric attribute of a character, an item or a bonus is one of these texts.
// Each constant's text is its name in lower case. Declaration order matters: it is the order of the
// table of valid keys, and each key's number is its place in that order.
//
// A StatKey is the small number that stands for a key text inside a stat set, so that finding a key
// compares numbers, not texts. A text literal becomes its key while compiling (and must be one of the
// keys below); any other text is looked up when the program runs, and a text that is no stat key gets
// a number of its own the first time it is met. The texts stay the names everywhere outside a set: in
// the data files, the save and every listing.

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace brim {

namespace stat_names {
// Every key text, in declaration order.
inline constexpr std::array<std::string_view, 38> TEXTS = {
    "hp",
    "max_hp",
    "atk",
    "mp",
    "max_mp",
    "spd",
    "crit_chance",
    "crit_bonus",
    "ore_bust",
    "ore_find",
    "hp_regen",
    "mp_regen",
    "gold_find",
    "item_find",
    "essence_find",
    "magic_boost",
    "phys_boost",
    "evade",
    "dmg_reduction",
    "dmg_reflection",
    "status_resist",
    "chance_to_psn",
    "chance_to_burn",
    "chance_to_stun",
    "chance_to_freeze",
    "chance_to_sleep",
    "chance_for_food",
    "chance_for_dungeon_keys",
    "mastery_xp_boost",
    "atk_boost",
    "mp_boost",
    "hp_boost",
    "gold_multiplier",
    "all_stat_boost",
    "withering",
    "essence_multiplier",
    "battle_credits_per_boss",
    "enemy_stat_multiplier",
};

consteval std::uint16_t IndexOfKnown(std::string_view inText) {
    for (std::size_t i = 0; i < TEXTS.size(); ++i)
        if (TEXTS[i] == inText) return static_cast<std::uint16_t>(i);
    throw "not a stat key";  // a literal that names no stat does not compile
}
}  // namespace stat_names

class StatKey {
public:
    // A literal key text, resolved while compiling.
    template <std::size_t N>
    consteval StatKey(const char (&inText)[N]) : number(stat_names::IndexOfKnown(std::string_view(inText, N - 1))) {}
    // Any other text, resolved when the program runs.
    StatKey(std::string_view inText);
    StatKey(const std::string& inText) : StatKey(std::string_view(inText)) {}

    constexpr std::uint16_t index() const { return number; }
    constexpr bool IsKnown() const { return number < stat_names::TEXTS.size(); }
    constexpr std::string_view name() const {
        if (std::is_constant_evaluated() || IsKnown()) return stat_names::TEXTS[number];
        return NameOfOther(number);
    }
    constexpr operator std::string_view() const { return name(); }
    // Only between keys; a key and a text compare as texts.
    template <std::same_as<StatKey> T>
    friend constexpr bool operator==(T a, T b) {
        return a.number == b.number;
    }

private:
    static std::string_view NameOfOther(std::uint16_t inNumber);

    std::uint16_t number;
};

}  // namespace brim

namespace brim::Stat {

inline constexpr StatKey HP = "hp";
inline constexpr StatKey MAX_HP = "max_hp";
inline constexpr StatKey ATK = "atk";
inline constexpr StatKey MP = "mp";
inline constexpr StatKey MAX_MP = "max_mp";
inline constexpr StatKey SPD = "spd";
inline constexpr StatKey CRIT_CHANCE = "crit_chance";
inline constexpr StatKey CRIT_BONUS = "crit_bonus";
inline constexpr StatKey ORE_BUST = "ore_bust";
inline constexpr StatKey ORE_FIND = "ore_find";
inline constexpr StatKey HP_REGEN = "hp_regen";
inline constexpr StatKey MP_REGEN = "mp_regen";
inline constexpr StatKey GOLD_FIND = "gold_find";
inline constexpr StatKey ITEM_FIND = "item_find";
inline constexpr StatKey ESSENCE_FIND = "essence_find";
inline constexpr StatKey MAGIC_BOOST = "magic_boost";
inline constexpr StatKey PHYS_BOOST = "phys_boost";
inline constexpr StatKey EVADE = "evade";
inline constexpr StatKey DMG_REDUCTION = "dmg_reduction";
inline constexpr StatKey DMG_REFLECTION = "dmg_reflection";
inline constexpr StatKey STATUS_RESIST = "status_resist";
inline constexpr StatKey CHANCE_TO_PSN = "chance_to_psn";
inline constexpr StatKey CHANCE_TO_BURN = "chance_to_burn";
inline constexpr StatKey CHANCE_TO_STUN = "chance_to_stun";
inline constexpr StatKey CHANCE_TO_FREEZE = "chance_to_freeze";
inline constexpr StatKey CHANCE_TO_SLEEP = "chance_to_sleep";
inline constexpr StatKey CHANCE_FOR_FOOD = "chance_for_food";
inline constexpr StatKey CHANCE_FOR_DUNGEON_KEYS = "chance_for_dungeon_keys";
inline constexpr StatKey MASTERY_XP_BOOST = "mastery_xp_boost";
inline constexpr StatKey ATK_BOOST = "atk_boost";
inline constexpr StatKey MP_BOOST = "mp_boost";
inline constexpr StatKey HP_BOOST = "hp_boost";
inline constexpr StatKey GOLD_MULTIPLIER = "gold_multiplier";
inline constexpr StatKey ALL_STAT_BOOST = "all_stat_boost";
inline constexpr StatKey WITHERING = "withering";
inline constexpr StatKey ESSENCE_MULTIPLIER = "essence_multiplier";
inline constexpr StatKey BATTLE_CREDITS_PER_BOSS = "battle_credits_per_boss";
inline constexpr StatKey ENEMY_STAT_MULTIPLIER = "enemy_stat_multiplier";

// Every key, in declaration order.
inline constexpr std::array<std::string_view, 38> ALL = stat_names::TEXTS;

}  // namespace brim::Stat
