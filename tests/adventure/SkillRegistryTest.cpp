// The registry of skills and the table of hp amounts.

#include <map>

#include "BattleFixture.h"
#include "core/ids/SkillId.h"
#include "model/characters/ClassTraits.h"
#include "model/characters/SkillFacts.h"

namespace brim::test {
namespace {

using SkillRegistryTest = BattleTest;

TEST_F(SkillRegistryTest, EverySkillIdHasOneSkillInCatalogueOrder) {
    const auto skills = Skill::AllSkills();
    ASSERT_EQ(skills.size(), SkillId::validIds.size());
    for (std::string_view id : SkillId::validIds) {
        EXPECT_TRUE(Skill::Exists(id)) << id;
        EXPECT_TRUE(SkillFacts::IsRegistered(id)) << id;
    }
    EXPECT_EQ(skills.front()->id, "SURRENDER");
    EXPECT_EQ(skills[42]->id, "GREEDY");
    EXPECT_EQ(skills.back()->id, "REGRESS");
    EXPECT_THROW(Skill::GetSkill("strike"), std::out_of_range);
    EXPECT_TRUE(Skill::GetSkill("STRIKE").canBackAttack);
}

// A skill's facts lead to the same skill as its id, also once the registry is built again; a later skill
// of a known id leaves the first in place both ways.
TEST_F(SkillRegistryTest, FactsLeadToTheSkillOfTheirId) {
    for (int build = 0; build < 2; ++build) {
        if (build == 1) Skill::CreateSkills();
        for (const auto& skill : Skill::AllSkills()) {
            const Skill& byId = Skill::GetSkill(skill->id);
            EXPECT_EQ(&Skill::GetSkill(skill->facts()), &byId) << skill->id;
            EXPECT_EQ(&Skill::GetSkill(SkillFacts::Get(skill->id)), &byId) << skill->id;
        }
    }
    const Skill& first = Skill::GetSkill("HARDY");
    const Skill& later = Skill::CreateStaticSkill("HARDY");
    EXPECT_NE(&later, &first);
    EXPECT_EQ(&Skill::GetSkill(SkillFacts::Get("HARDY")), &first);
    EXPECT_EQ(&Skill::GetSkill(later.facts()), &first);
    Skill::CreateSkills();
}

// The battle's special cases are the traits of their rows: every skill holds exactly the traits below and
// no other does, so a row that loses its trait, or a trait set on the wrong row, fails here.
TEST_F(SkillRegistryTest, EverySpecialCaseIsATraitOfItsRow) {
    using enum SkillTrait;
    const std::map<std::string_view, SkillTrait> expected = {
        {"SURRENDER", SURRENDERS},
        {"DEFEND", BASIC | DEFENDS},
        {"STRIKE", BASIC | PRIMARY_WEAPON_BLOW | WEAPON_BLOW},
        {"DUAL_STRIKE", WEAPON_BLOW | BOTH_WEAPONS},
        {"PICKAXE", BREAKS_STONE},
        {"GROUP_HEAL", HEALS_AT_MOST_HALF},
        {"COOK", SERVES_MEAL},
        {"FISH", CATCHES_FISH},
        {"REAP", REAPS},
        {"PILFER", STEALS},
        {"RANSACK", STEALS},
        {"STUN", NEEDS_WEAPON},
        {"CLEANSE", CLEANSES},
        {"PARTY_PROTECTION", PROTECTS_PARTY | SHIELDS_FROM_PATH_STATUS},
        {"REVENGE", AVENGES},
        {"DARK_SAVIOR", SAVES_TEAMMATE},
        {"MAGIC_INEPT", KEEPS_NO_MP | DRAWBACK},
        {"HARDY", RAISES_REDUCTION_CAP},
        {"GREEDY", OPENS_EVERY_CHEST},
        {"TAVERN_UPGRADE_BOOST", BOOSTS_TAVERN_UPGRADE},
        {"OFF_MY_FLOOR", KEEPS_JANITOR_AWAY},
        {"ESSENCE_THIRST", DRAWS_MORE_ESSENCE},
        {"LEADER", SHORTENS_COOLDOWNS | TURNS_TRAPS_ASIDE},
        {"EXCAVATOR", DIGS_MINE_SHAFTS},
        {"PRECOGNITION", DOUBLES_WARP_JUMPS},
        {"TAUNT", TARGETS_ITSELF},
        {"TRANSMUTE", TRANSMUTES},
        {"FORETELL", FORETELLS_WARP},
        {"MARK", MARKS},
    };
    std::size_t withTraits = 0;
    for (const auto& skill : Skill::AllSkills()) {
        const auto found = expected.find(skill->id);
        const SkillTrait want = found == expected.end() ? NONE : found->second;
        EXPECT_EQ(static_cast<std::uint64_t>(skill->traits), static_cast<std::uint64_t>(want)) << skill->id;
        // The characters' facts carry the row's traits, for the rules that know no skill.
        EXPECT_EQ(static_cast<std::uint64_t>(skill->facts().traits), static_cast<std::uint64_t>(want)) << skill->id;
        if (skill->traits != NONE) ++withTraits;
    }
    EXPECT_EQ(withTraits, expected.size());

    // A character has a trait when any of its skills, passive or not, has it.
    auto guard = Make(host.enemies, {.skills = {"STRIKE", "HARDY", "PARTY_PROTECTION"}});
    EXPECT_TRUE(guard->HasSkillTrait(PROTECTS_PARTY));
    EXPECT_TRUE(guard->HasSkillTrait(PRIMARY_WEAPON_BLOW));
    EXPECT_FALSE(guard->HasSkillTrait(AVENGES));
    EXPECT_TRUE(guard->HasSkillTrait(RAISES_REDUCTION_CAP));
    EXPECT_TRUE(guard->HasSkillTrait(SHIELDS_FROM_PATH_STATUS));
    EXPECT_TRUE(guard->HasSkillTrait(DEFENDS));  // every fighter's defence, unless it may not defend
    EXPECT_FALSE(guard->HasSkillTrait(OPENS_EVERY_CHEST));
}

// The classes with rules of their own, found by the class's id; every other class and every enemy has
// none.
TEST_F(SkillRegistryTest, ClassesCarryTheirBattleTraits) {
    using enum ClassTrait;
    const struct {
        std::string_view id;
        ClassTrait traits;
        std::string_view hireWeapon = "";
        std::string_view hireSound = "cash";
    } cases[] = {
        {"huntress", CAPTURES_CREATURES},
        {.id = "chef", .traits = COOKS_FOR_PARTY | HAS_NO_MANA, .hireWeapon = "178"},
        {"janitor", MOPS_FLOORS},
        // A class may have a row for what the views show alone: the junkie's hire is a burp.
        {.id = "nectar_junkie", .traits = HANDS_FULL, .hireSound = "burp"},
        {"dual_wield", HANDS_FULL | HAS_NO_MANA | SHARPENS_FOR_MANA},
        {.id = "dark_lord", .traits = GIVES_SWORD_AWAY, .hireWeapon = "99"},
        {"thief", NONE},
        {"miner", NONE},
        {"iron_chef", NONE},
    };
    for (const auto& c : cases) {
        auto character = MakeAdventurer(host.party, {});
        character->SetId(std::string(c.id));
        EXPECT_EQ(ClassTraitsOf(*character), c.traits) << c.id;
        EXPECT_EQ(HasClassTrait(*character, CAPTURES_CREATURES), c.id == "huntress") << c.id;
        EXPECT_EQ(HasClassTrait(c.id, COOKS_FOR_PARTY), c.id == "chef") << c.id;
        EXPECT_EQ(HasClassTrait(c.id, HAS_NO_MANA), c.id == "chef" || c.id == "dual_wield") << c.id;
        EXPECT_EQ(HireSoundOf(*character), c.hireSound) << c.id;
        EXPECT_EQ(HireWeaponOf(*character), c.hireWeapon) << c.id;
        // The weapon is kept, and may not be changed, until a class that gives its sword away has given it.
        EXPECT_EQ(KeepsHireWeapon(*character, false), !c.hireWeapon.empty()) << c.id;
        EXPECT_EQ(KeepsHireWeapon(*character, true), c.id == "chef") << c.id;
        // The save file knows a class by its id alone.
        EXPECT_EQ(HireWeaponOf(c.id), c.hireWeapon) << c.id;
        EXPECT_EQ(KeepsHireWeapon(c.id, false), !c.hireWeapon.empty()) << c.id;
        EXPECT_EQ(KeepsHireWeapon(c.id, true), c.id == "chef") << c.id;
    }
    // A team asks its living members.
    host.party.RemoveAllMembers();
    auto chef = MakeAdventurer(host.party, {});
    chef->SetId("chef");
    EXPECT_TRUE(host.party.LivingMemberHasClassTrait(COOKS_FOR_PARTY));
    chef->SetDead(true);
    EXPECT_FALSE(host.party.LivingMemberHasClassTrait(COOKS_FOR_PARTY));
}

TEST_F(SkillRegistryTest, PropertiesOfTheTable) {
    const Skill& hardy = Skill::GetSkill("HARDY");
    EXPECT_FALSE(hardy.IsType(SkillType::PHYSICAL));
    EXPECT_TRUE(hardy.IsType(static_cast<SkillType>(0)));
    EXPECT_EQ(hardy.stats->Get("dmg_reduction"), 10);
    EXPECT_TRUE(SkillFacts::Get("HARDY").isStatic);
    EXPECT_EQ(SkillFacts::Get("DARK_MOMENTUM").stats.Get("spd"), 50);

    const Skill& skullBash = Skill::GetSkill("SKULL_BASH");
    EXPECT_TRUE(skullBash.IsType(SkillType::MAGICAL));
    EXPECT_EQ(skullBash.mpCost, 8);
    EXPECT_FLOAT_EQ(skullBash.attackMultiplier, 2.f);
    EXPECT_EQ(skullBash.stats->Get("chance_to_burn"), 100);
    EXPECT_TRUE(skullBash.canBackAttack);

    const Skill& foretell = Skill::GetSkill("FORETELL");
    EXPECT_TRUE(foretell.isFriendly && foretell.allowsSelfTarget && foretell.primaryEffectIsNotDamage);
    EXPECT_FALSE(foretell.allowedForArenaNpcs);
    EXPECT_EQ(foretell.cooldown, 5);
    EXPECT_EQ(Skill::GetSkill("MARK").statusEffectCategory, StatusEffectCategory::NEGATIVE);
    EXPECT_EQ(Skill::GetSkill("MEGA_CLAW").targetType, SkillTarget::SPECIAL);
    EXPECT_TRUE(Skill::GetSkill("GRILL_HEAL").displaysName);
}

TEST_F(SkillRegistryTest, IconsNameTheIdInLowerCase) {
    EXPECT_EQ(Skill::GetSkill("MAGIC_INEPT").GetIconSprite(false), "skill_static_bad");
    EXPECT_EQ(Skill::GetSkill("HARDY").GetIconSprite(false), "skill_static_good");
    EXPECT_EQ(Skill::GetSkill("TECH_LASER").GetIconSprite(true), "skill_tech_laser_tiny");
}

TEST_F(SkillRegistryTest, OnlySkillsWithARuleMakeResults) {
    auto source = Make(host.party, {.atk = 12});
    auto target = Make(host.enemies, {});
    SkillResultPool pool;
    SkillResult& result = Skill::GetSkill("STRIKE_LARGE").GenerateResultToTarget(pool, *source, *target, true);
    EXPECT_EQ(result.statChanges.Get("hp"), -12);
    EXPECT_THROW(Skill::GetSkill("HARDY").GenerateResultToTarget(pool, *source, *target, true), std::logic_error);
}

struct HpCase {
    const char* skill;
    std::int64_t atk;
    std::int64_t targetMaxHp;
    std::int64_t expected;
};

TEST_F(SkillRegistryTest, HpAmountsByTheTable) {
    const HpCase cases[] = {
        {"BITE", 1, 100, 3},        {"METEOR", 1, 100, 2},        {"BITE", 100, 100, 110},
        {"METEOR", 100, 100, 150},  {"GROUP_HEAL", 10, 300, 100}, {"GROUP_HEAL", 10, 2000, 400},
        {"PICKAXE", 0, 100, 1},     {"STRIKE", 37, 100, 37},      {"TECH_LASER", 10, 100, 22},
        {"BOLT", 7, 100, 14},       {"REGRESS", 7, 100, 21},      {"SMITE", 10, 100, 19},
        {"ROCK_TOSS", 10, 100, 12}, {"ROCK_TOSS", 100, 100, 110}, {"EVISCERATE", 10, 100, 35},
        {"NOXIN", 10, 100, 25},     {"TORMENT", 10, 100, 17},     {"SWIFT_METAL", 1, 100, 6},
        {"FIRST_AID", 10, 90, 90},  {"GRILL_HEAL", 10, 90, 30},   {"MEDITATE", 10, 90, 22},
        {"HEAL_2", 10, 90, 18},     {"HEAL", 10, 90, 20},         {"MEDITATE_2", 10, 90, 1000},
        {"TAUNT", 10, 90, 0},       {"DEFEND", 10, 90, 0},        {"SHADOW_SLICER", 9, 100, 4},
    };
    for (const HpCase& c : cases) {
        SCOPED_TRACE(c.skill);
        host.party.Cleanup();
        host.enemies.Cleanup();
        auto source = Make(host.party, {.atk = c.atk});
        auto target = Make(host.enemies, {.hp = c.targetMaxHp});
        EXPECT_EQ(Skill::GetSkill(c.skill).CalcHpChange(*source, *target), c.expected);
    }
}

TEST_F(SkillRegistryTest, SpecialSkillsRefuseTheTable) {
    auto source = Make(host.party, {});
    try {
        Skill::GetSkill("REAP").CalcHpChange(*source, *source);
        FAIL();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(),
                     "REAP is a special skill and should not derive its damage number from the main Skill class");
    }
}

TEST_F(SkillRegistryTest, ShadowSlicerTwoGrowsWithTheLivingTeam) {
    auto a = Make(host.party, {.atk = 10});
    Make(host.party, {});
    Make(host.party, {});
    EXPECT_EQ(Skill::GetSkill("SHADOW_SLICER_2").CalcHpChange(*a, *a), 15);
}

}  // namespace
}  // namespace brim::test
