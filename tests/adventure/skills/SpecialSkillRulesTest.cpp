// The skills with a mechanic of their own: numbers drawn, halves taken, pockets picked, meals served.

#include <algorithm>

#include "adventure/skills/CurrentMeal.h"
#include "adventure/skills/DeviceNetwork.h"
#include "adventure/skills/SkillRuleFixture.h"
#include "adventure/skills/rules/Judgement.h"
#include "adventure/skills/rules/WrongNumber.h"
#include "core/ids/ItemId.h"
#include "core/ids/QuestId.h"
#include "model/meals/MealData.h"
#include "persistence/save/SaveFile.h"
#include "progression/quests/Quest.h"

namespace brim::test {
namespace {

// Most tests here look at a single proposed result through Propose, and turn to Use when the
// battle has to apply it. A proposal is not free of side effects: a theft marks its victim and
// some meals change the target's stats at once. The skill objects, the current meal and the
// network probe are shared between tests, so each test sets the ones it relies on.
class SpecialSkillTest : public SkillRuleTest {
protected:
    void SetUp() override {
        SkillRuleTest::SetUp();
        MealData::CreateMeals();
    }
    void TearDown() override {
        SetCurrentMeal(nullptr);
        // An empty probe takes away the one a test installed. Left in place, a probe that answers
        // false would halve DIAL_IT_UP in later tests.
        SetNetworkProbe({});
    }

    // The cast is to a reference, so a skill registered under this id with another type throws
    // std::bad_cast at once instead of handing back a null pointer.
    WrongNumber& Dialler() { return dynamic_cast<WrongNumber&>(Skill::GetSkill("WRONG_NUMBER")); }
};

TEST_F(SpecialSkillTest, EveryNumberOfAWrongNumberAnswersAsListed) {
    // Damage is written as a positive amount and negated when compared with the hp change. An
    // empty item means that the number earns none.
    struct Case {
        std::int32_t number;
        std::int64_t damage;
        std::vector<StatusEffectType> effects;
        std::string item;
    };
    // With an attack of 21: half is 10, half again is 31.
    const Case cases[] = {
        {1, 12, {}, ""},
        {2, 10, {}, ""},
        {3, 10, {}, ""},
        {4, 21, {}, ""},
        {5, 21, {StatusEffectType::STUNNED}, ""},
        {6, 21, {StatusEffectType::BURN}, ""},
        {7, 31, {}, std::string(ItemId::APPLE)},
        {8, 31, {StatusEffectType::STONE}, ""},
        {9, 9999, {}, ""},
    };
    // An odd attack makes the rounding visible: half of 21 is 10.5 and gives 10, one and a half
    // times is 31.5 and gives 31.
    auto source = Make(host.party, {.atk = 21});
    auto target = Make(host.enemies, {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        // The number is set directly, so the proposal answers for this one without a draw.
        Dialler().finalNumber = c.number;
        const SkillResult& r = Propose("WRONG_NUMBER", *source, *target);
        EXPECT_EQ(r.statChanges.Get("hp"), -c.damage);
        // This has to stop the test on a mismatch, because the loop below indexes the result's
        // effects by the expected count.
        ASSERT_EQ(r.statusEffects.size(), c.effects.size());
        for (std::size_t i = 0; i < c.effects.size(); ++i) EXPECT_EQ(r.statusEffects[i].type(), c.effects[i]);
        EXPECT_EQ(r.itemIdEarnedOnHit, c.item);
    }
    // Number 1 is 12 whatever the caller's attack.
    source->stats().Set("atk", 5000);
    Dialler().finalNumber = 1;
    EXPECT_EQ(Propose("WRONG_NUMBER", *source, *target).statChanges.Get("hp"), -12);
}

TEST_F(SpecialSkillTest, AWrongNumberIsDrawnOnceAUseAndRingsTheSameForEveryTarget) {
    auto source = Make(host.party, {.atk = 21});
    std::vector<std::shared_ptr<CharacterData>> targets;
    // 20000 hp lets each target outlive a hit of 9999, so none of the three results is shaped by a
    // death.
    for (int i = 0; i < 3; ++i) targets.push_back(Make(host.enemies, {.hp = 20000}));
    StartBattleSetup();
    // A fixed number takes the place of the draw. Three equal results then show that no target
    // causes a new one.
    Dialler().finalNumber = 9;
    const auto& nines = Use("WRONG_NUMBER", *source, {targets[0].get(), targets[1].get(), targets[2].get()});
    ASSERT_EQ(nines.size(), 3u);
    for (const SkillResult* r : nines) EXPECT_EQ(r->statChanges.Get("hp"), -9999);

    std::vector<std::int32_t> drawn;
    for (int i = 0; i < 200; ++i) {
        // The draw happens in this call, which is why the number can be read straight after it.
        Dialler().PerformSetupTasks();
        drawn.push_back(Dialler().finalNumber);
    }
    // The smallest and largest of 200 draws pin both ends of the range, 1 and 9. How often each
    // number comes up is not checked. If all nine were equally likely, missing a given one 200
    // times in a row would have a chance of well under one in a billion.
    EXPECT_EQ(*std::min_element(drawn.begin(), drawn.end()), 1);
    EXPECT_EQ(*std::max_element(drawn.begin(), drawn.end()), 9);
}

TEST_F(SpecialSkillTest, JudgementHalvesWhatIsLeftAndTakesTheLastHp) {
    // The attack of 500 has no part in the expected amounts: the damage comes from the target's
    // remaining hp alone.
    auto source = Make(host.party, {.atk = 500});
    auto target = Make(host.enemies, {.hp = 500});
    auto& judgement = dynamic_cast<Judgement&>(Skill::GetSkill("JUDGEMENT"));
    // Halves are truncated, so 101 gives 50 and 3 gives 1. At 1 hp the half would be 0 and is
    // raised to 1, which takes the last point. Only the first pair spells out its type; the others
    // take it from there.
    for (const auto& [hp, damage] : {std::pair{1, 1}, {2, 1}, {3, 1}, {101, 50}, {500, 250}}) {
        SCOPED_TRACE(hp);
        target->stats().Set("hp", hp);
        // The flag is used up by one proposal, which turns it into success and clears it, so it
        // has to be raised again for each amount.
        judgement.successWasDeterminedByAnimation = true;
        EXPECT_EQ(Propose("JUDGEMENT", *source, *target).statChanges.Get("hp"), -damage);
        EXPECT_TRUE(judgement.success);
        EXPECT_FALSE(judgement.successWasDeterminedByAnimation);
    }
}

TEST_F(SpecialSkillTest, ReapLeavesOneHpUnlessTheTargetIsGuarded) {
    auto source = Make(host.party, {});
    auto target = Make(host.enemies, {.hp = 500});
    StartBattleSetup();
    const SkillResult& r = *Use("REAP", *source, {target.get()})[0];
    // The reported change is 0 although the target drops from 500 to 1. Code that wants to know
    // what REAP did must look at the target's hp and not at this number.
    EXPECT_EQ(r.statChanges.Get("hp"), 0);
    EXPECT_EQ(target->curHp(), 1);

    auto guarded = Make(host.enemies, {.hp = 500, .skills = {"PARTY_PROTECTION"}});
    // The guarded enemy joined after the first setup, so the battle is set up again before it is
    // aimed at.
    StartBattleSetup();
    Use("REAP", *source, {guarded.get()});
    EXPECT_EQ(guarded->curHp(), 500);
}

TEST_F(SpecialSkillTest, ASweepingSmashHitsTheFirstInFullAndTheRestForFourFifths) {
    auto source = Make(host.party, {.atk = 33});
    auto first = Make(host.enemies, {});
    auto second = Make(host.enemies, {});
    StartBattleSetup();
    const auto& results = Use("SWEEPING_SMASH", *source, {first.get(), second.get()});
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0]->statChanges.Get("hp"), -33);
    // 33 x 0.8 is 26.4 and is truncated to 26. The place in the target list decides who takes the
    // full hit.
    EXPECT_EQ(results[1]->statChanges.Get("hp"), -26);
}

TEST_F(SpecialSkillTest, ClosingTimeThrowsOutCommonEnemiesAndMinibossesButNotBosses) {
    auto source = MakeAdventurer(host.party, {});
    // Damage is the full maximum of 700 or nothing at all; no rank takes a part of it.
    const struct {
        EnemyRank rank;
        std::int64_t damage;
    } cases[] = {{EnemyRank::NORM, 700}, {EnemyRank::MBOS, 700}, {EnemyRank::BOSS, 0}, {EnemyRank::DBOS, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.rank));
        auto target = MakeEnemy(host.enemies, {.hp = 700}, c.rank);
        // Current hp is set far below the maximum so that the two cannot be mistaken for each
        // other: a rule reading current hp would propose 5.
        target->stats().Set("hp", 5);  // the whole maximum counts, not what is left
        EXPECT_EQ(Propose("CLOSING_TIME", *source, *target).statChanges.Get("hp"), -c.damage);
    }
    // An adventurer is nobody's enemy type: an enemy using it on the party does nothing.
    auto enemy = MakeEnemy(host.enemies, {});
    EXPECT_EQ(Propose("CLOSING_TIME", *enemy, *source).statChanges.Get("hp"), 0);
}

TEST_F(SpecialSkillTest, DialItUpWithoutANetworkDoesHalfTruncatedAndStillAtLeastOne) {
    auto source = Make(host.party, {.atk = 15});
    auto target = Make(host.enemies, {.hp = 500});
    StartBattleSetup();
    // No probe is installed yet, and that counts as being connected: the full attack of 15 lands.
    EXPECT_EQ(Use("DIAL_IT_UP", *source, {target.get()})[0]->statChanges.Get("hp"), -15);
    SetNetworkProbe([] { return false; });
    // Half of 15 is 7.5, truncated to 7.
    EXPECT_EQ(Use("DIAL_IT_UP", *source, {target.get()})[0]->statChanges.Get("hp"), -7);
    // The half comes first; then a target that shrugs off nearly all of it still takes the minimum.
    target->stats().Set("dmg_reduction", 90);
    // The 7 left after halving is cut by 90 percent to 0.7, which would truncate to nothing, so
    // the minimum of 1 applies.
    EXPECT_EQ(Use("DIAL_IT_UP", *source, {target.get()})[0]->statChanges.Get("hp"), -1);
}

TEST_F(SpecialSkillTest, ADualStrikeLandsExactlyOneBlowFromBehind) {
    auto source = MakeAdventurer(host.party, {.atk = 30}, 2);
    auto target = Make(host.enemies, {});
    source->primaryWeaponDamage = 12;    // so the second blow, without the first weapon, is worth 18
    source->secondaryWeaponDamage = 10;  // and the first, without the second, 20
    // The source stands to the right of the target. A target with direction 1 therefore looks at
    // it, and one with direction -1 looks away.
    source->spawnPosition = {.x = 2.f};
    target->spawnPosition = {.x = 1.f};

    target->direction = -1;  // its back to the source: the first blow counts half again
    const SkillResult& behind = Propose("DUAL_STRIKE", *source, *target);
    // The first blow is 30 - 10 = 20, raised to 30 from behind, and the second is 30 - 12 = 18, so
    // 48 in all. Read as a double, the amount is compared without truncation.
    EXPECT_EQ(behind.statChanges.GetAsDouble("hp"), -(20 * 1.5 + 18));
    // The bonus for hitting from behind is separate from a critical and must not be reported as
    // one.
    EXPECT_FALSE(behind.wasCrit);

    target->direction = 1;  // facing the source: the second does
    // Now the first blow stays at 20 and the second grows from 18 to 27, so 47. The differing
    // totals show which blow got the bonus.
    EXPECT_EQ(Propose("DUAL_STRIKE", *source, *target).statChanges.GetAsDouble("hp"), -(20 + 18 * 1.5));
}

TEST_F(SpecialSkillTest, EachWeaponOfADualStrikeRollsItsOwnCritical) {
    auto source = MakeAdventurer(host.party, {.atk = 30}, 2);
    auto target = Make(host.enemies, {});
    source->primaryWeaponDamage = 10;
    source->secondaryWeaponDamage = 10;
    // A bonus of 100 makes a critical count double, which keeps the sums below in whole numbers.
    source->stats().Set("crit_bonus", 100);
    target->direction = 1;
    // Two sure criticals, one for each weapon. Both blows start at 20, and the second is raised to
    // 30 by its position, so doubling gives 40 + 60 = 100.
    source->autoCritsRemaining = 2;
    const SkillResult& both = Propose("DUAL_STRIKE", *source, *target);
    EXPECT_TRUE(both.wasCrit);
    EXPECT_TRUE(both.wasDoubleCrit);
    EXPECT_EQ(both.statChanges.GetAsDouble("hp"), -(20 * 2 + 30 * 2));

    // With a single sure critical left, the first blow takes it and the second lands plainly: 40 +
    // 30 = 70. The counter is set afresh so the case does not depend on what the proposal above
    // left in it.
    source->autoCritsRemaining = 1;
    const SkillResult& one = Propose("DUAL_STRIKE", *source, *target);
    EXPECT_TRUE(one.wasCrit);
    EXPECT_FALSE(one.wasDoubleCrit);
    EXPECT_EQ(one.statChanges.GetAsDouble("hp"), -(20 * 2 + 30));
}

TEST_F(SpecialSkillTest, AStunNeedsAnAdventurerAndLandsAlwaysWithTwoWeaponsAndHalfTheTimeWithOne) {
    auto twoHanded = MakeAdventurer(host.party, {}, 2);
    auto oneHanded = MakeAdventurer(host.party, {}, 1);
    auto enemy = Make(host.enemies, {});
    // Tells whether one proposal carried a stun, checking on the way that the skill never touches
    // hp and that a stun, when there is one, lasts two turns.
    const auto stuns = [&](CharacterData& inSource) {
        const SkillResult& r = Propose("STUN", inSource, *enemy);
        EXPECT_FALSE(r.statChanges.Has("hp"));
        const bool stunned = !r.statusEffects.empty();
        if (stunned) {
            EXPECT_EQ(r.statusEffects[0].type(), StatusEffectType::STUNNED);
            EXPECT_EQ(r.statusEffects[0].turnDuration(), 2);
        }
        return stunned;
    };
    int withTwo = 0;
    int withOne = 0;
    for (int i = 0; i < 400; ++i) {
        withTwo += stuns(*twoHanded) ? 1 : 0;
        withOne += stuns(*oneHanded) ? 1 : 0;
    }
    EXPECT_EQ(withTwo, 400);
    // An even chance gives about 200 stuns in 400 tries with a standard deviation of 10, so the
    // limits lie six deviations away on either side. They catch a wrong chance without depending
    // on the exact sequence of rolls.
    EXPECT_GT(withOne, 140);
    EXPECT_LT(withOne, 260);
    EXPECT_FALSE(stuns(*Make(host.enemies, {})));  // an enemy type never stuns with it
}

TEST_F(SpecialSkillTest, APocketIsPickedOnceAndOnlyACreaturesHoldsAnything) {
    auto thief = Make(host.party, {.atk = 10});
    // Makes a fresh victim each time, because being robbed marks a character and a used one could
    // not show a successful theft again.
    const auto creature = [&] {
        auto enemy = MakeEnemy(host.enemies, {});
        enemy->SetSpecies(Species::CREATURE);
        enemy->goldValue = 40;
        enemy->dropRate = 0;  // no roll for an item: the gold is taken
        enemy->heldEssence = 7;
        return enemy;
    };

    auto rat = creature();
    const SkillResult& pilfered = Propose("PILFER", *thief, *rat);
    ASSERT_TRUE(pilfered.stolenLoot);
    EXPECT_EQ(pilfered.stolenLoot->GetGold(), BigInteger(std::int64_t{40}));
    // The creature holds 7 essence, but a pilfer leaves it alone; only the ransack further down
    // takes it as well.
    EXPECT_EQ(pilfered.stolenLoot->GetEssence(), BigInteger(std::int64_t{0}));
    EXPECT_FALSE(pilfered.statChanges.Has("hp"));
    EXPECT_TRUE(rat->hasBeenStolenFrom);

    // Robbed once is robbed for good, by either hand; a ransack still hits.
    EXPECT_FALSE(Propose("PILFER", *thief, *rat).stolenLoot);
    const SkillResult& again = Propose("RANSACK", *thief, *rat);
    EXPECT_FALSE(again.stolenLoot);
    // The blow does not depend on the loot: an attack of 10 still does 12 to a target already
    // robbed.
    EXPECT_EQ(again.statChanges.Get("hp"), -12);

    auto bat = creature();
    const SkillResult& ransacked = Propose("RANSACK", *thief, *bat);
    ASSERT_TRUE(ransacked.stolenLoot);
    EXPECT_EQ(ransacked.stolenLoot->GetGold(), BigInteger(std::int64_t{40}));
    EXPECT_EQ(ransacked.stolenLoot->GetEssence(), BigInteger(std::int64_t{7}));

    auto ore = creature();
    // Being minable rules out loot even for a creature that has gold and essence.
    ore->SetFlags(CharacterFlags::MINABLE);
    auto person = creature();
    person->SetSpecies(Species::HUMAN);
    for (CharacterData* target : {static_cast<CharacterData*>(ore.get()), static_cast<CharacterData*>(person.get())}) {
        EXPECT_FALSE(Propose("PILFER", *thief, *target).stolenLoot);
        // An attempt that finds nothing still counts as the one robbery.
        EXPECT_TRUE(target->hasBeenStolenFrom);
    }
}

TEST_F(SpecialSkillTest, APilferWithARollToMakeTakesOneOfTheDrops) {
    auto thief = Make(host.party, {});
    auto rat = MakeEnemy(host.enemies, {});
    rat->SetSpecies(Species::CREATURE);
    rat->goldValue = 40;
    rat->SetItemDrops(4, {"6"});  // one in 4 / 2 always succeeds
    const SkillResult& r = Propose("PILFER", *thief, *rat);
    ASSERT_TRUE(r.stolenLoot);
    EXPECT_EQ(r.stolenLoot->GetItemQuantity("6"), 1);
    // The item comes in place of the gold and not on top of it, although the creature has 40.
    EXPECT_FALSE(r.stolenLoot->ContainsGold());
}

TEST_F(SpecialSkillTest, TransmuteAsksAndTheBattleDecidesOncePerBattle) {
    auto source = Make(host.party, {});
    auto first = MakeEnemy(host.enemies, {});
    auto second = MakeEnemy(host.enemies, {});
    StartBattleSetup();
    const SkillResult& proposed = Propose("TRANSMUTE", *source, *first);
    // The proposal only asks for the change. It neither turns the target nor uses up the battle's
    // one transmutation, as the successful use after it shows.
    EXPECT_TRUE(proposed.transmutesTarget);
    EXPECT_FALSE(proposed.statChanges.Has("hp"));

    const SkillResult& turned = *Use("TRANSMUTE", *source, {first.get()})[0];
    EXPECT_TRUE(turned.transmutesTarget);
    ASSERT_TRUE(turned.transmuteResult);
    EXPECT_TRUE(turned.transmuteResult->isOre());
    // The ore takes over the slot of the enemy it replaces, so positions within the team do not
    // shift.
    EXPECT_EQ(host.enemies.members[0], turned.transmuteResult);
    const SkillResult& refused = *Use("TRANSMUTE", *source, {second.get()})[0];
    // The second request comes in the same battle and is refused: the result says so, and the
    // enemy keeps its slot.
    EXPECT_TRUE(refused.failedATransmute);
    EXPECT_EQ(host.enemies.members[1], second);
}

TEST_F(SpecialSkillTest, AFishingResultIsEmpty) {
    auto source = MakeAdventurer(host.party, {});
    const SkillResult& fish = Propose("FISH", *source, *source);
    EXPECT_TRUE(fish.statChanges.IsEmpty());
    EXPECT_TRUE(fish.statusEffects.empty());
}

// The check gets both the target and the result because meals work in two ways: some change the
// target's stats during the proposal, others only report a team bonus or an hp change for the
// battle to apply.
struct MealCase {
    const char* meal;
    std::function<void(CharacterData&)> arrange;
    std::function<void(const CharacterData&, const SkillResult&)> check;
};

TEST_F(SpecialSkillTest, EachMealDoesWhatItsIdSays) {
    const auto none = [](CharacterData&) {};
    // MEAL_4 and MEAL_11 appear twice to cover their lower limits. A quarter of 90 hp is 22.5 and
    // costs 22, while a quarter of 3 would be 0 and costs 1. An attack of 50 loses a fifth and
    // becomes 40, while an attack of 1 cannot fall further.
    const MealCase cases[] = {
        {"MEAL_1", none, [](const CharacterData& t, const SkillResult&) { EXPECT_EQ(t.stats().Get("atk"), 11); }},
        {"MEAL_2", none,
         [](const CharacterData& t, const SkillResult&) {
             EXPECT_EQ(t.stats().Get("max_hp"), 102);
             // Current hp rises together with the maximum, so a healthy target stays at full
             // health.
             EXPECT_EQ(t.curHp(), 102);
         }},
        {"MEAL_3", none, [](const CharacterData&, const SkillResult& r) { EXPECT_EQ(r.teamBonusXpAwarded, 1); }},
        {"MEAL_4", [](CharacterData& t) { t.stats().Set("hp", 90); },
         [](const CharacterData&, const SkillResult& r) { EXPECT_EQ(r.statChanges.Get("hp"), -22); }},
        {"MEAL_4", [](CharacterData& t) { t.stats().Set("hp", 3); },
         [](const CharacterData&, const SkillResult& r) { EXPECT_EQ(r.statChanges.Get("hp"), -1); }},
        {"MEAL_5", none,
         [](const CharacterData&, const SkillResult& r) { EXPECT_EQ(r.teamNextEnemyGoldBoostPercent, 10); }},
        {"MEAL_6", none, [](const CharacterData&, const SkillResult& r) { EXPECT_EQ(r.teamNextOreBonusDrops, 1); }},
        {"MEAL_7", none, [](const CharacterData&, const SkillResult& r) { EXPECT_EQ(r.statChanges.Get("hp"), 10); }},
        {"MEAL_8", [](CharacterData& t) { t.stats().Set("mp", 3); },
         [](const CharacterData& t, const SkillResult&) { EXPECT_EQ(t.curMp(), 5); }},
        {"MEAL_9", none,
         [](const CharacterData&, const SkillResult& r) { EXPECT_EQ(r.teamNextCritDamageBoostPercent, 10); }},
        {"MEAL_10", none,
         [](const CharacterData&, const SkillResult& r) { EXPECT_EQ(r.teamNextEnemyEssenceBoostPercent, 5); }},
        {"MEAL_11", [](CharacterData& t) { t.stats().Set("atk", 50); },
         [](const CharacterData& t, const SkillResult&) { EXPECT_EQ(t.stats().Get("atk"), 40); }},
        {"MEAL_11", [](CharacterData& t) { t.stats().Set("atk", 1); },
         [](const CharacterData& t, const SkillResult&) { EXPECT_EQ(t.stats().Get("atk"), 1); }},
    };
    auto chef = Make(host.party, {});
    Skill& cook = Skill::GetSkill("COOK");
    for (const MealCase& c : cases) {
        SCOPED_TRACE(c.meal);
        const MealData& meal = MealData::GetMeal(c.meal);
        // The target is created anew for each case, on the side the meal is meant for, so no meal
        // builds on the stats another one changed.
        auto target = Make(meal.EffectIsFriendly() ? host.party : host.enemies, {});
        c.arrange(*target);
        SetCurrentMeal(&meal);
        const SkillResult& r = Propose("COOK", *chef, *target);
        // COOK is a single shared object whose flags follow the current meal. Code that reads them
        // must do so while the intended meal is set.
        EXPECT_EQ(cook.isFriendly, meal.EffectIsFriendly());
        EXPECT_EQ(cook.isHealing, std::string_view(c.meal) == "MEAL_7");
        c.check(*target, r);
    }
}

TEST_F(SpecialSkillTest, AMealChangedAtOnceSurvivesAnEvasion) {
    auto chef = Make(host.party, {});
    Make(host.party, {});
    auto enemy = Make(host.enemies, {});
    StartBattleSetup();
    // 50 leaves room for several cuts of a fifth before the floor of 1, where the stat could no
    // longer fall.
    enemy->stats().Set("atk", 50);
    enemy->stats().Set("evade", 90);
    SetCurrentMeal(&MealData::GetMeal("MEAL_11"));
    bool evadedOnce = false;
    // With an evade of 90 the first or second try will normally be evaded, and the loop stops
    // there; 20 tries only bound it. The attack must drop in each round, the evaded one included,
    // because the meal changes it before evasion is decided.
    for (int i = 0; i < 20 && !evadedOnce; ++i) {
        const std::int64_t before = enemy->stats().Get("atk");
        evadedOnce = Use("COOK", *chef, {enemy.get()})[0]->wasEvaded;
        EXPECT_LT(enemy->stats().Get("atk"), before);
    }
    EXPECT_TRUE(evadedOnce);
}

TEST_F(SpecialSkillTest, AChefServingItsAlliesDoesNotTurnItsBackOnTheEnemy) {
    auto chef = Make(host.party, {});
    auto ally = Make(host.party, {});
    Make(host.enemies, {});
    StartBattleSetup();
    chef->spawnPosition = {.x = -2.f};
    ally->spawnPosition = {.x = -3.f};  // behind the chef, who faces the enemies on the right
    chef->direction = 1;
    // Setting a hostile meal first leaves COOK unfriendly. The switch to MEAL_2 has to undo that
    // before the use, or the chef would treat its ally as a foe and turn round to face it.
    SetCurrentMeal(&MealData::GetMeal("MEAL_4"));  // the last meal went to the enemies
    SetCurrentMeal(&MealData::GetMeal("MEAL_2"));
    EXPECT_TRUE(Skill::GetSkill("COOK").isFriendly);
    Use("COOK", *chef, {ally.get()});
    // The ally is to the left, so a turn towards it would show as -1.
    EXPECT_EQ(chef->direction, 1);
    EXPECT_EQ(ally->stats().Get("max_hp"), 102);
}

TEST_F(SpecialSkillTest, CookingWithNoMealChosenServesNothing) {
    auto chef = Make(host.party, {});
    auto ally = Make(host.party, {});
    auto enemy = Make(host.enemies, {});
    StartBattleSetup();
    // A friendly healing meal is cooked first, so the flags start out true. Otherwise the final
    // checks could pass without anything having been cleared.
    SetCurrentMeal(&MealData::GetMeal("MEAL_7"));
    Propose("COOK", *chef, *ally);
    ASSERT_TRUE(Skill::GetSkill("COOK").isFriendly);

    SetCurrentMeal(nullptr);
    // These are copies taken before the use; the comparison at the end covers all the stats and
    // not only hp.
    const Stats allyBefore = ally->stats();
    const Stats enemyBefore = enemy->stats();
    // With no meal there is no intended side, so both an ally and an enemy are tried.
    for (CharacterData* target : {ally.get(), enemy.get()}) {
        const auto& results = Use("COOK", *chef, {target});
        ASSERT_EQ(results.size(), 1u);
        EXPECT_TRUE(results[0]->statChanges.Get("hp") == 0);
        EXPECT_TRUE(results[0]->statusEffects.empty());
        EXPECT_EQ(results[0]->teamBonusXpAwarded, 0);
    }
    // Having no meal also resets the flags that MEAL_7 had raised.
    EXPECT_FALSE(Skill::GetSkill("COOK").isFriendly);
    EXPECT_FALSE(Skill::GetSkill("COOK").isHealing);
    EXPECT_EQ(ally->stats(), allyBefore);
    EXPECT_EQ(enemy->stats(), enemyBefore);
}

TEST_F(SpecialSkillTest, SwiftMetalHitsTwiceAsHardAgainOnceTheCarpentersQuestIsClaimed) {
    Quest::CreateQuests();
    auto source = Make(host.party, {.atk = 10});
    auto target = Make(host.enemies, {});
    Skill& nails = Skill::GetSkill("SWIFT_METAL");
    const auto quest = static_cast<std::int32_t>(QuestId::CARPENTER_POWER_UP_SKILL);

    SaveFile file;
    // A save file without the quest gives the plain multiplier of 2, hence 20 from an attack of
    // 10.
    Skill::AugmentAllSkillsBasedOnSaveFile(file);
    EXPECT_EQ(nails.attackMultiplier, 2.f);
    EXPECT_EQ(Propose("SWIFT_METAL", *source, *target).statChanges.Get("hp"), -20);

    file.GiveQuest(quest);
    file.GetQuest(quest).ForceCompletion();
    // The skills do not follow the file by themselves: after each change to a quest they must be
    // augmented again to see it.
    Skill::AugmentAllSkillsBasedOnSaveFile(file);
    EXPECT_EQ(nails.attackMultiplier, 2.f);  // done but not yet claimed
    file.GetQuest(quest).MarkAsClaimed();
    Skill::AugmentAllSkillsBasedOnSaveFile(file);
    // The claim doubles the multiplier from 2 to 4. Although the same file has now been applied
    // three times, the steps do not compound.
    EXPECT_EQ(nails.attackMultiplier, 4.f);
    EXPECT_EQ(Propose("SWIFT_METAL", *source, *target).statChanges.Get("hp"), -40);

    // Another file, another carpenter.
    Skill::AugmentAllSkillsBasedOnSaveFile(SaveFile{});
    // Applying a fresh file takes the bonus back, so loading another save does not inherit it. It
    // also leaves the shared skill as other tests expect to find it.
    EXPECT_EQ(nails.attackMultiplier, 2.f);
}

}  // namespace
}  // namespace brim::test
