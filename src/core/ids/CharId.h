/*
 * Gives each character id one compile-time spelling, so that a slip in a constant's name stops the
 * build, while a slip in a bare literal would only compare unequal. The constants are views of
 * string literals, valid for the whole run, and compare by content.
 */
#pragma once
// Ids of the characters that the code names: adventurer classes, town people and bosses. Each is the
// constant's name in lower case; the class and enemy data files use the same ids.

#include <string_view>

namespace brim::CharId {

inline constexpr std::string_view NECTAR_JUNKIE = "nectar_junkie";
inline constexpr std::string_view TAVERN_OWNER = "tavern_owner";
inline constexpr std::string_view CARPENTER = "carpenter";
inline constexpr std::string_view MINER = "miner";
inline constexpr std::string_view NURSE = "nurse";
inline constexpr std::string_view PSYCHIC = "psychic";
inline constexpr std::string_view THIEF = "thief";
inline constexpr std::string_view HUNTRESS = "huntress";
// One word, unlike DARK_LORD and DARK_LADY: the text has no underscore.
inline constexpr std::string_view DARKMAGE = "darkmage";
inline constexpr std::string_view DUAL_WIELD = "dual_wield";
inline constexpr std::string_view CHEF = "chef";
inline constexpr std::string_view RECRUITER = "recruiter";
inline constexpr std::string_view BLACKSMITH = "blacksmith";
inline constexpr std::string_view WIZARD = "wizard";
// The ids in EnemyId that begin with this text or a sibling's are separate: "dark_lord_mech" is
// not equal to "dark_lord", so a test for one does not catch the other.
inline constexpr std::string_view DARK_LORD = "dark_lord";
inline constexpr std::string_view DARKER_LORD = "darker_lord";
inline constexpr std::string_view DARK_LADY = "dark_lady";
inline constexpr std::string_view LIGHT_LORD = "light_lord";
inline constexpr std::string_view VACATION_LORD = "vacation_lord";
inline constexpr std::string_view DARKEST_LORD = "darkest_lord";
inline constexpr std::string_view INTERDIMENSIONAL_BEING = "interdimensional_being";
// The nine texts differ only in their last digit, which runs from 1 to 9 without a gap.
inline constexpr std::string_view PRIMAL_BOSS_1 = "primal_boss_1";
inline constexpr std::string_view PRIMAL_BOSS_2 = "primal_boss_2";
inline constexpr std::string_view PRIMAL_BOSS_3 = "primal_boss_3";
inline constexpr std::string_view PRIMAL_BOSS_4 = "primal_boss_4";
inline constexpr std::string_view PRIMAL_BOSS_5 = "primal_boss_5";
inline constexpr std::string_view PRIMAL_BOSS_6 = "primal_boss_6";
inline constexpr std::string_view PRIMAL_BOSS_7 = "primal_boss_7";
inline constexpr std::string_view PRIMAL_BOSS_8 = "primal_boss_8";
inline constexpr std::string_view PRIMAL_BOSS_9 = "primal_boss_9";
inline constexpr std::string_view JANITOR = "janitor";
inline constexpr std::string_view PRIMAL_GUY = "primal_guy";
inline constexpr std::string_view GAIA = "gaia";
inline constexpr std::string_view ANCIENT_EVIL = "ancient_evil";
// Begins with the whole text of DARKEST_LORD, so only a comparison of full texts tells the two
// apart.
inline constexpr std::string_view DARKEST_LORD_HIDDEN = "darkest_lord_hidden";
inline constexpr std::string_view MYSTERY = "mystery";
inline constexpr std::string_view LIVING_PARTY_MEMBER = "living_party_member";

}  // namespace brim::CharId
