// The battle operations of a combatant: statuses, lure and mark, cooldowns, pickers and rolls.

#include "BattleFixture.h"

namespace brim::test {
namespace {

using CharacterBattleTest = BattleTest;

// Direction 1 looks towards greater x. With a at 2 and b at 1, b is behind a, so a has its back to
// b and does not face it.
TEST_F(CharacterBattleTest, FacingAndBacks) {
    auto a = Make(host.party, {});
    auto b = Make(host.enemies, {});
    a->spawnPosition = {.x = 2.f};
    b->spawnPosition = {.x = 1.f};
    a->direction = 1;
    EXPECT_TRUE(BackIsTurnedTo(*a, *b));
    EXPECT_FALSE(IsFacing(*a, *b));
    b->spawnPosition = {.x = 2.f};
    EXPECT_FALSE(BackIsTurnedTo(*a, *b));  // at equal x no back is turned
}

// A repeated poison renews the one entry, to 5 turns and not 3 + 5 = 8, while a repeated cooldown
// adds up: 2 + 2 = 4. Two passes of ProcCooldowns take one turn each, and the stun then empties
// the list although 2 turns were left.
TEST_F(CharacterBattleTest, RepeatsRefreshAndImmobilisingStatusesClearCooldowns) {
    auto c = Make(host.party, {});
    ApplyStatusEffect(*c, StatusEffect::CreateNew(StatusEffectType::POISON, 3));
    ApplyStatusEffect(*c, StatusEffect::CreateNew(StatusEffectType::POISON, 5));
    ASSERT_EQ(c->statusEffects().size(), 1u);
    EXPECT_EQ(c->statusEffects()[0].turnDuration(), 5);

    AddCooldown(*c, "DUAL_STRIKE", 2);
    AddCooldown(*c, "DUAL_STRIKE", 2);
    EXPECT_EQ(c->cooldowns[0].turns, 4);
    ProcCooldowns(*c);
    ProcCooldowns(*c);
    EXPECT_EQ(c->cooldowns[0].turns, 2);
    ApplyStatusEffect(*c, StatusEffect::CreateNew(StatusEffectType::STUNNED, 2));
    EXPECT_TRUE(c->cooldowns.empty());
}

// An expired mark or lure neither ticks again (to -1, which would never expire) nor lures.
TEST_F(CharacterBattleTest, ExpiredMarksAndLuresStayExpired) {
    auto c = Make(host.party, {});
    Make(host.party, {});
    StatusEffect mark = StatusEffect::CreateNew(StatusEffectType::MARKED, 1);
    mark.SetOnlyProcsOnOwnTurn(true);
    // Both statuses go straight into the list, mark first, so the indices below stay fixed. The
    // own-turn pass spends only the mark; the lure keeps its one turn until ProcLure takes it.
    c->statusEffects().push_back(mark);
    c->statusEffects().push_back(StatusEffect::CreateNew(StatusEffectType::LURE, 1));
    ProcEffectsThatOnlyOccurOnOwnTurn(*c);
    EXPECT_TRUE(c->statusEffects()[0].hasExpired());
    ProcEffectsThatOnlyOccurOnOwnTurn(*c);
    EXPECT_EQ(c->statusEffects()[0].turnDuration(), 0);

    EXPECT_EQ(host.party.GetMemberWithLure(), c.get());
    EXPECT_TRUE(ProcLure(*c));
    EXPECT_EQ(c->statusEffects()[1].turnDuration(), 0);
    EXPECT_FALSE(ProcLure(*c));
    EXPECT_EQ(c->statusEffects()[1].turnDuration(), 0);
    EXPECT_EQ(host.party.GetMemberWithLure(), nullptr);
}

TEST_F(CharacterBattleTest, ARandomUsableSkillIsFoundOrThereIsNone) {
    auto c = Make(host.party, {.skills = {"HEAL"}});
    c->stats().Set("mp", 0);
    AddCooldown(*c, "STRIKE", 3);
    // Strike cools down, Heal is unaffordable and Defend never counts: no pick, and no endless redraw.
    EXPECT_EQ(GetRandomUsableSkill(*c), nullptr);
    // Strike is still cooling down, so Heal is the only candidate and the random pick has one
    // possible answer.
    c->stats().Set("mp", 5);
    EXPECT_EQ(GetRandomUsableSkill(*c), &Skill::GetSkill("HEAL"));
}

// The dearest usable skill of the wanted kind wins. Setting the first flag moves the damage pick
// from Dual Strike to Dark Flame, and a kind that the combatant has no skill for gives null.
TEST_F(CharacterBattleTest, StrongestSkillsArePickedByCost) {
    auto c = Make(host.party, {.skills = {"HEAL", "GROUP_HEAL", "DARK_FLAME", "DUAL_STRIKE"}});
    EXPECT_EQ(GetStrongestUsableHealSkill(*c, false, false), &Skill::GetSkill("GROUP_HEAL"));
    EXPECT_EQ(GetStrongestUsableDamageSkill(*c, false, false), &Skill::GetSkill("DUAL_STRIKE"));
    EXPECT_EQ(GetStrongestUsableDamageSkill(*c, true, false), &Skill::GetSkill("DARK_FLAME"));
    EXPECT_EQ(GetAnySkillThatBuffs(*c), nullptr);
}

TEST_F(CharacterBattleTest, CritRollsAndResists) {
    auto c = Make(host.party, {});
    c->stats().Set("crit_chance", 30);
    // The whole chance of 30 is the secondary weapon's share, which leaves the primary roll
    // nothing: 50 rolls in a row fail.
    c->secondaryWeaponCritChance = 30;
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(RollPrimaryCritChance(*c));
    // Each roll uses up one automatic crit even at a chance of 0, so the fourth roll fails.
    c->autoCritsRemaining = 3;
    c->stats().Set("crit_chance", 0);
    c->secondaryWeaponCritChance = 0;
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(RollPrimaryCritChance(*c));
    EXPECT_FALSE(RollPrimaryCritChance(*c));

    c->stats().Set("crit_bonus", 50);
    // -11 with a bonus of 50 percent is -16.5, and floor takes it to -17.
    EXPECT_EQ(GetPrimaryCritBonusAppliedToDamage(*c, -11.f), -17.f);  // floor makes a blow larger

    c->stats().Set("evade", 50);
    ApplyStatusEffect(*c, StatusEffect::CreateNew(StatusEffectType::SLEEP, 3));
    // A sleeper does not evade. At an evade of 50, fifty failures in a row would be all but
    // impossible by luck.
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(PassesEvasionCheck(*c));
    EXPECT_TRUE(PassesStatusResistCheck(*c, StatusEffectType::STONE));
    EXPECT_FALSE(PassesStatusResistCheck(*c, StatusEffectType::MARKED));
    c->SetFlags(CharacterFlags::MINABLE);
    EXPECT_TRUE(PassesStatusResistCheck(*c, StatusEffectType::MARKED));
}

TEST_F(CharacterBattleTest, StartingStats) {
    // Tempering doubles the hp (101 to 202), adds a fifth to the attack (10 to 12) and half to the
    // speed (100 to 150).
    auto c = Make(host.party, {.hp = 101, .atk = 10, .spd = 100});
    MakeTempered(*c);
    EXPECT_EQ(c->curHp(), 202);
    EXPECT_EQ(c->stats().Get("atk"), 12);
    EXPECT_EQ(c->stats().Get("spd"), 150);

    auto d = Make(host.party, {.hp = 95});
    CharacterTeam& team = host.party;
    // Leaves d alone in the team. Its 95 hp plus 10 percent is 104.5, cut to 104, and the current
    // hp rises with the maximum.
    team.members.erase(team.members.begin());
    team.BoostMaxHPByPercent(10);
    EXPECT_EQ(d->stats().Get("max_hp"), 104);
    EXPECT_EQ(d->curHp(), 104);
}

TEST_F(CharacterBattleTest, TeamQueries) {
    auto a = Make(host.party, {});
    auto b = Make(host.party, {});
    auto c = Make(host.party, {});
    a->stats().Set("hp", 40);
    b->stats().Set("hp", 20);
    c->stats().Set("hp", 20);
    // b and c tie at 20 hp, and the earlier member is returned.
    EXPECT_EQ(host.party.GetWeakestLivingMember(), b.get());
    // Zero hp alone does not make a member dead: the count goes by the dead flag, which is set
    // when deaths are collected.
    b->stats().Set("hp", 0);
    EXPECT_EQ(host.party.GetNumLivingMembers(), 3);  // not yet collected
    host.party.consecutiveHeals = 6;
    EXPECT_TRUE(host.party.HasReachedConsecutiveHealLimit());

    auto optional = Make(host.enemies, {});
    // This enemy still has all its hp, but a member whose death is optional does not keep its team
    // undefeated.
    optional->SetFlags(CharacterFlags::DEATH_OPTIONAL);
    EXPECT_TRUE(host.enemies.AllMembersDefeated());
    EXPECT_THROW(host.enemies.LivingMemberHasItemEquipped("231"), std::logic_error);
}

}  // namespace
}  // namespace brim::test
