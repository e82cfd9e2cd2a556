/*
 * Relic ids are numbers held as text, so they compare as text: "10" sorts before "2", and "01"
 * does not equal "1". Code that needs numeric order has to convert them first. The type is a plain
 * string view, which lets the compiler accept an id from another namespace without complaint.
 */
#pragma once
// The relics: stat relics "1" to "15", class relics "100" to "114".

#include <string_view>

namespace brim::RelicId {

inline constexpr std::string_view HP = "1";
inline constexpr std::string_view ATK = "2";
inline constexpr std::string_view MP = "3";
inline constexpr std::string_view DUNGEON_KEYS = "4";
inline constexpr std::string_view MASTERY_BOOST = "5";
inline constexpr std::string_view ORE_FIND = "6";
inline constexpr std::string_view GOLD_FIND = "7";
inline constexpr std::string_view CRIT_CHANCE = "8";
inline constexpr std::string_view STATUS_RESIST = "9";
inline constexpr std::string_view DMG_REFLECT = "10";
inline constexpr std::string_view CRIT_BONUS = "11";
inline constexpr std::string_view ESSENCE_FIND = "12";
inline constexpr std::string_view HP_REGEN = "13";
inline constexpr std::string_view PHYS_BOOST = "14";
inline constexpr std::string_view MAGIC_BOOST = "15";
// The numbering jumps from "15" to "100" here, so a loop that counts through the ids must treat
// the two ranges separately.
inline constexpr std::string_view NECTAR_JUNKIE = "100";
inline constexpr std::string_view CARPENTER = "101";
inline constexpr std::string_view MINER = "102";
inline constexpr std::string_view NURSE = "103";
inline constexpr std::string_view PSYCHIC = "104";
inline constexpr std::string_view THIEF = "105";
inline constexpr std::string_view HUNTRESS = "106";
inline constexpr std::string_view DARKMAGE = "107";
// SkillId::DUAL_WIELD shares this identifier but has the value "DUAL_WIELD".
inline constexpr std::string_view DUAL_WIELD = "108";
inline constexpr std::string_view DARK_LORD = "109";
inline constexpr std::string_view CHEF = "110";
inline constexpr std::string_view WIZARD = "111";
inline constexpr std::string_view BLACKSMITH = "112";
inline constexpr std::string_view TAVERN_OWNER = "113";
inline constexpr std::string_view JANITOR = "114";

}  // namespace brim::RelicId
