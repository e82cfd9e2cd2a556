// The resolution of a command: scaling, reduction, evasion, death saves and reflection.

#include <functional>

#include "BattleFixture.h"
#include "core/ids/ItemId.h"

namespace brim::test {
namespace {

// A skill whose rule proposes a fixed hp change, so that what the battle makes of it shows plainly. Named
// after a skill of the registry, it carries that skill's traits, which are what the battle asks for.
class FixedHit : public Skill {
public:
    // The hp is signed: negative for damage, positive for healing. An id that the registry lacks
    // is allowed and simply brings no traits, so the battle treats the skill by its type and
    // friendliness alone.
    FixedHit(std::string inId, SkillType inType, std::int64_t inHp, bool inFriendly)
        : Skill(std::move(inId)), hp(inHp) {
        type = inType;
        isFriendly = inFriendly;
        if (Skill::Exists(id)) AddTraits(Skill::GetSkill(id).traits);
    }
    using Skill::GenerateResultToTarget;
    // The result is taken from the battle's pool and returned by reference, so the battle goes on
    // to scale and apply the same object that the tests later read.
    SkillResult& GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                        CharacterData& inTarget) override {
        SkillResult& result = inPool.GetNext();
        result.Init(*this, inSource, inTarget);
        result.statChanges.Set("hp", hp);
        return result;
    }
    std::int64_t hp;
};

// Runs a command through the battle in one call, without a trip loop or turn order. The returned
// list belongs to the battle and is not a copy, so a test reads it before it calls Use again.
class ResolutionTest : public BattleTest {
protected:
    // Resolves one command of inSkill from the source onto the targets and returns its results.
    const std::vector<SkillResult*>& Use(Skill& inSkill, CharacterData& inSource,
                                         std::vector<CharacterData*> inTargets) {
        // The same command object serves each call, so it is reset to the new skill and source
        // before targets are added.
        command.Reset(inSkill, inSource);
        for (CharacterData* target : inTargets) command.AddTarget(*target);
        battle.ReceiveSkillCommand(command);
        battle.ResolveActiveSkillCommand();
        return battle.currentSkillResults();
    }
    SkillCommand command;
};

// One row of the scaling table: a hit of base hp from source to target, after arrange has changed
// either of them, must be written into the result as expected.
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
    // The first two rows show that rounding depends on the side. A hit of -4 less 90 percent is
    // -0.4 and still costs 1 hp, while a heal of 1 at a boost of -60 is 0.4 and comes to nothing.
    const ScalingCase cases[] = {
        {"a hostile sliver becomes -1", "TEST", SkillType::PHYSICAL, false, -4,
         [](CharacterData&, CharacterData& t) { t.stats().Set("dmg_reduction", 90); }, -1},
        {"a heal of 0.4 is written as 0", "TEST", SkillType::MAGICAL, true, 1,
         [](CharacterData& s, CharacterData&) { s.stats().Set("magic_boost", -60); }, 0},
        {"stone adds 50 to the reduction", "TEST", SkillType::PHYSICAL, false, -20,
         [](CharacterData&, CharacterData& t) {
             // 10 of its own and 50 from stone make a reduction of 60, so 20 becomes 8.
             t.stats().Set("dmg_reduction", 10);
             ApplyStatusEffect(t, StatusEffect::CreateNew(StatusEffectType::STONE, 3));
         },
         -8},
        {"the pickaxe breaks stone fourfold", "PICKAXE", SkillType::PHYSICAL, false, -20,
         [](CharacterData&, CharacterData& t) {
             // Against the pickaxe the stone gives no protection, but the target's own reduction
             // stays: 20 less 10 percent is 18, and four times that is 72.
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
             // The boost doubles the heal from 40 to 80, which is over the cap: half of 101 is
             // 50.5, cut to 50.
             s.stats().Set("magic_boost", 100);
             t.stats().Set("max_hp", 101);
             // At 1 hp the target lacks 100, so it is the cap that limits the heal and not the
             // room left to heal.
             t.stats().Set("hp", 1);
         },
         50},
        {"ore takes the source's ore bust, at least 1", "TEST", SkillType::PHYSICAL, false, -500,
         [](CharacterData&, CharacterData& t) { t.SetFlags(CharacterFlags::MINABLE); }, -1},
        {"a plain hit stays as it is", "TEST", SkillType::PHYSICAL, false, -20, none, -20},
    };
    for (const ScalingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The teams outlive a row of the table, so both are emptied first; otherwise the
        // combatants of earlier rows would stand in the battle too.
        host.party.Cleanup();
        host.enemies.Cleanup();
        auto source = Make(host.party, {});
        auto target = Make(host.enemies, {});
        StartBattleSetup();
        // Runs after the battle is set up, so the changes apply to the state that the command
        // meets.
        c.arrange(*source, *target);
        FixedHit skill(c.skillId, c.type, c.base, c.friendly);
        const auto& results = Use(skill, *source, {target.get()});
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0]->statChanges.Get("hp"), c.expected);
        // An evaded hit also has its hp written into the result, so the number alone would not
        // show that the hit landed.
        EXPECT_FALSE(results[0]->wasEvaded);
    }
}

// The source stands at 2 and the target at 1, looking towards smaller x. The back attack and the
// mark together multiply the hit by 2.25: 20 becomes 45.
TEST_F(ResolutionTest, ABackAttackOnAMarkedTargetIsTwoAndAQuarterTimesTheHit) {
    auto source = Make(host.party, {});
    auto target = Make(host.enemies, {});
    StartBattleSetup();
    source->spawnPosition = {.x = 2.f};
    target->spawnPosition = {.x = 1.f};
    target->direction = -1;  // looking away from the source
    ApplyStatusEffect(*target, StatusEffect::CreateNew(StatusEffectType::MARKED, 3));
    FixedHit skill("TEST", SkillType::PHYSICAL, -20, false);
    // A skill has to be declared capable of back attacks; the positions are only the other half of
    // the condition.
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
    // The protection belongs to the guard itself but depends on its mate. While the mate stands
    // the guard evades and keeps its 100 hp; with the mate dead the same hit lands and leaves 80.
    auto guard = Make(host.enemies, {.skills = {"PARTY_PROTECTION"}});
    auto mate = Make(host.enemies, {});
    StartBattleSetup();
    FixedHit skill("TEST", SkillType::PHYSICAL, -20, false);
    const SkillResult& evaded = *Use(skill, *source, {guard.get()})[0];
    EXPECT_TRUE(evaded.wasEvaded);
    EXPECT_EQ(evaded.statChanges.Get("hp"), -20);  // written, never applied
    EXPECT_EQ(guard->curHp(), 100);
    // Only the dead flag is set and the mate's hp stays at 100, so it is the flag that ends the
    // protection.
    mate->SetDead(true);
    EXPECT_FALSE(Use(skill, *source, {guard.get()})[0]->wasEvaded);
    EXPECT_EQ(guard->curHp(), 80);
}

TEST_F(ResolutionTest, ADarkSaviorSavesATeammateOncePerBattle) {
    auto source = Make(host.party, {});
    auto target = Make(host.enemies, {});
    auto savior = Make(host.enemies, {.skills = {"DARK_SAVIOR"}});
    StartBattleSetup();
    // 500 against 100 hp is deadly whatever the rounding. The first blow is stopped at 1 hp; the
    // second finds the save spent and takes the target to 0, not below.
    FixedHit kill("TEST", SkillType::PHYSICAL, -500, false);
    EXPECT_TRUE(Use(kill, *source, {target.get()})[0]->invokedDarkSavior);
    EXPECT_EQ(target->curHp(), 1);
    EXPECT_FALSE(Use(kill, *source, {target.get()})[0]->invokedDarkSavior);
    EXPECT_EQ(target->curHp(), 0);
    // The savior does not save itself.
    EXPECT_FALSE(Use(kill, *source, {savior.get()})[0]->invokedDarkSavior);
}

TEST_F(ResolutionTest, ReflectionIsCappedAndRevengeHitsTheWholeTeam) {
    // With 1000 hp each, the party members survive the reflected damage, so it can be read in
    // full.
    auto source = Make(host.party, {.hp = 1000});
    auto mate = Make(host.party, {.hp = 1000});
    auto target = Make(host.enemies, {.hp = 100});
    StartBattleSetup();
    target->stats().Set("dmg_reflection", 50);
    FixedHit hit("TEST", SkillType::PHYSICAL, -300, false);
    {
        // Half of 300 would be 150, but the reflection is capped at 100, which takes the source
        // from 1000 to 900. The hit itself comes first in the list and the reflection follows as a
        // result of its own.
        const auto& results = Use(hit, *source, {target.get()});
        ASSERT_EQ(results.size(), 2u);
        EXPECT_TRUE(results[0]->targetReflectedDamage);
        EXPECT_TRUE(results[1]->indicatesReflectDamage);
        EXPECT_EQ(results[1]->statChanges.Get("hp"), -100);
        EXPECT_EQ(source->curHp(), 900);
    }
    // The first target has to leave before the second battle, so that the vengeful enemy stands
    // alone.
    host.enemies.Cleanup();
    auto vengeful = Make(host.enemies, {.hp = 100, .skills = {"REVENGE"}});
    StartBattleSetup();
    vengeful->stats().Set("dmg_reflection", 50);
    const auto& results = Use(hit, *source, {vengeful.get()});
    // The hit, then one reflection for each party member, the source first. Each takes 200, twice
    // the capped amount above, though the mate struck nobody.
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[1]->target, source.get());
    EXPECT_EQ(results[1]->statChanges.Get("hp"), -200);
    EXPECT_EQ(results[2]->target, mate.get());
    EXPECT_EQ(results[2]->statChanges.Get("hp"), -200);
}

TEST_F(ResolutionTest, AProtectedSourceTakesNoReflection) {
    // The source has no teammate here. Unlike the evasion, this side of the protection does not
    // need one: the reflection of 25 is left out and the hit is the only result.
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
    // Switched on before the commands, as the attack count is read at the end.
    host.trip.isReportingDungeonStats = true;
    const auto& defended = Use(Skill::GetSkill("DEFEND"), *source, {source.get()});
    EXPECT_EQ(defended.size(), 1u);
    EXPECT_TRUE(source->isDefending);
    // A command without targets resolves to an empty list, yet it still counts as an attack.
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
    // The handler copies the list, so the test can look at it after the event is over.
    auto deaths = battle.ECharactersDied.Connect([&](const std::vector<CharacterData*>& inDead) { died = inDead; });
    auto loot = battle.EEnemyLootEarned.Connect([&](CharacterData&, const LootBundle&, std::int32_t) { ++lootEvents; });
    // The hp is set by hand and no command is resolved, so CheckForDeaths has to find the dead by
    // itself. It runs before the loot, which is earned for enemies already marked dead.
    target->stats().Set("hp", 0);
    battle.CheckForDeaths();
    battle.EarnLootForDeadEnemies();
    EXPECT_EQ(died, std::vector<CharacterData*>{target.get()});
    EXPECT_TRUE(target->dead());
    EXPECT_EQ(lootEvents, 1);
    // Emptied first, so that a name in the list afterwards could only come from the second check.
    died.clear();
    battle.CheckForDeaths();
    EXPECT_TRUE(died.empty());
}

// The life-saving item keeps a wearer at 1 hp only when it had more than 1 before the killing blow.
TEST_F(ResolutionTest, TheLifeItemSavesOnlyAWearerAboveOneHp) {
    auto source = Make(host.enemies, {});
    auto wearer = MakeAdventurer(host.party, {}, {std::string(ItemId::MYTHIC_ACC_4)});
    auto plain = MakeAdventurer(host.party, {});
    StartBattleSetup();
    FixedHit kill("TEST", SkillType::PHYSICAL, -500, false);
    struct Case {
        CharacterData* target;
        std::int64_t hpBefore;
        std::int64_t hpAfter;
    };
    // The wearer falls to 1 from 2 hp but to 0 from 1 hp, so the item cannot save it blow after
    // blow. The plain adventurer dies from 2 hp, which shows that the item does the saving.
    for (const Case& c : {Case{wearer.get(), 2, 1}, Case{wearer.get(), 1, 0}, Case{plain.get(), 2, 0}}) {
        SCOPED_TRACE(c.hpBefore);
        c.target->stats().Set("hp", c.hpBefore);
        const SkillResult& result = *Use(kill, *source, {c.target})[0];
        EXPECT_EQ(c.target->curHp(), c.hpAfter);
        // A save by the item is not reported as one by a dark savior.
        EXPECT_FALSE(result.invokedDarkSavior);
    }
}

// What a command does for the whole party comes from its first result only, and the ore bonus stops at 5.
TEST_F(ResolutionTest, TeamEffectsComeFromTheFirstTargetAndTheOreBonusIsCapped) {
    // Puts the same team effects on the result of each target, so that counting more than the
    // first would show in the totals.
    class OreBonusHit : public FixedHit {
    public:
        OreBonusHit() : FixedHit("TEST", SkillType::PHYSICAL, -1, false) {}
        SkillResult& GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                            CharacterData& inTarget) override {
            SkillResult& result = FixedHit::GenerateResultToTarget(inPool, inSource, inTarget);
            result.teamNextOreBonusDrops = 3;
            result.teamNextCritDamageBoostPercent = 10;
            return result;
        }
    } skill;
    auto source = Make(host.party, {});
    auto e0 = Make(host.enemies, {});
    auto e1 = Make(host.enemies, {});
    StartBattleSetup();
    // Two targets each propose 3 drops and 10 percent. Counting both would give 5 after the cap
    // and 20; the first alone gives 3 and 10.
    Use(skill, *source, {e0.get(), e1.get()});
    EXPECT_EQ(host.trip.nextOreBonusDrops, 3);
    EXPECT_EQ(host.trip.nextCritDamageBoostPercent, 10);
    Use(skill, *source, {e0.get(), e1.get()});
    // 3 + 3 = 6 is cut to the cap of 5, while the crit boost has no such limit here and goes from
    // 10 to 20.
    EXPECT_EQ(host.trip.nextOreBonusDrops, 5);
    EXPECT_EQ(host.trip.nextCritDamageBoostPercent, 20);
}

// When the vacation lord falls, every enemy still standing falls with it in the same turn.
TEST_F(ResolutionTest, TheVacationLordTakesItsTeamDownWithIt) {
    Make(host.party, {});
    auto lord = Make(host.enemies, {});
    // The rule goes by the character's id, so an ordinary fighter becomes the lord by taking it.
    lord->SetId("vacation_lord_large");
    auto guard = Make(host.enemies, {});
    StartBattleSetup();
    std::vector<CharacterData*> died;
    auto deaths = battle.ECharactersDied.Connect([&](const std::vector<CharacterData*>& inDead) { died = inDead; });
    lord->stats().Set("hp", 0);
    battle.CheckForDeaths();
    // The guard still has its full hp, but is reported in the same event, after the lord.
    EXPECT_EQ(died, (std::vector<CharacterData*>{lord.get(), guard.get()}));
    EXPECT_TRUE(guard->dead());
}

class LootTest : public ResolutionTest {
protected:
    // Kills inEnemy inTimes over and counts the loot and keys that it earned.
    struct Earned {
        // A bundle counts once in withItem however many items it holds, while items adds up the
        // quantities: one bundle with 4 chunks gives 1 and 4.
        int bundles = 0;
        int withItem = 0;
        std::int64_t items = 0;
        int keys = 0;
    };
    Earned KillRepeatedly(EnemyCharacterData& inEnemy, int inTimes) {
        Earned earned;
        // Declared after the counts that the handler writes to by reference, so it is destroyed
        // before them.
        auto loot =
            battle.EEnemyLootEarned.Connect([&](CharacterData&, const LootBundle& inBundle, std::int32_t inKeys) {
                ++earned.bundles;
                earned.keys += inKeys;
                bool item = false;
                for (const Loot& entry : inBundle.loot()) {
                    if (entry.lootType() != LootType::ITEM) continue;
                    item = true;
                    earned.items += entry.quantity.ToInt64Saturated();
                }
                earned.withItem += item ? 1 : 0;
            });
        // Loot is earned directly, without a blow or a death check, so one enemy can be looted as
        // often as the odds need.
        for (int i = 0; i < inTimes; ++i) battle.EarnLootForCharacter(inEnemy);
        return earned;
    }
    std::shared_ptr<EnemyCharacterData> MakeEnemy(EnemyRank inRank) {
        // Make builds an EnemyCharacterData but returns it as its base type, so the static cast
        // back is valid.
        auto enemy = std::static_pointer_cast<EnemyCharacterData>(Make(host.enemies, {}));
        enemy->rank = inRank;
        return enemy;
    }
};

TEST_F(LootTest, OreDropsItsBonusAndAGoodFindShortensTheOdds) {
    auto finder = Make(host.party, {});
    finder->stats().Set("item_find", 150);
    auto ore = MakeEnemy(EnemyRank::NORM);
    ore->SetFlags(CharacterFlags::MINABLE);
    ore->SetItemDrops(1, {"ore_chunk"});
    auto common = MakeEnemy(EnemyRank::NORM);
    common->SetItemDrops(12, {"bone"});
    StartBattleSetup();
    // Has to come after the item find is set and before the first kill. Nobody is dead yet, so it
    // earns nothing itself.
    battle.EarnLootForDeadEnemies();  // the party's item find is taken here
    host.areaItem = "area_find";

    // An ore drop with 3 bonus drops waiting gives 4 items, and the bonus is spent.
    host.trip.nextOreBonusDrops = 3;
    EXPECT_EQ(KillRepeatedly(*ore, 1).items, 4);
    EXPECT_EQ(host.trip.nextOreBonusDrops, 0);
    // A drop rate of 12 less an item find of 150 (at most 10) rolls one in 2, which always succeeds.
    const Earned earned = KillRepeatedly(*common, 40);
    EXPECT_EQ(earned.withItem, 40);
}

TEST_F(LootTest, KeysFollowTheBattleNumberAndTheRank) {
    Make(host.party, {});
    auto miniboss = MakeEnemy(EnemyRank::MBOS);
    auto boss = MakeEnemy(EnemyRank::BOSS);
    StartBattleSetup();
    battle.EarnLootForDeadEnemies();

    // Before the first key has been seen: one key for a miniboss past battle 24 once an alternate path was seen.
    host.flags = {Flag::SEEN_ALT_PATH};
    struct Case {
        std::int32_t battleNum;
        EnemyCharacterData* enemy;
        int keys;
    };
    // Each row kills three times, so 3 means a key for every kill. Battle 24 is just short of the
    // limit, and a boss gets none in battle 25 either.
    for (const Case& c : {Case{25, miniboss.get(), 3}, Case{24, miniboss.get(), 0}, Case{25, boss.get(), 0}}) {
        SCOPED_TRACE(c.battleNum);
        // The number is changed on the trip without a new battle setup, as the key rule reads it
        // from there.
        host.trip.battleNum = c.battleNum;
        EXPECT_EQ(KillRepeatedly(*c.enemy, 3).keys, c.keys);
    }

    // Once it has: a chance by battle number, 10 more for a boss; a miniboss in battle 300 has none.
    host.flags = {Flag::SEEN_ADVENTURE_KEY};
    host.trip.battleNum = 300;
    EXPECT_EQ(KillRepeatedly(*miniboss, 200).keys, 0);
    host.trip.battleNum = 150;
    // 10 for the battle number and 10 for the boss. About 40 keys are expected from 200 kills, and
    // the limits of 10 and 70 are some five standard deviations away, so the test does not hang on
    // the dice.
    const int bossKeys = KillRepeatedly(*boss, 200).keys;  // a chance of 20 each
    EXPECT_GT(bossKeys, 10);
    EXPECT_LT(bossKeys, 70);
}

}  // namespace
}  // namespace brim::test
