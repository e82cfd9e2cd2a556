/*
 * Declares the skill ids as string constants and gathers them in validIds, the table that IsValid
 * searches. The constants come first because the table's initialiser reads them. The table copies
 * the views, not the characters, which live in string literals for the whole run. A new skill
 * therefore needs a constant, a table entry and a larger array size. With too many entries for the
 * size the code does not compile, but with too few it does: the spare places become empty views,
 * and IsValid would then accept an empty id.
 */
#pragma once
// The skills of the registry; each id is its own name. Loaders reject an id that validIds lacks.

#include <array>
#include <string_view>

namespace brim::SkillId {

// This id is also the beginning of several longer ones, such as "STRIKE_LARGE". IsValid compares
// whole strings, so "STRIKE" matches this entry alone, and an id that merely starts with it, such
// as "STRIKE_SMALL", is rejected. Being first in validIds, it is found at the first comparison.
inline constexpr std::string_view STRIKE = "STRIKE";
inline constexpr std::string_view DEFEND = "DEFEND";
inline constexpr std::string_view STRIKE_SWORD_SLASH = "STRIKE_SWORD_SLASH";
// Ids cannot be put together from parts. This one exists without a plain "STRIKE_MEDIUM", while
// the horizontal medium strike has both a plain and a "_BLUE" id, and "STRIKE_LARGE" has no blue
// form. A composed id has to go through IsValid before use.
inline constexpr std::string_view STRIKE_MEDIUM_BLUE = "STRIKE_MEDIUM_BLUE";
inline constexpr std::string_view STRIKE_HORIZONTAL_MEDIUM = "STRIKE_HORIZONTAL_MEDIUM";
inline constexpr std::string_view STRIKE_HORIZONTAL_MEDIUM_BLUE = "STRIKE_HORIZONTAL_MEDIUM_BLUE";
inline constexpr std::string_view STRIKE_LARGE = "STRIKE_LARGE";
inline constexpr std::string_view STRIKE_HORIZONTAL_LARGE = "STRIKE_HORIZONTAL_LARGE";
inline constexpr std::string_view SURRENDER = "SURRENDER";
inline constexpr std::string_view PICKAXE = "PICKAXE";
inline constexpr std::string_view FIRST_AID = "FIRST_AID";
inline constexpr std::string_view BIOHAZARD = "BIOHAZARD";
inline constexpr std::string_view SWIFT_METAL = "SWIFT_METAL";
inline constexpr std::string_view TORMENT = "TORMENT";
inline constexpr std::string_view PILFER = "PILFER";
inline constexpr std::string_view NOXIN = "NOXIN";
inline constexpr std::string_view DUAL_STRIKE = "DUAL_STRIKE";
inline constexpr std::string_view BURP = "BURP";
inline constexpr std::string_view SHARPEN = "SHARPEN";
inline constexpr std::string_view GROUP_HEAL = "GROUP_HEAL";
inline constexpr std::string_view TRANSMUTE = "TRANSMUTE";
inline constexpr std::string_view RECHARGE = "RECHARGE";
inline constexpr std::string_view RANSACK = "RANSACK";
inline constexpr std::string_view CURSE = "CURSE";
inline constexpr std::string_view MARK = "MARK";
inline constexpr std::string_view STUN = "STUN";
inline constexpr std::string_view COOK = "COOK";
inline constexpr std::string_view EVISCERATE = "EVISCERATE";
inline constexpr std::string_view FORETELL = "FORETELL";
inline constexpr std::string_view TAUNT = "TAUNT";
// Words are joined by an underscore in the value as in the identifier; "CLOSING TIME" with a space
// would not be found.
inline constexpr std::string_view CLOSING_TIME = "CLOSING_TIME";
inline constexpr std::string_view HEAL = "HEAL";
inline constexpr std::string_view PHANTASMAL_CLAW = "PHANTASMAL_CLAW";
inline constexpr std::string_view SKULL_BASH = "SKULL_BASH";
inline constexpr std::string_view TECH_LASER = "TECH_LASER";
inline constexpr std::string_view DARK_FLAME = "DARK_FLAME";
// Spelling counts to the letter: data that writes "JUDGMENT", without the first E, fails IsValid.
inline constexpr std::string_view JUDGEMENT = "JUDGEMENT";
inline constexpr std::string_view SWEEPING_SMASH = "SWEEPING_SMASH";
// A separate id from "CLEANSE_ALL", which begins with the same text. Matching by prefix would
// confuse the two, so keep to full equality.
inline constexpr std::string_view CLEANSE = "CLEANSE";
inline constexpr std::string_view PHYS_CLAW = "PHYS_CLAW";
inline constexpr std::string_view CLEANSE_ALL = "CLEANSE_ALL";
inline constexpr std::string_view FISH = "FISH";
inline constexpr std::string_view GREEDY = "GREEDY";
inline constexpr std::string_view PROSPECTOR = "PROSPECTOR";
inline constexpr std::string_view EXCAVATOR = "EXCAVATOR";
inline constexpr std::string_view SOUL_BOND = "SOUL_BOND";
inline constexpr std::string_view LEADER = "LEADER";
inline constexpr std::string_view MAGIC_MASTER = "MAGIC_MASTER";
inline constexpr std::string_view MAGIC_INEPT = "MAGIC_INEPT";
// RelicId declares a DUAL_WIELD as well, with the value "108". The two are not interchangeable:
// IsValid accepts "DUAL_WIELD" and rejects "108". As both are string views, passing the wrong one
// compiles and shows up only when the id is looked up.
inline constexpr std::string_view DUAL_WIELD = "DUAL_WIELD";
inline constexpr std::string_view DARK_MOMENTUM = "DARK_MOMENTUM";
inline constexpr std::string_view DARK_SAVIOR = "DARK_SAVIOR";
inline constexpr std::string_view PARTY_PROTECTION = "PARTY_PROTECTION";
inline constexpr std::string_view INDEPENDENCE = "INDEPENDENCE";
inline constexpr std::string_view PRECOGNITION = "PRECOGNITION";
inline constexpr std::string_view HARDY = "HARDY";
inline constexpr std::string_view REVENGE = "REVENGE";
inline constexpr std::string_view OFF_MY_FLOOR = "OFF_MY_FLOOR";
inline constexpr std::string_view TAVERN_UPGRADE_BOOST = "TAVERN_UPGRADE_BOOST";
inline constexpr std::string_view ESSENCE_THIRST = "ESSENCE_THIRST";
inline constexpr std::string_view DREDGE = "DREDGE";
inline constexpr std::string_view PYROBLAST = "PYROBLAST";
inline constexpr std::string_view INFECT = "INFECT";
inline constexpr std::string_view BITE = "BITE";
// "MEGA_CLAW", "PHYS_CLAW", "PHANTASMAL_CLAW" and "DARK_MEGA_CLAW" all end in this id, so a search
// for the text inside an id would hit those as well.
inline constexpr std::string_view CLAW = "CLAW";
inline constexpr std::string_view MEGA_CLAW = "MEGA_CLAW";
inline constexpr std::string_view CROSSCUT = "CROSSCUT";
inline constexpr std::string_view DARK_SLASH = "DARK_SLASH";
inline constexpr std::string_view FORK_SLASH = "FORK_SLASH";
inline constexpr std::string_view LICK = "LICK";
inline constexpr std::string_view WEB_BALL = "WEB_BALL";
inline constexpr std::string_view ROCK_TOSS = "ROCK_TOSS";
inline constexpr std::string_view BONE_TOSS = "BONE_TOSS";
inline constexpr std::string_view DART = "DART";
inline constexpr std::string_view KNIFE = "KNIFE";
inline constexpr std::string_view WHIRLWIND = "WHIRLWIND";
inline constexpr std::string_view DISORIENT = "DISORIENT";
inline constexpr std::string_view BOULDER = "BOULDER";
inline constexpr std::string_view DOOTS = "DOOTS";
inline constexpr std::string_view METEOR = "METEOR";
inline constexpr std::string_view DEADLY_GLARE = "DEADLY_GLARE";
// The "_2" belongs to the id and is not a level that code here splits off. The first of such a
// pair has no number, as with "HEAL" and "HEAL_2", "SHADOW_SLICER" and "SHADOW_SLICER_2", or
// "MEDITATE" and "MEDITATE_2". Asking IsValid for "HEAL_1" gives false.
inline constexpr std::string_view HEAL_2 = "HEAL_2";
inline constexpr std::string_view STELLAR_BLAST = "STELLAR_BLAST";
inline constexpr std::string_view SHADOW_SLICER = "SHADOW_SLICER";
inline constexpr std::string_view SHADOW_SLICER_2 = "SHADOW_SLICER_2";
inline constexpr std::string_view CAMO = "CAMO";
inline constexpr std::string_view BUBBLE_CANNON = "BUBBLE_CANNON";
inline constexpr std::string_view LOBSTER_CLAWS = "LOBSTER_CLAWS";
// Unlike the pairs whose first id is bare, both stomps carry a number, so "STOMP" alone is not a
// valid id.
inline constexpr std::string_view STOMP_1 = "STOMP_1";
inline constexpr std::string_view STOMP_2 = "STOMP_2";
inline constexpr std::string_view LASER = "LASER";
inline constexpr std::string_view ANIME_BLADE = "ANIME_BLADE";
inline constexpr std::string_view FLUSTERSTORM = "FLUSTERSTORM";
inline constexpr std::string_view CUSPATE_BLADE = "CUSPATE_BLADE";
inline constexpr std::string_view DIAL_IT_UP = "DIAL_IT_UP";
inline constexpr std::string_view WRONG_NUMBER = "WRONG_NUMBER";
inline constexpr std::string_view SMITE = "SMITE";
inline constexpr std::string_view MEDITATE = "MEDITATE";
inline constexpr std::string_view MEDITATE_2 = "MEDITATE_2";
inline constexpr std::string_view DELUGE = "DELUGE";
inline constexpr std::string_view GRILL_HEAL = "GRILL_HEAL";
inline constexpr std::string_view CRYSTAL_TOSS = "CRYSTAL_TOSS";
inline constexpr std::string_view DARK_DREAMS = "DARK_DREAMS";
inline constexpr std::string_view DARK_MEGA_CLAW = "DARK_MEGA_CLAW";
inline constexpr std::string_view STUN_BOLT = "STUN_BOLT";
inline constexpr std::string_view ARMAGEDDON = "ARMAGEDDON";
inline constexpr std::string_view TAR_BALL = "TAR_BALL";
inline constexpr std::string_view FETID_BLAST = "FETID_BLAST";
inline constexpr std::string_view FILTH_RAIN = "FILTH_RAIN";
inline constexpr std::string_view CHROMABURST = "CHROMABURST";
inline constexpr std::string_view FEATHER_SHOT = "FEATHER_SHOT";
// "STUN_BOLT" is an id of its own, not a combination of "STUN" and "BOLT"; nothing here links the
// three.
inline constexpr std::string_view BOLT = "BOLT";
inline constexpr std::string_view BONE_SPLINTER = "BONE_SPLINTER";
inline constexpr std::string_view SCREECH = "SCREECH";
inline constexpr std::string_view CONSTRICT = "CONSTRICT";
inline constexpr std::string_view TRAMPLE = "TRAMPLE";
inline constexpr std::string_view BLACK_SLASH = "BLACK_SLASH";
inline constexpr std::string_view WATER_SPOUT = "WATER_SPOUT";
inline constexpr std::string_view SOLAR_BEAM = "SOLAR_BEAM";
inline constexpr std::string_view BOIL = "BOIL";
inline constexpr std::string_view CONCUSSIVE_BLAST = "CONCUSSIVE_BLAST";
inline constexpr std::string_view LOVESTRUCK = "LOVESTRUCK";
inline constexpr std::string_view GRAVITY_SLAM = "GRAVITY_SLAM";
inline constexpr std::string_view REAP = "REAP";
// The last entry of validIds, found at the 125th comparison; an unknown id costs the same 125
// before IsValid returns false. The order has no effect on the result, only on the length of the
// search. When a line is copied to add a skill, change the literal along with the identifier: the
// compiler rejects a repeated identifier but not a repeated value, and the new skill would then
// share the id of the old one.
inline constexpr std::string_view REGRESS = "REGRESS";

// Every constant above, in declared order.
inline constexpr std::array<std::string_view, 125> validIds = {
    STRIKE,
    DEFEND,
    STRIKE_SWORD_SLASH,
    STRIKE_MEDIUM_BLUE,
    STRIKE_HORIZONTAL_MEDIUM,
    STRIKE_HORIZONTAL_MEDIUM_BLUE,
    STRIKE_LARGE,
    STRIKE_HORIZONTAL_LARGE,
    SURRENDER,
    PICKAXE,
    FIRST_AID,
    BIOHAZARD,
    SWIFT_METAL,
    TORMENT,
    PILFER,
    NOXIN,
    DUAL_STRIKE,
    BURP,
    SHARPEN,
    GROUP_HEAL,
    TRANSMUTE,
    RECHARGE,
    RANSACK,
    CURSE,
    MARK,
    STUN,
    COOK,
    EVISCERATE,
    FORETELL,
    TAUNT,
    CLOSING_TIME,
    HEAL,
    PHANTASMAL_CLAW,
    SKULL_BASH,
    TECH_LASER,
    DARK_FLAME,
    JUDGEMENT,
    SWEEPING_SMASH,
    CLEANSE,
    PHYS_CLAW,
    CLEANSE_ALL,
    FISH,
    GREEDY,
    PROSPECTOR,
    EXCAVATOR,
    SOUL_BOND,
    LEADER,
    MAGIC_MASTER,
    MAGIC_INEPT,
    DUAL_WIELD,
    DARK_MOMENTUM,
    DARK_SAVIOR,
    PARTY_PROTECTION,
    INDEPENDENCE,
    PRECOGNITION,
    HARDY,
    REVENGE,
    OFF_MY_FLOOR,
    TAVERN_UPGRADE_BOOST,
    ESSENCE_THIRST,
    DREDGE,
    PYROBLAST,
    INFECT,
    BITE,
    CLAW,
    MEGA_CLAW,
    CROSSCUT,
    DARK_SLASH,
    FORK_SLASH,
    LICK,
    WEB_BALL,
    ROCK_TOSS,
    BONE_TOSS,
    DART,
    KNIFE,
    WHIRLWIND,
    DISORIENT,
    BOULDER,
    DOOTS,
    METEOR,
    DEADLY_GLARE,
    HEAL_2,
    STELLAR_BLAST,
    SHADOW_SLICER,
    SHADOW_SLICER_2,
    CAMO,
    BUBBLE_CANNON,
    LOBSTER_CLAWS,
    STOMP_1,
    STOMP_2,
    LASER,
    ANIME_BLADE,
    FLUSTERSTORM,
    CUSPATE_BLADE,
    DIAL_IT_UP,
    WRONG_NUMBER,
    SMITE,
    MEDITATE,
    MEDITATE_2,
    DELUGE,
    GRILL_HEAL,
    CRYSTAL_TOSS,
    DARK_DREAMS,
    DARK_MEGA_CLAW,
    STUN_BOLT,
    ARMAGEDDON,
    TAR_BALL,
    FETID_BLAST,
    FILTH_RAIN,
    CHROMABURST,
    FEATHER_SHOT,
    BOLT,
    BONE_SPLINTER,
    SCREECH,
    CONSTRICT,
    TRAMPLE,
    BLACK_SLASH,
    WATER_SPOUT,
    SOLAR_BEAM,
    BOIL,
    CONCUSSIVE_BLAST,
    LOVESTRUCK,
    GRAVITY_SLAM,
    REAP,
    REGRESS,
};

// True when validIds holds exactly inId (case matters: "strike" is not a skill).
bool IsValid(std::string_view inId);

}  // namespace brim::SkillId
