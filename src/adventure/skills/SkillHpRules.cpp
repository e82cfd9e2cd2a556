/*
 * Maps a skill id to the formula for its hp amount, as constant data searched by one function. A
 * row holds no finished number: the caller combines the rule with the source's attack, the skill's
 * multiplier or the target's maximum hp, as the kind demands. Amounts are magnitudes without a
 * sign, so FIRST_AID and CLOSING_TIME can share the same rule although only the first is a heal.
 * An id without a row gets a zero rule and no error.
 */
#include "adventure/skills/SkillHpRules.h"

#include <array>

namespace brim {

namespace {

// The braces in the table fill the rule by position as kind, factor, minimum, so a row that needs
// only the minimum must still write a factor: HEAL has 0.f before its 20.
struct HpRow {
    // Compared exactly, case included; if an id stood twice, the first row would win.
    std::string_view id;
    // The kind decides which numbers count. EVISCERATE leaves the factor at 0 because its kind
    // reads the skill's multiplier of 1.2: an attack of 20 gives 24, raised to the minimum of 35,
    // and an attack of 50 gives 60.
    HpRule rule;
};

using enum HpRuleKind;

// clang-format off
constexpr std::array kRows = {
    HpRow{"STRIKE", {ATK}}, HpRow{"STRIKE_SWORD_SLASH", {ATK}}, HpRow{"STRIKE_MEDIUM_BLUE", {ATK}},
    HpRow{"STRIKE_HORIZONTAL_MEDIUM", {ATK}}, HpRow{"STRIKE_HORIZONTAL_MEDIUM_BLUE", {ATK}},
    HpRow{"STRIKE_LARGE", {ATK}}, HpRow{"STRIKE_HORIZONTAL_LARGE", {ATK}}, HpRow{"CROSSCUT", {ATK}},
    HpRow{"BONE_TOSS", {ATK}}, HpRow{"BONE_SPLINTER", {ATK}}, HpRow{"CRYSTAL_TOSS", {ATK}}, HpRow{"DART", {ATK}},
    HpRow{"KNIFE", {ATK}}, HpRow{"FEATHER_SHOT", {ATK}}, HpRow{"CLAW", {ATK}}, HpRow{"DARK_MEGA_CLAW", {ATK}},
    HpRow{"FORK_SLASH", {ATK}}, HpRow{"BLACK_SLASH", {ATK}}, HpRow{"CUSPATE_BLADE", {ATK}}, HpRow{"LICK", {ATK}},
    HpRow{"CONSTRICT", {ATK}}, HpRow{"SCREECH", {ATK}}, HpRow{"DEADLY_GLARE", {ATK}}, HpRow{"DIAL_IT_UP", {ATK}},
    HpRow{"DELUGE", {ATK}}, HpRow{"WATER_SPOUT", {ATK}}, HpRow{"SOLAR_BEAM", {ATK}}, HpRow{"BOIL", {ATK}},
    HpRow{"PYROBLAST", {ATK}}, HpRow{"WEB_BALL", {ATK}}, HpRow{"LOVESTRUCK", {ATK}}, HpRow{"WRONG_NUMBER", {ATK}},
    HpRow{"INFECT", {ATK}}, HpRow{"TAR_BALL", {ATK}}, HpRow{"DREDGE", {ATK}}, HpRow{"CHROMABURST", {ATK}},

    HpRow{"TECH_LASER", {ATK_TIMES_MULTIPLIER}}, HpRow{"BURP", {ATK_TIMES_MULTIPLIER}},
    HpRow{"PHYS_CLAW", {ATK_TIMES_MULTIPLIER}}, HpRow{"PHANTASMAL_CLAW", {ATK_TIMES_MULTIPLIER}},
    HpRow{"RANSACK", {ATK_TIMES_MULTIPLIER}}, HpRow{"SKULL_BASH", {ATK_TIMES_MULTIPLIER}},
    HpRow{"DARK_FLAME", {ATK_TIMES_MULTIPLIER}},
    HpRow{"SHADOW_SLICER_2", {ATK_TIMES_MULTIPLIER_AND_LIVING}},

    HpRow{"GRAVITY_SLAM", {ATK_TIMES, 2.f}}, HpRow{"ARMAGEDDON", {ATK_TIMES, 2.f}}, HpRow{"STUN_BOLT", {ATK_TIMES, 2.f}},
    HpRow{"BOLT", {ATK_TIMES_WHOLE, 2.f}}, HpRow{"REGRESS", {ATK_TIMES_WHOLE, 3.f}},
    HpRow{"LASER", {ATK_TIMES, 2.5f}}, HpRow{"CONCUSSIVE_BLAST", {ATK_TIMES, 2.5f}}, HpRow{"TRAMPLE", {ATK_TIMES, 2.5f}},
    HpRow{"SMITE", {ATK_TIMES, 1.9f}},
    HpRow{"ANIME_BLADE", {ATK_TIMES, 1.5f}}, HpRow{"STOMP_2", {ATK_TIMES, 1.5f}},
    HpRow{"STOMP_1", {ATK_TIMES, 1.3f}},
    HpRow{"FETID_BLAST", {ATK_TIMES, 1.1f}},
    HpRow{"LOBSTER_CLAWS", {ATK_TIMES, 0.9f}},
    HpRow{"MEGA_CLAW", {ATK_TIMES, 0.8f}},
    HpRow{"FLUSTERSTORM", {ATK_TIMES, 0.75f}},
    HpRow{"BUBBLE_CANNON", {ATK_TIMES, 0.7f}},
    HpRow{"FILTH_RAIN", {ATK_TIMES, 0.6f}},
    HpRow{"SHADOW_SLICER", {ATK_TIMES, 0.5f}}, HpRow{"STELLAR_BLAST", {ATK_TIMES, 0.5f}}, HpRow{"DARK_DREAMS", {ATK_TIMES, 0.5f}},

    HpRow{"BITE", {ATK_TIMES_OR_GAIN, 1.1f, 2}}, HpRow{"WHIRLWIND", {ATK_TIMES_OR_GAIN, 1.1f, 2}},
    HpRow{"DISORIENT", {ATK_TIMES_OR_GAIN, 1.1f, 2}}, HpRow{"DARK_SLASH", {ATK_TIMES_OR_GAIN, 1.3f, 2}},
    HpRow{"BOULDER", {ATK_TIMES_OR_GAIN, 1.3f, 2}}, HpRow{"ROCK_TOSS", {ATK_TIMES_MULTIPLIER_OR_GAIN, 0.f, 2}},
    HpRow{"METEOR", {ATK_TIMES_OR_GAIN, 1.5f, 1}},
    HpRow{"PICKAXE", {ATK_TIMES_OR_MINIMUM, 0.75f, 1}},
    HpRow{"BIOHAZARD", {ATK_TIMES_MULTIPLIER_OR_MINIMUM, 0.f, 1}},
    HpRow{"EVISCERATE", {ATK_TIMES_MULTIPLIER_OR_MINIMUM, 0.f, 35}},
    HpRow{"NOXIN", {ATK_TIMES_MULTIPLIER_OR_MINIMUM, 0.f, 25}},
    HpRow{"TORMENT", {ATK_TIMES_MULTIPLIER_OR_MINIMUM, 0.f, 17}},
    HpRow{"SWIFT_METAL", {ATK_TIMES_MULTIPLIER_OR_MINIMUM, 0.f, 6}},

    HpRow{"GROUP_HEAL", {MAX_HP_TIMES_OR_MINIMUM, 0.2f, 100}},
    HpRow{"FIRST_AID", {MAX_HP_DIVIDED, 1.f}}, HpRow{"CLOSING_TIME", {MAX_HP_DIVIDED, 1.f}},
    HpRow{"GRILL_HEAL", {MAX_HP_DIVIDED, 3.f}}, HpRow{"MEDITATE", {MAX_HP_DIVIDED, 4.f}},
    HpRow{"HEAL_2", {MAX_HP_DIVIDED, 5.f}},
    HpRow{"HEAL", {FIXED, 0.f, 20}}, HpRow{"MEDITATE_2", {FIXED, 0.f, 1000}},

    HpRow{"SWEEPING_SMASH", {SPECIAL}}, HpRow{"JUDGEMENT", {SPECIAL}}, HpRow{"REAP", {SPECIAL}},
};
// clang-format on

constexpr HpRule kZero{};

}  // namespace

const HpRule& HpRuleFor(std::string_view inSkillId) {
    // The row must be bound by reference: the function returns a reference into it, which would
    // dangle if the loop variable were a copy.
    for (const HpRow& row : kRows)
        if (row.id == inSkillId) return row.rule;
    // A named constant of static storage, so this reference outlives the call too. Skills without
    // an hp amount, such as DEFEND, end here, but so does a misspelt id.
    return kZero;
}

}  // namespace brim
