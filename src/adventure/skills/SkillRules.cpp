/*
 * Maps a skill id to a freshly built object of the class that holds its rule. A constant table
 * pairs each id with a pointer to an instantiation of MakeSkillRuleOf, and the one public function
 * walks that table, calls the pointer of the matching row and hands the new object to its caller.
 * The table holds no skill objects and nothing here changes after compile time, so calls need no
 * setup and no order among themselves. An id that matches no row yields null, which the caller has
 * to expect.
 */
#include "adventure/skills/SkillRules.h"

#include <array>
#include <utility>

#include "adventure/skills/rules/ClosingTime.h"
#include "adventure/skills/rules/Cook.h"
#include "adventure/skills/rules/DamageWithOwnChances.h"
#include "adventure/skills/rules/DamageWithStatus.h"
#include "adventure/skills/rules/DialItUp.h"
#include "adventure/skills/rules/Dredge.h"
#include "adventure/skills/rules/DualStrike.h"
#include "adventure/skills/rules/Fish.h"
#include "adventure/skills/rules/FlaggedDamage.h"
#include "adventure/skills/rules/Heal.h"
#include "adventure/skills/rules/Judgement.h"
#include "adventure/skills/rules/Pilfer.h"
#include "adventure/skills/rules/PlainDamage.h"
#include "adventure/skills/rules/Reap.h"
#include "adventure/skills/rules/RolledStatusDamage.h"
#include "adventure/skills/rules/StatusSkills.h"
#include "adventure/skills/rules/Strike.h"
#include "adventure/skills/rules/Stun.h"
#include "adventure/skills/rules/SweepingSmash.h"
#include "adventure/skills/rules/SwiftMetal.h"
#include "adventure/skills/rules/Taunt.h"
#include "adventure/skills/rules/Transmute.h"
#include "adventure/skills/rules/WrongNumber.h"

namespace brim {

namespace {

using Maker = std::unique_ptr<Skill> (*)(std::string_view);

// Pairs an id with the function that builds its rule. A row costs no more than a view and a
// pointer, and both are constants, so the whole table can be constexpr. Several rows may carry the
// same pointer: "CLAW", "PHYS_CLAW" and "PHANTASMAL_CLAW" all lead to Claw, and the objects they
// make differ only in the id handed to the constructor.
struct RuleRow {
    // Views a string literal in the table below, which lives as long as the program, so the row
    // owns no text. A row built from a temporary string would leave this view dangling. Keep ids
    // unique: the lookup stops at the first match, so a second row with the same id would never be
    // reached.
    std::string_view id;
    // A plain function pointer, taken from MakeSkillRuleOf for one class. Different names in the
    // table can still mean one type, because some rule names are aliases: Biohazard and Noxin are
    // both DamageWithOwnChances, and Disorient and Doots are both a hit with three turns of
    // confusion. Giving one of those skills behaviour of its own therefore takes a class of its
    // own first; editing the shared one changes its namesakes too.
    Maker make;
};

// One row a skill with a rule of its own; variants that share a rule name the same class.
constexpr std::array kRules = {
    RuleRow{"STRIKE", &MakeSkillRuleOf<Strike>},
    RuleRow{"STRIKE_SWORD_SLASH", &MakeSkillRuleOf<Strike>},
    RuleRow{"STRIKE_MEDIUM_BLUE", &MakeSkillRuleOf<Strike>},
    RuleRow{"STRIKE_HORIZONTAL_MEDIUM", &MakeSkillRuleOf<Strike>},
    RuleRow{"STRIKE_HORIZONTAL_MEDIUM_BLUE", &MakeSkillRuleOf<Strike>},
    RuleRow{"STRIKE_LARGE", &MakeSkillRuleOf<Strike>},
    RuleRow{"STRIKE_HORIZONTAL_LARGE", &MakeSkillRuleOf<Strike>},
    RuleRow{"CROSSCUT", &MakeSkillRuleOf<Strike>},

    // Damage skills. The hit alone; a variant names its parent's class.
    RuleRow{"ANIME_BLADE", &MakeSkillRuleOf<AnimeBlade>},
    RuleRow{"ARMAGEDDON", &MakeSkillRuleOf<Armageddon>},
    RuleRow{"BITE", &MakeSkillRuleOf<Bite>},
    RuleRow{"BLACK_SLASH", &MakeSkillRuleOf<BlackSlash>},
    RuleRow{"BOLT", &MakeSkillRuleOf<Bolt>},
    RuleRow{"BONE_SPLINTER", &MakeSkillRuleOf<BoneSplinter>},
    RuleRow{"BONE_TOSS", &MakeSkillRuleOf<BoneToss>},
    RuleRow{"BOULDER", &MakeSkillRuleOf<Boulder>},
    RuleRow{"BUBBLE_CANNON", &MakeSkillRuleOf<BubbleCannon>},
    RuleRow{"CLAW", &MakeSkillRuleOf<Claw>},
    RuleRow{"PHYS_CLAW", &MakeSkillRuleOf<Claw>},
    RuleRow{"PHANTASMAL_CLAW", &MakeSkillRuleOf<Claw>},
    RuleRow{"CRYSTAL_TOSS", &MakeSkillRuleOf<CrystalToss>},
    RuleRow{"CUSPATE_BLADE", &MakeSkillRuleOf<CuspateBlade>},
    RuleRow{"DARK_SLASH", &MakeSkillRuleOf<DarkSlash>},
    RuleRow{"DART", &MakeSkillRuleOf<Dart>},
    RuleRow{"KNIFE", &MakeSkillRuleOf<Dart>},
    RuleRow{"FEATHER_SHOT", &MakeSkillRuleOf<Dart>},
    RuleRow{"DELUGE", &MakeSkillRuleOf<Deluge>},
    RuleRow{"EVISCERATE", &MakeSkillRuleOf<Eviscerate>},
    RuleRow{"FORK_SLASH", &MakeSkillRuleOf<ForkSlash>},
    RuleRow{"GRAVITY_SLAM", &MakeSkillRuleOf<GravitySlam>},
    RuleRow{"LASER", &MakeSkillRuleOf<Laser>},
    RuleRow{"TECH_LASER", &MakeSkillRuleOf<Laser>},
    RuleRow{"LICK", &MakeSkillRuleOf<Lick>},
    RuleRow{"LOBSTER_CLAWS", &MakeSkillRuleOf<LobsterClaws>},
    RuleRow{"MEGA_CLAW", &MakeSkillRuleOf<MegaClaw>},
    RuleRow{"DARK_MEGA_CLAW", &MakeSkillRuleOf<MegaClaw>},
    RuleRow{"METEOR", &MakeSkillRuleOf<Meteor>},
    RuleRow{"ROCK_TOSS", &MakeSkillRuleOf<RockToss>},
    RuleRow{"SHADOW_SLICER", &MakeSkillRuleOf<ShadowSlicer>},
    RuleRow{"SHADOW_SLICER_2", &MakeSkillRuleOf<ShadowSlicer>},
    RuleRow{"SMITE", &MakeSkillRuleOf<Smite>},
    RuleRow{"SOLAR_BEAM", &MakeSkillRuleOf<SolarBeam>},
    RuleRow{"STELLAR_BLAST", &MakeSkillRuleOf<StellarBlast>},
    RuleRow{"SWIFT_METAL", &MakeSkillRuleOf<SwiftMetal>},
    RuleRow{"TORMENT", &MakeSkillRuleOf<Torment>},
    RuleRow{"TRAMPLE", &MakeSkillRuleOf<Trample>},
    RuleRow{"WATER_SPOUT", &MakeSkillRuleOf<WaterSpout>},
    RuleRow{"WHIRLWIND", &MakeSkillRuleOf<Whirlwind>},
    // The hit and a status of fixed length, or of luck.
    RuleRow{"BOIL", &MakeSkillRuleOf<Boil>},
    RuleRow{"CONCUSSIVE_BLAST", &MakeSkillRuleOf<ConcussiveBlast>},
    RuleRow{"CONSTRICT", &MakeSkillRuleOf<Constrict>},
    RuleRow{"DEADLY_GLARE", &MakeSkillRuleOf<DeadlyGlare>},
    RuleRow{"DISORIENT", &MakeSkillRuleOf<Disorient>},
    RuleRow{"DOOTS", &MakeSkillRuleOf<Doots>},
    RuleRow{"FILTH_RAIN", &MakeSkillRuleOf<FilthRain>},
    RuleRow{"LOVESTRUCK", &MakeSkillRuleOf<Lovestruck>},
    RuleRow{"REGRESS", &MakeSkillRuleOf<Regress>},
    RuleRow{"SCREECH", &MakeSkillRuleOf<Screech>},
    RuleRow{"STOMP_2", &MakeSkillRuleOf<Stomp2>},
    RuleRow{"STUN_BOLT", &MakeSkillRuleOf<StunBolt>},
    RuleRow{"WEB_BALL", &MakeSkillRuleOf<WebBall>},
    RuleRow{"DREDGE", &MakeSkillRuleOf<Dredge>},
    RuleRow{"TAR_BALL", &MakeSkillRuleOf<TarBall>},
    RuleRow{"CHROMABURST", &MakeSkillRuleOf<Chromaburst>},
    RuleRow{"DARK_DREAMS", &MakeSkillRuleOf<DarkDreams>},
    // The hit and the skill's own chances.
    RuleRow{"BIOHAZARD", &MakeSkillRuleOf<Biohazard>},
    RuleRow{"INFECT", &MakeSkillRuleOf<Infect>},
    RuleRow{"NOXIN", &MakeSkillRuleOf<Noxin>},
    RuleRow{"PYROBLAST", &MakeSkillRuleOf<Pyroblast>},
    RuleRow{"DARK_FLAME", &MakeSkillRuleOf<Pyroblast>},
    RuleRow{"FETID_BLAST", &MakeSkillRuleOf<Pyroblast>},
    RuleRow{"SKULL_BASH", &MakeSkillRuleOf<SkullBash>},
    RuleRow{"STOMP_1", &MakeSkillRuleOf<Stomp1>},
    RuleRow{"BURP", &MakeSkillRuleOf<Burp>},
    // The hit and a flag.
    RuleRow{"FLUSTERSTORM", &MakeSkillRuleOf<Flusterstorm>},
    RuleRow{"FORETELL", &MakeSkillRuleOf<Foretell>},
    RuleRow{"PICKAXE", &MakeSkillRuleOf<Pickaxe>},

    // Healing, support, status and special skills. Heals and pure statuses first, then the skills
    // with a mechanic of their own; DEFEND and SURRENDER make no result and stay plain.
    RuleRow{"HEAL", &MakeSkillRuleOf<Heal>},
    RuleRow{"HEAL_2", &MakeSkillRuleOf<Heal>},
    RuleRow{"CLEANSE", &MakeSkillRuleOf<Heal>},
    RuleRow{"FIRST_AID", &MakeSkillRuleOf<FirstAid>},
    RuleRow{"GRILL_HEAL", &MakeSkillRuleOf<GrillHeal>},
    RuleRow{"GROUP_HEAL", &MakeSkillRuleOf<GroupHeal>},
    RuleRow{"MEDITATE", &MakeSkillRuleOf<Meditate>},
    RuleRow{"MEDITATE_2", &MakeSkillRuleOf<Meditate>},
    RuleRow{"CAMO", &MakeSkillRuleOf<Camo>},
    RuleRow{"MARK", &MakeSkillRuleOf<Mark>},
    RuleRow{"RECHARGE", &MakeSkillRuleOf<Recharge>},
    RuleRow{"CURSE", &MakeSkillRuleOf<Curse>},
    RuleRow{"SHARPEN", &MakeSkillRuleOf<Sharpen>},
    RuleRow{"CLEANSE_ALL", &MakeSkillRuleOf<CleanseAll>},
    RuleRow{"TAUNT", &MakeSkillRuleOf<Taunt>},
    RuleRow{"WRONG_NUMBER", &MakeSkillRuleOf<WrongNumber>},
    RuleRow{"JUDGEMENT", &MakeSkillRuleOf<Judgement>},
    RuleRow{"REAP", &MakeSkillRuleOf<Reap>},
    RuleRow{"SWEEPING_SMASH", &MakeSkillRuleOf<SweepingSmash>},
    RuleRow{"CLOSING_TIME", &MakeSkillRuleOf<ClosingTime>},
    RuleRow{"DIAL_IT_UP", &MakeSkillRuleOf<DialItUp>},
    RuleRow{"DUAL_STRIKE", &MakeSkillRuleOf<DualStrike>},
    RuleRow{"STUN", &MakeSkillRuleOf<Stun>},
    RuleRow{"PILFER", &MakeSkillRuleOf<Pilfer>},
    RuleRow{"RANSACK", &MakeSkillRuleOf<Ransack>},
    RuleRow{"TRANSMUTE", &MakeSkillRuleOf<Transmute>},
    RuleRow{"FISH", &MakeSkillRuleOf<Fish>},
    RuleRow{"COOK", &MakeSkillRuleOf<Cook>},
};

}  // namespace

// Each call builds a new object and passes its ownership to the caller, so two calls with one id
// give two independent skills. The view needs to stay valid only during the call, since
// MakeSkillRuleOf copies it into a std::string before constructing the class.
std::unique_ptr<Skill> MakeSkillRule(std::string_view inId) {
    // The comparison is on the whole id and is case-sensitive, so "STRIKE_LARGE" does not stop at
    // the "STRIKE" row and row order has no effect while ids are unique. The maker gets the id
    // asked for, which is how a shared class learns its variant: "TECH_LASER" builds a Laser whose
    // id is "TECH_LASER". The scan is linear, and an unknown id is compared with every row before
    // the loop ends.
    for (const RuleRow& row : kRules)
        if (row.id == inId) return row.make(inId);
    // Null means that the id has no rule class, which is an ordinary answer and not a failure:
    // "DEFEND" and "SURRENDER" end here, as does an empty id. Test the pointer before using it.
    return nullptr;
}

}  // namespace brim
