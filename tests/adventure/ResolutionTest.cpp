// The resolution of a command: scaling, reduction, evasion, death saves and reflection.

#include <functional>

#include "BattleFixture.h"

namespace brim::test {
namespace {

// A skill whose rule proposes a fixed hp change, so that what the battle makes of it shows plainly.
class FixedHit : public Skill {
public:
    FixedHit(std::string inId, SkillType inType, std::int64_t inHp, bool inFriendly) : Skill(std::move(inId)), hp(inHp) {
        type = inType;
        isFriendly = inFriendly;
    }
    using Skill::GenerateResultToTarget;
    SkillResult& GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource, CharacterData& inTarget) override {
        SkillResult& result = inPool.GetNext();
        result.Init(*this, inSource, inTarget);
        result.statChanges.Set("hp", hp);
        return result;
    }
    std::int64_t hp;
};

class ResolutionTest : public BattleTest {
protected:
    // Resolves one command of inSkill from the source onto the targets and returns its results.
    const std::vector<SkillResult*>& Use(Skill& inSkill, CharacterData& inSource, std::vector<CharacterData*> inTargets) {
        command.Reset(inSkill, inSource);
        for (CharacterData* target : inTargets) command.AddTarget(*target);
        battle.ReceiveSkillCommand(command);
        battle.ResolveActiveSkillCommand();
        return battle.currentSkillResults();
    }
    SkillCommand command;
};

struct ScalingCase {
    const char* name;
    const char* skillId;
    SkillType type;
    bool friendly;
    std::int64_t base;
    std::function<void(CharacterData& source, CharacterData& target)> arrange;
    std::int64_t expected;
};

TEST_F(ResolutionTest, HitsAreScaledByTheBattlesModifiers) {
    const auto none = [](CharacterData&, CharacterData&) {};
    const ScalingCase cases[] = {
        {"a hostile sliver becomes -1", "TEST", SkillType::PHYSICAL, false, -4,
         [](CharacterData&, CharacterData& t) { t.stats().Set("dmg_reduction", 90); }, -1},
        {"a heal of 0.4 is written as 0", "TEST", SkillType::MAGICAL, true, 1,
         [](CharacterData& s, CharacterData&) { s.stats().Set("magic_boost", -60); }, 0},
        {"stone adds 50 to the reduction", "TEST", SkillType::PHYSICAL, false, -20,
         [](CharacterData&, CharacterData& t) {
             t.stats().Set("dmg_reduction", 10);
             ApplyStatusEffect(t, StatusEffect::CreateNew(StatusEffectType::STONE, 3));
         },
         -8},
        {"the pickaxe breaks stone fourfold", "PICKAXE", SkillType::PHYSICAL, false, -20,
         [](CharacterData&, CharacterData& t) {
             t.stats().Set("dmg_reduction", 10);
             ApplyStatusEffect(t, StatusEffect::CreateNew(StatusEffectType::STONE, 3));
         },
         -72},
        {"defending halves", "TEST", SkillType::PHYSICAL, false, -20,
         [](CharacterData&, CharacterData& t) { t.isDefending = true; }, -10},
        {"magic boost doubles", "TEST", SkillType::MAGICAL, false, -20,
         [](CharacterData& s, CharacterData&) { s.stats().Set("magic_boost", 100); }, -40},
        {"a group heal heals at most half the max hp", "GROUP_HEAL", SkillType::MAGICAL, true, 40,
         [](CharacterData& s, CharacterData& t) {
             s.stats().Set("magic_boost", 100);
             t.stats().Set("max_hp", 101);
             t.stats().Set("hp", 1);
         },
         50},
        {"ore takes the source's ore bust, at least 1", "TEST", SkillType::PHYSICAL, false, -500,
         [](CharacterData&, CharacterData& t) { t.SetFlags(CharacterFlags::MINABLE); }, -1},
        {"a plain hit stays as it is", "TEST", SkillType::PHYSICAL, false, -20, none, -20},
    };
    for (const ScalingCase& c : cases) {
        SCOPED_TRACE(c.name);
        host.party.Cleanup();
        host.enemies.Cleanup();
        auto source = Make(host.party, {});
        auto target = Make(host.enemies, {});
        StartBattleSetup();
        c.arrange(*source, *target);
        FixedHit skill(c.skillId, c.type, c.base, c.friendly);
        const auto& results = Use(skill, *source, {target.get()});
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0]->statChanges.Get("hp"), c.expected);
        EXPECT_FALSE(results[0]->wasEvaded);
    }
}

TEST_F(ResolutionTest, ABackAttackOnAMarkedTargetIsTwoAndAQuarterTimesTheHit) {
    auto source = Make(host.party, {});
    auto target = Make(host.enemies, {});
    StartBattleSetup();
    source->spawnPosition = {.x = 2.f};
    target->spawnPosition = {.x = 1.f};
    target->direction = -1;  // looking away from the source
    ApplyStatusEffect(*target, StatusEffect::CreateNew(StatusEffectType::MARKED, 3));
    FixedHit skill("TEST", SkillType::PHYSICAL, -20, false);
    skill.MarkAsBackAttackCapable();
    const auto& results = Use(skill, *source, {target.get()});
    EXPECT_TRUE(results[0]->wasBackAttack);
    EXPECT_EQ(results[0]->statChanges.Get("hp"), -45);

    // Ore is never attacked from behind.
    target->SetFlags(CharacterFlags::MINABLE);
    EXPECT_FALSE(Use(skill, *source, {target.get()})[0]->wasBackAttack);
}

TEST_F(ResolutionTest, PartyProtectionEvadesWhileATeammateStands) {
    auto source = Make(host.party, {});
    auto guard = Make(host.enemies, {.skills = {"PARTY_PROTECTION"}});
    auto mate = Make(host.enemies, {});
    StartBattleSetup();
    FixedHit skill("TEST", SkillType::PHYSICAL, -20, false);
    const SkillResult& evaded = *Use(skill, *source, {guard.get()})[0];
    EXPECT_TRUE(evaded.wasEvaded);
    EXPECT_EQ(evaded.statChanges.Get("hp"), -20);  // written, never applied
    EXPECT_EQ(guard->curHp(), 100);
    mate->SetDead(true);
    EXPECT_FALSE(Use(skill, *source, {guard.get()})[0]->wasEvaded);
    EXPECT_EQ(guard->curHp(), 80);
}

TEST_F(ResolutionTest, ADarkSaviorSavesATeammateOncePerBattle) {
    auto source = Make(host.party, {});
    auto target = Make(host.enemies, {});
    auto savior = Make(host.enemies, {.skills = {"DARK_SAVIOR"}});
    StartBattleSetup();
    FixedHit kill("TEST", SkillType::PHYSICAL, -500, false);
    EXPECT_TRUE(Use(kill, *source, {target.get()})[0]->invokedDarkSavior);
    EXPECT_EQ(target->curHp(), 1);
    EXPECT_FALSE(Use(kill, *source, {target.get()})[0]->invokedDarkSavior);
    EXPECT_EQ(target->curHp(), 0);
    // The savior does not save itself.
    EXPECT_FALSE(Use(kill, *source, {savior.get()})[0]->invokedDarkSavior);
}

TEST_F(ResolutionTest, ReflectionIsCappedAndRevengeHitsTheWholeTeam) {
    auto source = Make(host.party, {.hp = 1000});
    auto mate = Make(host.party, {.hp = 1000});
    auto target = Make(host.enemies, {.hp = 100});
    StartBattleSetup();
    target->stats().Set("dmg_reflection", 50);
    FixedHit hit("TEST", SkillType::PHYSICAL, -300, false);
    {
        const auto& results = Use(hit, *source, {target.get()});
        ASSERT_EQ(results.size(), 2u);
        EXPECT_TRUE(results[0]->targetReflectedDamage);
        EXPECT_TRUE(results[1]->indicatesReflectDamage);
        EXPECT_EQ(results[1]->statChanges.Get("hp"), -100);
        EXPECT_EQ(source->curHp(), 900);
    }
    host.enemies.Cleanup();
    auto vengeful = Make(host.enemies, {.hp = 100, .skills = {"REVENGE"}});
    StartBattleSetup();
    vengeful->stats().Set("dmg_reflection", 50);
    const auto& results = Use(hit, *source, {vengeful.get()});
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[1]->target, source.get());
    EXPECT_EQ(results[1]->statChanges.Get("hp"), -200);
    EXPECT_EQ(results[2]->target, mate.get());
    EXPECT_EQ(results[2]->statChanges.Get("hp"), -200);
}

TEST_F(ResolutionTest, AProtectedSourceTakesNoReflection) {
    auto source = Make(host.party, {.skills = {"PARTY_PROTECTION"}});
    auto target = Make(host.enemies, {});
    StartBattleSetup();
    target->stats().Set("dmg_reflection", 50);
    FixedHit hit("TEST", SkillType::PHYSICAL, -50, false);
    EXPECT_EQ(Use(hit, *source, {target.get()}).size(), 1u);
}

TEST_F(ResolutionTest, DefendMakesOneResultAndSurrenderNone) {
    auto source = Make(host.party, {});
    Make(host.enemies, {});
    StartBattleSetup();
    host.trip.isReportingDungeonStats = true;
    const auto& defended = Use(Skill::GetSkill("DEFEND"), *source, {source.get()});
    EXPECT_EQ(defended.size(), 1u);
    EXPECT_TRUE(source->isDefending);
    EXPECT_TRUE(Use(Skill::GetSkill("SURRENDER"), *source, {}).empty());
    // Both are physical commands of the party and are counted as its attacks.
    EXPECT_EQ(host.gameStats[GameStat::PHYSICAL_ATTACKS], 2);
}

TEST_F(ResolutionTest, TheDeadAreCollectedOnceAndLootedWhenTheyAreEnemies) {
    auto source = Make(host.party, {});
    auto target = Make(host.enemies, {});
    StartBattleSetup();
    std::vector<CharacterData*> died;
    int lootEvents = 0;
    auto deaths = battle.ECharactersDied.Connect([&](const std::vector<CharacterData*>& inDead) { died = inDead; });
    auto loot = battle.EEnemyLootEarned.Connect([&](CharacterData&, const LootBundle&, std::int32_t) { ++lootEvents; });
    target->stats().Set("hp", 0);
    battle.CheckForDeaths();
    battle.EarnLootForDeadEnemies();
    EXPECT_EQ(died, std::vector<CharacterData*>{target.get()});
    EXPECT_TRUE(target->dead());
    EXPECT_EQ(lootEvents, 1);
    died.clear();
    battle.CheckForDeaths();
    EXPECT_TRUE(died.empty());
}

}  // namespace
}  // namespace brim::test
