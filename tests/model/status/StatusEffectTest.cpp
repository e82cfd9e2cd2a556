/*
 * Checks status effects at two levels: a StatusEffect driven directly through ProcTarget,
 * ApplyToTarget, RemoveFromTarget and CombineWith, and an enemy character that receives effects
 * through ApplyStatusEffect. Apart from the first test, which reads fixed properties of the types,
 * each one builds a target from a short list of stats, lets effects act on it and reads back hit
 * points, mana, stats or the effect's own counters. Effects that change a stat remember the amount
 * they really changed, so the same object that was applied has to be removed for the target to
 * return to its start.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/ModelFixture.h"
#include "model/characters/EnemyCharacterData.h"
#include "model/status/StatusEffect.h"

namespace brim::test {
namespace {

class StatusEffectTest : public ModelTest {
protected:
    // Stats left out of the list are not set at all, and tests lean on that: one target has mana
    // but no max_mp, another must hold exactly one stat.
    std::shared_ptr<EnemyCharacterData> Target(std::initializer_list<std::pair<std::string_view, double>> inStats) {
        auto target = std::make_shared<EnemyCharacterData>();
        for (auto [key, value] : inStats) target->stats().Set(key, value);
        return target;
    }
};

TEST_F(StatusEffectTest, NewEffectsAndTheirTables) {
    StatusEffect marked(StatusEffectType::MARKED, 3);
    EXPECT_EQ(marked.turnsActive(), 0);
    EXPECT_TRUE(marked.onlyProcsOnOwnTurn());
    EXPECT_FALSE(marked.hasCustomProc());
    EXPECT_TRUE(StatusEffect(StatusEffectType::LURE, 1).hasCustomProc());
    // A duration of 0 counts as expired from the start, without a single tick.
    EXPECT_TRUE(StatusEffect(StatusEffectType::BURN, 0).hasExpired());

    EXPECT_EQ(StatusEffect(StatusEffectType::ATK_UP, 2).textColor(), HexToColor("4ee0ff"));
    EXPECT_EQ(StatusEffect::GetStatusEffectTextColor(StatusEffectType::BURN), HexToColor("ff0000"));
    EXPECT_EQ(StatusEffect::GetStatusEffectTextColor(StatusEffectType::FROZEN), (Rgba{0, 0, 1, 1}));
    EXPECT_EQ(StatusEffect::GetStatusEffectSprite(StatusEffectType::MP_DRAIN),
              (SpriteRef{"ui", "icon_status_mp_drain"}));

    EXPECT_TRUE(StatusEffect(StatusEffectType::SPEED_DOWN, 1).IsNegative());
    EXPECT_TRUE(StatusEffect(StatusEffectType::LURE, 1).IsPositive());
    // HP_REGEN belongs to neither group, so asking throws instead of answering false. FAIL() marks
    // the test as failed and leaves it if no exception came.
    try {
        StatusEffect(StatusEffectType::HP_REGEN, 1).IsNegative();
        FAIL();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Status effect type 'HP_REGEN' has no definition for it being negative or positive");
    }

    // Refreshing types are the ones that never stack.
    std::vector<StatusEffectType> refreshing;
    // Walks the whole enum, so a new type that combines with its own kind changes the count of 12
    // and shows up here.
    for (StatusEffectType type : EnumValues<StatusEffectType>())
        if (StatusEffect(type, 1).CombinesWithOwnType()) refreshing.push_back(type);
    EXPECT_EQ(refreshing.size(), 12u);
    EXPECT_FALSE(StatusEffect(StatusEffectType::EVADE_UP, 1).CombinesWithOwnType());
}

TEST_F(StatusEffectTest, BurnGrowsEachTickUntilItExpires) {
    auto target = Target({{"hp", 1000}, {"max_hp", 1000}});
    StatusEffect burn(StatusEffectType::BURN, 3);
    std::vector<std::int64_t> hits;
    // The hits are 60 times the number of the tick, 360 hit points in all. The share is taken from
    // max_hp, which stays at 1000; taken from the 940 left after the first tick, the second hit
    // would not be 120.
    for (int tick = 0; tick < 3; ++tick) {
        std::int64_t before = target->curHp();
        burn.ProcTarget(*target);
        hits.push_back(before - target->curHp());
    }
    EXPECT_EQ(hits, (std::vector<std::int64_t>{60, 120, 180}));
    EXPECT_TRUE(burn.hasExpired());
    EXPECT_EQ(target->mostRecentSourceOfDamage, "Burn");
    EXPECT_TRUE(target->mostRecentSourceOfDamageWasStatusEffect);
    EXPECT_FALSE(target->mostRecentSourceOfDamageWasBackAttack);
}

TEST_F(StatusEffectTest, TickDamageAndDrain) {
    struct Case {
        StatusEffectType type;
        // The array behind each list lives as long as the table, because the table is
        // brace-initialised in place. A Case copied out of this scope would keep a list that
        // points to a dead array.
        std::initializer_list<std::pair<std::string_view, double>> stats;
        std::int64_t hpLost;
        std::int64_t mpLost;
    };
    // Rounding differs by type: poison turns a tenth of 15, 1.5, into 2, while mana drain turns a
    // tenth of 95, 9.5, into 9. SLEEP takes nothing but still has to count its turn.
    const Case cases[] = {
        {StatusEffectType::POISON, {{"hp", 15}, {"max_hp", 15}}, 2, 0},  // 1.5 rounded up
        {StatusEffectType::FROZEN, {{"hp", 50}, {"max_hp", 50}}, 3, 0},  // 6 % of 50 is 3
        {StatusEffectType::MP_DRAIN, {{"hp", 9}, {"mp", 50}, {"max_mp", 95}}, 0, 9},
        {StatusEffectType::MP_DRAIN, {{"hp", 9}, {"mp", 50}}, 0, 0},  // nothing to take a tenth of
        {StatusEffectType::SLEEP, {{"hp", 9}, {"max_hp", 9}}, 0, 0},
    };
    for (const Case& c : cases) {
        auto target = Target(c.stats);
        std::int64_t hp = target->curHp(), mp = target->curMp();
        StatusEffect effect(c.type, 5);
        effect.ProcTarget(*target);
        EXPECT_EQ(hp - target->curHp(), c.hpLost) << EnumName(c.type);
        EXPECT_EQ(mp - target->curMp(), c.mpLost) << EnumName(c.type);
        // One tick moves a turn from the remaining duration to the active count, from 5 and 0 to 4
        // and 1, whether or not it took anything from the target.
        EXPECT_EQ(effect.turnDuration(), 4);
        EXPECT_EQ(effect.turnsActive(), 1);
    }
}

TEST_F(StatusEffectTest, CombiningRestartsTheCount) {
    StatusEffect poison(StatusEffectType::POISON, 3);
    auto target = Target({{"hp", 100}, {"max_hp", 100}});
    // Ticking first leaves 2 turns to go and 1 active, so the values checked below can only come
    // from combining. The 5 new turns are not added to the 2 left, which would give 7.
    poison.ProcTarget(*target);
    poison.CombineWith(StatusEffect(StatusEffectType::POISON, 5));
    EXPECT_EQ(poison.turnDuration(), 5);
    EXPECT_EQ(poison.turnsActive(), 0);
    poison.CombineWith(StatusEffect(StatusEffectType::BURN, 9));  // another type changes nothing
    EXPECT_EQ(poison.turnDuration(), 5);
}

TEST_F(StatusEffectTest, CharactersRefreshOrStack) {
    auto target = Target({{"hp", 100}, {"max_hp", 100}, {"spd", 100}});
    target->cooldowns.push_back({.skillId = "HEAL", .turns = 2});
    target->ApplyStatusEffect(StatusEffect(StatusEffectType::POISON, 3));
    target->statusEffects().front().ProcTarget(*target);
    target->ApplyStatusEffect(StatusEffect(StatusEffectType::POISON, 5));
    ASSERT_EQ(target->statusEffects().size(), 1u);
    EXPECT_EQ(target->statusEffects().front().turnDuration(), 5);
    EXPECT_EQ(target->statusEffects().front().turnsActive(), 0);
    // Poison leaves cooldowns alone, so the entry is still there for the stun at the end to clear.
    EXPECT_EQ(target->cooldowns.size(), 1u);

    // SPEED_DOWN does not combine with its own type: both copies are kept next to the one poison,
    // giving 3 entries, and each takes 20, so spd goes 100, 80, 60.
    target->ApplyStatusEffect(StatusEffect(StatusEffectType::SPEED_DOWN, 2));
    target->ApplyStatusEffect(StatusEffect(StatusEffectType::SPEED_DOWN, 2));
    EXPECT_EQ(target->statusEffects().size(), 3u);
    EXPECT_EQ(target->stats().Get("spd"), 60);

    target->ApplyStatusEffect(StatusEffect(StatusEffectType::STUNNED, 1));  // stunned: cooldowns are gone
    EXPECT_TRUE(target->HasImmobileStatusEffect());
    EXPECT_TRUE(target->cooldowns.empty());
}

TEST_F(StatusEffectTest, SpeedDownStacksDownToTheFloorAndGivesItAllBack) {
    auto target = Target({{"spd", 35}});
    StatusEffect first(StatusEffectType::SPEED_DOWN, 2), second(StatusEffectType::SPEED_DOWN, 2);
    first.ApplyToTarget(*target);
    EXPECT_EQ(target->stats().Get("spd"), 15);
    // A full 20 would bring 15 down to -5, but speed stops at 10, so this effect records a change
    // of -5 only. Giving back 20 and then 5 leads from 10 over 30 to 35; giving back 20 twice
    // would end at 50.
    second.ApplyToTarget(*target);
    EXPECT_EQ(target->stats().Get("spd"), 10);
    EXPECT_EQ(second.statChangeAmt(), -5);
    first.RemoveFromTarget(*target);
    second.RemoveFromTarget(*target);
    EXPECT_EQ(target->stats().Get("spd"), 35);
}

TEST_F(StatusEffectTest, EvadeUpGivesBackWhatItReallyAdded) {
    // Evasion stops at 90, so an effect that added 60 regardless and took 60 back on expiry would leave
    // a character with less evasion than before.
    struct Case {
        double evade;
        int effects;
        std::int64_t whileActive;
    };
    // Each effect adds up to 60 within the limit of 90. Two effects on 20 add 60 and then 10; on
    // 90 a single effect adds nothing; of three effects on 0 the last finds no room.
    const Case cases[] = {{10, 1, 70}, {50, 1, 90}, {20, 2, 90}, {90, 1, 90}, {0, 3, 90}};
    for (const Case& c : cases) {
        auto target = Target({{"hp", 10}, {"evade", c.evade}});
        std::vector<StatusEffect> effects(c.effects, StatusEffect(StatusEffectType::EVADE_UP, 3));
        for (StatusEffect& effect : effects) effect.ApplyToTarget(*target);
        // If an effect recorded the full 60 and left the cut to this call, evade 50 would go to
        // 110, be cut to 90 here and fall to 30 on removal.
        target->stats().EnforceLimits(target.get());
        EXPECT_EQ(target->stats().Get("evade"), c.whileActive) << c.evade;
        // Removal runs in the order of applying, not in reverse. That works because each effect
        // gives back its own share: for 20 with two effects the value goes 90, 30, 20.
        for (StatusEffect& effect : effects) effect.RemoveFromTarget(*target);
        EXPECT_EQ(target->stats().GetAsDouble("evade"), c.evade) << c.evade;
    }
}

TEST_F(StatusEffectTest, ManaRegenerationLastsWhileActive) {
    auto target = Target({{"mp_regen", 2}});
    StatusEffect regen(StatusEffectType::MP_REGEN, 4);
    regen.ApplyToTarget(*target);
    EXPECT_EQ(target->stats().Get("mp_regen"), 10);
    EXPECT_EQ(regen.statAffected(), "mp_regen");
    regen.RemoveFromTarget(*target);
    EXPECT_EQ(target->stats().Get("mp_regen"), 2);

    StatusEffect stone(StatusEffectType::STONE, 4);  // changes no stat
    stone.ApplyToTarget(*target);
    stone.RemoveFromTarget(*target);
    EXPECT_TRUE(stone.statAffected().empty());
    // An effect without a stat must not leave an extra entry in the stats when applied and
    // removed, so the count stays at the one stat set at the start.
    EXPECT_EQ(target->stats().Count(), 1u);
    EXPECT_EQ(target->stats().Get("mp_regen"), 2);
}

}  // namespace
}  // namespace brim::test
