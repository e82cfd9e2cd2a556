// The base properties of every skill, in the order the registry creates them. One row a skill; the
// columns after the category are the values set right after creation.

#include "adventure/skills/SkillCatalogue.h"

#include <array>
#include <string_view>

#include "adventure/skills/Skill.h"

namespace brim {

namespace {

// These short names keep a row on one line and are visible only in this file. SkillType is a flag
// set, yet each active row gives exactly one of P and M; passive rows have no type column, because
// CreateStaticSkill supplies STATIC itself. The type can be the whole difference between two
// skills: PHYS_CLAW and PHANTASMAL_CLAW agree in cost, target and multiplier and differ only here.
constexpr SkillType P = SkillType::PHYSICAL;
// Each row marked healing is of this type, so heals and buffs count as magic just as damage spells
// do. The type says nothing about cost: PYROBLAST is M with 0 mp, while CLOSING_TIME is P with 15.
// It does not choose the hp rule either, which is looked up by id alone.
constexpr SkillType M = SkillType::MAGICAL;
// S is also the default of SkillRow::target, so a row that leaves the column out compiles and aims
// at a single target. The flags beside it narrow the choice further: FIRST_AID and HEAL are both
// friendly heals on one target, but only HEAL sets selfTarget.
constexpr SkillTarget S = SkillTarget::SINGLE;
// The number of targets comes from the source and not from the row, so one skill can reach a
// different number of targets in different hands. In the first list only the six STRIKE_ variants
// use V; STRIKE itself is S.
constexpr SkillTarget V = SkillTarget::VARIABLE;
// CalcHpChange works out the amount for one target at a time, so a row's multiplier is not shared
// out among the targets. TORMENT with 0.6 and a minimum of 17 gives 60 on each target for an
// attack of 100; for an attack of 20 the product is 12 and the minimum raises it to 17.
constexpr SkillTarget A = SkillTarget::ALL;
// Not to be confused with HpRuleKind::SPECIAL, which concerns the amount and not the aim.
// MEGA_CLAW has X here but an ordinary hp rule of 0.8 times the attack, while REAP aims with S and
// has the SPECIAL hp rule.
constexpr SkillTarget X = SkillTarget::SPECIAL;
// Makes IncludesStatusBuff answer true. Being friendly is not enough for that: GROUP_HEAL and
// DEFEND leave the category at NONE, while SHARPEN, RECHARGE and CAMO set it.
constexpr StatusEffectCategory POS = StatusEffectCategory::POSITIVE;
// Makes IncludesStatusDebuff answer true. The poison and burn columns do not set the category:
// BIOHAZARD has poison 100 and stays at NONE, while INFECT has poison 100 and NEG. Code that looks
// for harmful skills by category alone therefore passes over BIOHAZARD.
constexpr StatusEffectCategory NEG = StatusEffectCategory::NEGATIVE;

// clang-format off
constexpr std::array kActiveBefore = {
    SkillRow{.id = "SURRENDER", .type = P, .mp = 0, .target = S, .traits = SkillTrait::SURRENDERS},
    SkillRow{.id = "DEFEND", .type = P, .mp = 0, .target = S, .friendly = true, .selfTarget = true, .traits = SkillTrait::BASIC | SkillTrait::DEFENDS},
    SkillRow{.id = "STRIKE", .type = P, .mp = 0, .target = S, .backAttack = true, .traits = SkillTrait::BASIC | SkillTrait::PRIMARY_WEAPON_BLOW | SkillTrait::WEAPON_BLOW},
    SkillRow{.id = "STRIKE_SWORD_SLASH", .type = P, .mp = 0, .target = V, .backAttack = true},
    SkillRow{.id = "STRIKE_MEDIUM_BLUE", .type = P, .mp = 0, .target = V, .backAttack = true},
    SkillRow{.id = "STRIKE_HORIZONTAL_MEDIUM", .type = P, .mp = 0, .target = V, .backAttack = true},
    SkillRow{.id = "STRIKE_HORIZONTAL_MEDIUM_BLUE", .type = P, .mp = 0, .target = V, .backAttack = true},
    SkillRow{.id = "STRIKE_LARGE", .type = P, .mp = 0, .target = V, .backAttack = true},
    SkillRow{.id = "STRIKE_HORIZONTAL_LARGE", .type = P, .mp = 0, .target = V, .backAttack = true},
    SkillRow{.id = "PICKAXE", .type = P, .mp = 1, .target = S, .notDamage = true, .traits = SkillTrait::BREAKS_STONE},
    SkillRow{.id = "FIRST_AID", .type = M, .mp = 3, .target = S, .friendly = true, .healing = true},
    SkillRow{.id = "BIOHAZARD", .type = M, .mp = 3, .target = S, .multiplier = 1.2f, .poison = 100},
    SkillRow{.id = "SWIFT_METAL", .type = P, .mp = 2, .target = S, .multiplier = 2.f},
    SkillRow{.id = "TORMENT", .type = M, .mp = 3, .target = A, .multiplier = 0.6f},
    SkillRow{.id = "NOXIN", .type = M, .mp = 4, .target = A, .multiplier = 0.75f, .poison = 75},
    SkillRow{.id = "PILFER", .type = P, .mp = 3, .target = S, .arena = false, .notDamage = true, .traits = SkillTrait::STEALS},
    SkillRow{.id = "DUAL_STRIKE", .type = P, .mp = 0, .target = S, .cooldown = 1, .traits = SkillTrait::WEAPON_BLOW | SkillTrait::BOTH_WEAPONS},
    SkillRow{.id = "BURP", .type = P, .mp = 3, .target = S, .multiplier = 1.8f, .poison = 25},
    SkillRow{.id = "SHARPEN", .type = M, .mp = 7, .target = S, .friendly = true, .selfTarget = true, .category = POS},
    SkillRow{.id = "GROUP_HEAL", .type = M, .mp = 8, .target = A, .friendly = true, .healing = true, .selfTarget = true, .traits = SkillTrait::HEALS_AT_MOST_HALF},
    SkillRow{.id = "TRANSMUTE", .type = M, .mp = 8, .target = S, .arena = false, .notDamage = true, .traits = SkillTrait::TRANSMUTES},
    SkillRow{.id = "RECHARGE", .type = M, .mp = 30, .target = A, .friendly = true, .selfTarget = true, .category = POS},
    SkillRow{.id = "MARK", .type = M, .mp = 5, .target = S, .category = NEG, .arena = false, .notDamage = true, .traits = SkillTrait::MARKS},
    SkillRow{.id = "CURSE", .type = M, .mp = 5, .target = S, .category = NEG, .notDamage = true},
    SkillRow{.id = "RANSACK", .type = P, .mp = 10, .target = S, .arena = false, .notDamage = true, .multiplier = 1.2f, .traits = SkillTrait::STEALS},
    SkillRow{.id = "STUN", .type = P, .mp = 0, .target = S, .category = NEG, .arena = false, .notDamage = true, .cooldown = 1, .traits = SkillTrait::NEEDS_WEAPON},
    SkillRow{.id = "COOK", .type = P, .mp = 0, .target = S, .arena = false, .notDamage = true, .traits = SkillTrait::SERVES_MEAL},
    SkillRow{.id = "FISH", .type = P, .mp = 0, .target = S, .friendly = true, .selfTarget = true, .arena = false, .notDamage = true, .traits = SkillTrait::CATCHES_FISH},
    SkillRow{.id = "EVISCERATE", .type = M, .mp = 6, .target = A, .cooldown = 1, .multiplier = 1.2f},
    SkillRow{.id = "FORETELL", .type = M, .mp = 15, .target = S, .friendly = true, .selfTarget = true, .arena = false, .notDamage = true, .cooldown = 5, .traits = SkillTrait::FORETELLS_WARP},
    SkillRow{.id = "TAUNT", .type = M, .mp = 10, .target = S, .friendly = true, .selfTarget = true, .arena = false, .notDamage = true, .cooldown = 3, .traits = SkillTrait::TARGETS_ITSELF},
    SkillRow{.id = "CLOSING_TIME", .type = P, .mp = 15, .target = A, .cooldown = 10},
    SkillRow{.id = "HEAL", .type = M, .mp = 1, .target = S, .friendly = true, .healing = true, .selfTarget = true},
    SkillRow{.id = "PHANTASMAL_CLAW", .type = M, .mp = 2, .target = A, .multiplier = 0.55f},
    SkillRow{.id = "PHYS_CLAW", .type = P, .mp = 2, .target = A, .multiplier = 0.55f},
    SkillRow{.id = "SKULL_BASH", .type = M, .mp = 8, .target = S, .backAttack = true, .multiplier = 2.f, .burn = 100},
    SkillRow{.id = "TECH_LASER", .type = M, .mp = 20, .target = S, .backAttack = true, .multiplier = 2.2f},
    SkillRow{.id = "DARK_FLAME", .type = M, .mp = 10, .target = A, .multiplier = 0.8f, .burn = 100},
    SkillRow{.id = "JUDGEMENT", .type = M, .mp = 25, .target = S, .cooldown = 1},
    SkillRow{.id = "SWEEPING_SMASH", .type = P, .mp = 0, .target = A, .arena = false, .cooldown = 1},
    SkillRow{.id = "CLEANSE", .type = M, .mp = 35, .target = S, .friendly = true, .selfTarget = true, .notDamage = true, .traits = SkillTrait::CLEANSES},
    SkillRow{.id = "CLEANSE_ALL", .type = M, .mp = 65, .target = A, .friendly = true, .selfTarget = true, .notDamage = true, .cooldown = 3},
};

// A passive acts in two ways, and a row may use both, one or neither. HARDY uses both: it lends 10
// of dmg_reduction as a stat and carries a trait that the rules ask for with Has. SOUL_BOND,
// DUAL_WIELD and INDEPENDENCE have neither, so only their id tells them apart. A row holds one
// stat at most, and statKey and statValue must be given together; several traits are joined with
// |, as in LEADER. The array takes its size from its 18 rows, so a new row also needs the total in
// the static_assert below raised.
constexpr std::array kPassive = {
    PassiveRow{.id = "GREEDY", .traits = SkillTrait::OPENS_EVERY_CHEST},
    PassiveRow{.id = "EXCAVATOR", .traits = SkillTrait::DIGS_MINE_SHAFTS},
    PassiveRow{.id = "SOUL_BOND"},
    PassiveRow{.id = "LEADER", .traits = SkillTrait::SHORTENS_COOLDOWNS | SkillTrait::TURNS_TRAPS_ASIDE},
    PassiveRow{.id = "MAGIC_INEPT", .traits = SkillTrait::KEEPS_NO_MP | SkillTrait::DRAWBACK},
    PassiveRow{.id = "DUAL_WIELD"},
    PassiveRow{.id = "DARK_SAVIOR", .traits = SkillTrait::SAVES_TEAMMATE},
    PassiveRow{.id = "PARTY_PROTECTION", .traits = SkillTrait::PROTECTS_PARTY | SkillTrait::SHIELDS_FROM_PATH_STATUS},
    PassiveRow{.id = "INDEPENDENCE"},
    PassiveRow{.id = "PRECOGNITION", .traits = SkillTrait::DOUBLES_WARP_JUMPS},
    PassiveRow{.id = "REVENGE", .traits = SkillTrait::AVENGES},
    PassiveRow{.id = "OFF_MY_FLOOR", .traits = SkillTrait::KEEPS_JANITOR_AWAY},
    PassiveRow{.id = "TAVERN_UPGRADE_BOOST", .traits = SkillTrait::BOOSTS_TAVERN_UPGRADE},
    PassiveRow{.id = "ESSENCE_THIRST", .traits = SkillTrait::DRAWS_MORE_ESSENCE},
    PassiveRow{.id = "HARDY", .statKey = "dmg_reduction", .statValue = 10, .traits = SkillTrait::RAISES_REDUCTION_CAP},
    PassiveRow{.id = "PROSPECTOR", .statKey = "ore_find", .statValue = 12},
    PassiveRow{.id = "MAGIC_MASTER", .statKey = "magic_boost", .statValue = 25},
    PassiveRow{.id = "DARK_MOMENTUM", .statKey = "spd", .statValue = 50},
};

// Designated initialisers must follow the field order of SkillRow, so a new column value goes in
// at its declared place. Only this list sets displaysName, and none of its rows sets a cooldown or
// bars arena opponents. Most rows have no multiplier because their factor stands in the hp table;
// ROCK_TOSS and SHADOW_SLICER_2 need one because their hp rules read it, and 0 would drop the
// product to nothing. ROCK_TOSS takes the larger of attack + 2 and 1.1 times the attack: 10 gives
// 12, 50 gives 55.
constexpr std::array kActiveAfter = {
    SkillRow{.id = "DREDGE", .type = P, .mp = 2, .target = V, .displaysName = true, .category = NEG, .backAttack = true},
    SkillRow{.id = "TAR_BALL", .type = P, .mp = 2, .target = V, .displaysName = true, .category = NEG, .backAttack = true},
    SkillRow{.id = "PYROBLAST", .type = M, .mp = 0, .target = V, .displaysName = true, .category = NEG, .backAttack = true, .burn = 100},
    SkillRow{.id = "FETID_BLAST", .type = M, .mp = 0, .target = V, .displaysName = true, .category = NEG, .backAttack = true, .burn = 100},
    SkillRow{.id = "INFECT", .type = P, .mp = 2, .target = V, .displaysName = true, .category = NEG, .backAttack = true, .poison = 100},
    SkillRow{.id = "DOOTS", .type = M, .mp = 2, .target = V, .displaysName = true, .category = NEG},
    SkillRow{.id = "WEB_BALL", .type = P, .mp = 1, .target = V, .displaysName = true, .backAttack = true},
    SkillRow{.id = "BITE", .type = P, .mp = 0, .target = S},
    SkillRow{.id = "ROCK_TOSS", .type = P, .mp = 1, .target = V, .displaysName = true, .backAttack = true, .multiplier = 1.1f},
    SkillRow{.id = "BONE_TOSS", .type = P, .mp = 0, .target = V, .backAttack = true},
    SkillRow{.id = "DART", .type = P, .mp = 0, .target = V, .backAttack = true},
    SkillRow{.id = "KNIFE", .type = P, .mp = 0, .target = V, .backAttack = true},
    SkillRow{.id = "WHIRLWIND", .type = P, .mp = 1, .target = V, .displaysName = true, .backAttack = true},
    SkillRow{.id = "DISORIENT", .type = M, .mp = 1, .target = V, .displaysName = true, .category = NEG},
    SkillRow{.id = "CLAW", .type = P, .mp = 0, .target = V, .backAttack = true},
    SkillRow{.id = "FORK_SLASH", .type = P, .mp = 0, .target = V, .backAttack = true},
    SkillRow{.id = "DARK_SLASH", .type = P, .mp = 0, .target = V, .displaysName = true, .backAttack = true},
    SkillRow{.id = "MEGA_CLAW", .type = P, .mp = 0, .target = X},
    SkillRow{.id = "CROSSCUT", .type = P, .mp = 0, .target = V, .backAttack = true},
    SkillRow{.id = "LICK", .type = P, .mp = 0, .target = S, .backAttack = true},
    SkillRow{.id = "METEOR", .type = P, .mp = 3, .target = S, .displaysName = true},
    SkillRow{.id = "BOULDER", .type = M, .mp = 1, .target = V, .displaysName = true},
    SkillRow{.id = "DEADLY_GLARE", .type = M, .mp = 3, .target = S, .displaysName = true, .category = NEG, .notDamage = true},
    SkillRow{.id = "HEAL_2", .type = M, .mp = 1, .target = S, .friendly = true, .healing = true, .selfTarget = true},
    SkillRow{.id = "STELLAR_BLAST", .type = M, .mp = 3, .target = A, .displaysName = true},
    SkillRow{.id = "SHADOW_SLICER", .type = P, .mp = 3, .target = A, .displaysName = true},
    SkillRow{.id = "SHADOW_SLICER_2", .type = P, .mp = 10, .target = A, .multiplier = 0.5f},
    SkillRow{.id = "CAMO", .type = M, .mp = 3, .target = S, .displaysName = true, .friendly = true, .selfTarget = true, .category = POS},
    SkillRow{.id = "BUBBLE_CANNON", .type = M, .mp = 3, .target = A, .displaysName = true},
    SkillRow{.id = "LOBSTER_CLAWS", .type = P, .mp = 0, .target = S},
    SkillRow{.id = "STOMP_1", .type = P, .mp = 0, .target = S, .displaysName = true, .burn = 100},
    SkillRow{.id = "STOMP_2", .type = P, .mp = 0, .target = S, .displaysName = true},
    SkillRow{.id = "LASER", .type = M, .mp = 0, .target = S},
    SkillRow{.id = "ANIME_BLADE", .type = P, .mp = 3, .target = X, .displaysName = true},
    SkillRow{.id = "FLUSTERSTORM", .type = M, .mp = 3, .target = A, .displaysName = true},
    SkillRow{.id = "CUSPATE_BLADE", .type = P, .mp = 0, .target = X, .backAttack = true},
    SkillRow{.id = "DIAL_IT_UP", .type = M, .mp = 0, .target = A, .displaysName = true},
    SkillRow{.id = "WRONG_NUMBER", .type = M, .mp = 3, .target = S, .displaysName = true},
    SkillRow{.id = "SMITE", .type = M, .mp = 3, .target = V, .displaysName = true},
    SkillRow{.id = "MEDITATE", .type = M, .mp = 3, .target = S, .displaysName = true, .friendly = true, .healing = true, .selfTarget = true},
    SkillRow{.id = "MEDITATE_2", .type = M, .mp = 3, .target = S, .displaysName = true, .friendly = true, .healing = true, .selfTarget = true},
    SkillRow{.id = "GRILL_HEAL", .type = M, .mp = 3, .target = S, .displaysName = true, .friendly = true, .healing = true},
    SkillRow{.id = "DELUGE", .type = M, .mp = 0, .target = A, .displaysName = true},
    SkillRow{.id = "CRYSTAL_TOSS", .type = P, .mp = 0, .target = V, .backAttack = true},
    SkillRow{.id = "DARK_DREAMS", .type = M, .mp = 0, .target = A, .displaysName = true, .category = NEG, .notDamage = true},
    SkillRow{.id = "DARK_MEGA_CLAW", .type = P, .mp = 0, .target = X},
    SkillRow{.id = "STUN_BOLT", .type = M, .mp = 3, .target = V, .displaysName = true},
    SkillRow{.id = "ARMAGEDDON", .type = M, .mp = 0, .target = A, .displaysName = true},
    SkillRow{.id = "FILTH_RAIN", .type = M, .mp = 3, .target = A, .displaysName = true},
    SkillRow{.id = "CHROMABURST", .type = M, .mp = 3, .target = V, .displaysName = true, .category = NEG},
    SkillRow{.id = "FEATHER_SHOT", .type = P, .mp = 0, .target = V, .backAttack = true},
    SkillRow{.id = "BOLT", .type = M, .mp = 0, .target = V},
    SkillRow{.id = "BONE_SPLINTER", .type = P, .mp = 0, .target = A, .displaysName = true},
    SkillRow{.id = "SCREECH", .type = P, .mp = 0, .target = V, .displaysName = true},
    SkillRow{.id = "CONSTRICT", .type = P, .mp = 0, .target = V, .displaysName = true},
    SkillRow{.id = "TRAMPLE", .type = P, .mp = 0, .target = S, .displaysName = true},
    SkillRow{.id = "BLACK_SLASH", .type = P, .mp = 0, .target = V},
    SkillRow{.id = "SOLAR_BEAM", .type = M, .mp = 0, .target = A, .displaysName = true},
    SkillRow{.id = "BOIL", .type = M, .mp = 0, .target = A, .displaysName = true},
    SkillRow{.id = "WATER_SPOUT", .type = M, .mp = 0, .target = V, .displaysName = true},
    SkillRow{.id = "CONCUSSIVE_BLAST", .type = P, .mp = 0, .target = V, .displaysName = true},
    SkillRow{.id = "LOVESTRUCK", .type = M, .mp = 0, .target = A, .displaysName = true},
    SkillRow{.id = "GRAVITY_SLAM", .type = P, .mp = 0, .target = A, .displaysName = true},
    SkillRow{.id = "REAP", .type = M, .mp = 0, .target = S, .displaysName = true, .traits = SkillTrait::REAPS},
    SkillRow{.id = "REGRESS", .type = M, .mp = 3, .target = A, .displaysName = true},
};
// clang-format on

static_assert(kActiveBefore.size() + kPassive.size() + kActiveAfter.size() == 125);

}  // namespace

// The three lists are handed out separately because passives have a row type of their own and must
// still be created between the two active lists. This one fills places 1 to 42 of the catalogue
// order, SURRENDER to CLEANSE_ALL. The span points into a constant of static storage, so it and
// the ids in its rows stay valid for the whole run.
std::span<const SkillRow> ActiveSkillRowsBeforePassives() { return kActiveBefore; }
// Places 43 to 60 of the catalogue order, GREEDY to DARK_MOMENTUM. These rows lack cost, target
// and flags, so they suit CreateStaticSkill and not CreateSkill.
std::span<const PassiveRow> PassiveSkillRows() { return kPassive; }
// Places 61 to 125, DREDGE to REGRESS. A row added to either earlier list moves all of these along
// by one, which matters to code that relies on a position in AllSkills; lookups by id are
// unaffected.
std::span<const SkillRow> ActiveSkillRowsAfterPassives() { return kActiveAfter; }

}  // namespace brim
