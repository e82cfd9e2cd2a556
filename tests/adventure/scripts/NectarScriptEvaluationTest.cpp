// How a script chooses a command: chance, candidates, conditions, skills, refusals and the fallbacks.

#include <functional>

#include "ScriptFixture.h"
#include "base/Random.h"
#include "core/util/Chance.h"
#include "model/characters/PlayerCharacterData.h"

namespace brim::test {
namespace {

using T = NectarScriptTarget;
using C = NectarScriptCondition;
using Cmp = NectarScriptComparison;
using K = NectarScriptSkillCategory;

using NectarScriptEvaluationTest = ScriptTest;

// A chance of 100 must pass without drawing from the rule dice, because an extra draw would shift
// every later roll of that generator. The dice state is therefore compared before and after, not
// just the outcome.
TEST_F(NectarScriptEvaluationTest, AChanceOfAHundredRollsNothingAndAChanceOfZeroNeverPasses) {
    auto self = Make(host.party, {});
    Make(host.enemies, {});
    NectarScript sure = OneTrigger(Row(T::SELF, C::HP, Cmp::GREATER_THAN, "0", K::SPECIFIC, "DEFEND"));
    const Random::State before = RuleDice().GetState();
    EXPECT_TRUE(sure.Execute(*self, context, command));
    EXPECT_EQ(RuleDice().GetState(), before);
    EXPECT_EQ(command.skill->id, "DEFEND");

    // The trailing 0 is the chance. The condition itself holds, as the same row passed above, so
    // only the chance can stop the trigger; fifty tries make a stray pass likely to show.
    NectarScript never = OneTrigger(Row(T::SELF, C::HP, Cmp::GREATER_THAN, "0", K::SPECIFIC, "DEFEND", 0));
    for (int i = 0; i < 50; ++i) {
        ASSERT_FALSE(never.EvalTrigger(never.triggers[0], command));
    }
}

// The rewrite changes the category stored in the script's own trigger, not a copy, so it outlasts
// the call. It depends on the conditions alone and happens even if no skill is found afterwards.
TEST_F(NectarScriptEvaluationTest, ASelfHealIsRewrittenOnceItsConditionsPassAndStaysSo) {
    auto self = Make(host.party, {});  // no heal at all: the rewrite does not wait for a filled command
    auto enemy = Make(host.enemies, {});
    NectarScript script = OneTrigger(Row(T::SELF, C::HP, Cmp::LESS_THAN, "50", K::STRONGEST_HEAL));
    // The condition fails on this run, so the category must still be the plain heal.
    script.Execute(*self, context, command);
    EXPECT_EQ(script.triggers[0].skillCategory, K::STRONGEST_HEAL);
    // 30 is below 50, so the condition now passes and the category is rewritten. The character has
    // no heal to offer, so the command comes from the default trigger and aims at the enemy.
    SetHpPercent(*self, 30);
    EXPECT_TRUE(script.Execute(*self, context, command));  // by the default trigger
    EXPECT_EQ(script.triggers[0].skillCategory, K::STRONGEST_SELF_HEAL);
    EXPECT_EQ(command.FirstTarget(), enemy.get());

    NectarScript buff = OneTrigger(Row(T::SELF, C::HP, Cmp::GREATER_THAN, "0", K::ANY_BUFF));
    buff.Execute(*self, context, command);
    EXPECT_EQ(buff.triggers[0].skillCategory, K::ANY_SELF_BUFF);
}

// The trigger picks an enemy, but HEAL is a friendly skill, so the target is swapped for the
// member of the caster's own party with the lowest hp percentage.
TEST_F(NectarScriptEvaluationTest, AFriendlySkillAimedAtTheEnemyGoesToTheMostWoundedOfOurOwn) {
    auto healer = MakeCaster(host.party, {"HEAL"});
    auto fine = Make(host.party, {});
    auto hurt = Make(host.party, {});
    auto enemy = Make(host.enemies, {});
    // With the healer unhurt, the party stands at 100, 80 and 40, so the one at 40 is the expected
    // target.
    SetHpPercent(*fine, 80);
    SetHpPercent(*hurt, 40);
    NectarScript heal = OneTrigger(Row(T::ENEMY, C::WEAKEST, Cmp::EQUALS, "", K::SPECIFIC, "HEAL"));
    ASSERT_TRUE(heal.Execute(*healer, context, command));
    EXPECT_EQ(command.skill->id, "HEAL");
    EXPECT_EQ(command.targets, std::vector<CharacterData*>{hurt.get()});
    // HEAL allows a self target, so the healer itself may be the weakest.
    SetHpPercent(*healer, 10);
    ASSERT_TRUE(heal.Execute(*healer, context, command));
    EXPECT_EQ(command.FirstTarget(), healer.get());

    // DEFEND is the one friendly skill that keeps its enemy target.
    NectarScript defend = OneTrigger(Row(T::ENEMY, C::WEAKEST, Cmp::EQUALS, "", K::SPECIFIC, "DEFEND"));
    ASSERT_TRUE(defend.Execute(*healer, context, command));
    EXPECT_EQ(command.skill->id, "DEFEND");
    EXPECT_EQ(command.FirstTarget(), enemy.get());
}

// A team condition judges the side as a whole and yields a single target: the first member still
// alive, whatever its own hp.
TEST_F(NectarScriptEvaluationTest, TeamConditionsKeepTheFirstLivingCandidate) {
    auto self = Make(host.party, {});
    auto dead = Make(host.enemies, {});
    auto second = Make(host.enemies, {});
    Make(host.enemies, {});
    Make(host.enemies, {});
    dead->SetDead(true);
    // Four enemies less the dead one leave three alive, so "more than 2" passes here and "more
    // than 3" fails below.
    NectarScript alive = OneTrigger(Row(T::ENEMY, C::TEAM_ALIVE, Cmp::GREATER_THAN, "2", K::SPECIFIC, "DEFEND"));
    ASSERT_TRUE(alive.Execute(*self, context, command));
    EXPECT_EQ(command.skill->id, "DEFEND");
    EXPECT_EQ(command.FirstTarget(), second.get());
    NectarScript tooMany = OneTrigger(Row(T::ENEMY, C::TEAM_ALIVE, Cmp::GREATER_THAN, "3", K::SPECIFIC, "DEFEND"));
    ASSERT_TRUE(tooMany.Execute(*self, context, command));
    EXPECT_EQ(command.skill->id, "STRIKE");  // the default trigger's

    // Team hp is taken over the living members together: 210 of 300 is 70 percent, which is under
    // 75.
    SetHpPercent(*second, 10);
    NectarScript teamHp = OneTrigger(Row(T::ENEMY, C::TEAM_HP, Cmp::LESS_THAN, "75", K::SPECIFIC, "DEFEND"));
    ASSERT_TRUE(teamHp.Execute(*self, context, command));  // (10 + 100 + 100) of 300 living hp
    EXPECT_EQ(command.skill->id, "DEFEND");
    EXPECT_EQ(command.FirstTarget(), second.get());
}

// Ranks compare in the order NORM, MBOS, BOSS, DBOS. The janitor is a player character without an
// enemy rank, yet the expected lists treat it as a BOSS: above MBOS, equal to BOSS and not below
// it.
TEST_F(NectarScriptEvaluationTest, RankKeepsBossesAndTheJanitorWhoIsNoEnemy) {
    auto self = Make(host.party, {});
    std::vector<std::shared_ptr<CharacterData>> enemies;
    for (EnemyRank rank : {EnemyRank::NORM, EnemyRank::MBOS, EnemyRank::BOSS, EnemyRank::DBOS}) {
        auto enemy = std::make_shared<EnemyCharacterData>();
        enemy->rank = rank;
        host.enemies.AddMember(enemy);
        enemies.push_back(enemy);
    }
    auto janitor = std::make_shared<PlayerCharacterData>();
    janitor->SetId("janitor");
    host.enemies.AddMember(janitor);
    // A player character with any other id has no rank to compare. It is missing from every
    // expected list, even the one for NOT_EQUALS, where a simple negation would have kept it.
    auto stranger = std::make_shared<PlayerCharacterData>();
    stranger->SetId("carpenter");
    host.enemies.AddMember(stranger);

    std::vector<CharacterData*> all;
    for (const auto& member : host.enemies.members) all.push_back(member.get());
    struct Case {
        Cmp comparison;
        const char* value;
        std::vector<CharacterData*> kept;
    };
    const std::vector<Case> cases = {
        {Cmp::GREATER_THAN, "MBOS", {enemies[2].get(), enemies[3].get(), janitor.get()}},
        {Cmp::LESS_THAN, "BOSS", {enemies[0].get(), enemies[1].get()}},
        {Cmp::EQUALS, "BOSS", {enemies[2].get(), janitor.get()}},
        {Cmp::NOT_EQUALS, "NORM", {enemies[1].get(), enemies[2].get(), enemies[3].get(), janitor.get()}},
    };
    NectarScript script("rank");
    for (const Case& c : cases) {
        // Calling the condition directly skips the choice of candidates and of a skill. The kept
        // list starts afresh from `all` on each call, so one script can serve all the cases.
        script.EvalCondition(C::RANK, c.comparison, c.value, all);
        EXPECT_EQ(script.potentialTargetsView(), c.kept) << EnumName(c.comparison) << " " << c.value;
    }
    // A rank name that does not exist raises instead of matching nobody.
    EXPECT_THROW(script.EvalCondition(C::RANK, Cmp::EQUALS, "BIG", all), std::invalid_argument);
}

// The order of the kept list matters as much as its contents, because a command is aimed at one
// target. The numbers are chosen so that each comparison gives a different order, with a and c
// tied at 50 to show that ties keep their place in the input.
TEST_F(NectarScriptEvaluationTest, HpAndMpOrderTheKeptByHowFarTheyAreAndMpNeverKeepsOre) {
    auto a = MakeCaster(host.enemies, {});
    auto b = MakeCaster(host.enemies, {});
    auto c = MakeCaster(host.enemies, {});
    auto ore = MakeCaster(host.enemies, {});
    ore->SetFlags(CharacterFlags::MINABLE);
    SetHpPercent(*a, 50);
    SetHpPercent(*b, 20);
    SetHpPercent(*c, 50);
    SetHpPercent(*ore, 10);
    a->stats().Set("mp", 5);
    // The ore has the lowest mp of all, so it would lead the result of the MP condition below if
    // that condition did not leave ore out.
    ore->stats().Set("mp", 0);
    std::vector<CharacterData*> all = {a.get(), b.get(), c.get(), ore.get()};
    NectarScript script("order");
    script.EvalCondition(C::HP, Cmp::LESS_THAN, "60", all);
    // For LESS_THAN the lowest comes first: 10, 20, then the two at 50 in input order.
    EXPECT_EQ(script.potentialTargetsView(), (std::vector<CharacterData*>{ore.get(), b.get(), a.get(), c.get()}));
    script.EvalCondition(C::HP, Cmp::GREATER_THAN, "15", all);
    // For GREATER_THAN the highest comes first: 50, 50, 20. The ore at 10 is not above 15 and
    // drops out.
    EXPECT_EQ(script.potentialTargetsView(), (std::vector<CharacterData*>{a.get(), c.get(), b.get()}));
    script.EvalCondition(C::HP, Cmp::NOT_EQUALS, "20", all);
    // For NOT_EQUALS the farthest from the value comes first: 50 is 30 away from 20, and the ore
    // at 10 is only 10 away.
    EXPECT_EQ(script.potentialTargetsView(), (std::vector<CharacterData*>{a.get(), c.get(), ore.get()}));
    script.EvalCondition(C::MP, Cmp::LESS_THAN, "50", all);
    EXPECT_EQ(script.potentialTargetsView(), (std::vector<CharacterData*>{a.get()}));
    // Ties go to the one placed earlier.
    script.EvalCondition(C::WEAKEST, Cmp::EQUALS, "", {a.get(), c.get()});
    EXPECT_EQ(script.potentialTargetsView(), (std::vector<CharacterData*>{a.get()}));
    EXPECT_EQ(NectarScript::GetHighestHpPercentTarget({b.get(), a.get(), c.get()}), a.get());
    // The helper itself does not leave ore out; only the MP condition does. Code that calls the
    // helper directly has to expect ore as the answer.
    EXPECT_EQ(NectarScript::GetLowestMpPercentTarget(all), ore.get());
    // b and c are level here, and the earlier one wins.
    EXPECT_EQ(NectarScript::GetHighestMpPercentTarget(all), b.get());
    EXPECT_EQ(NectarScript::GetTargetHpPercentEquals(all, 50), a.get());
    // No match gives null, and so does an empty list below, so a caller must check the result
    // before using it.
    EXPECT_EQ(NectarScript::GetTargetMpPercentEquals(all, 33), nullptr);
    EXPECT_EQ(NectarScript::GetLowestHpPercentTarget({}), nullptr);
}

// The conditions here only filter: every expected list keeps the members in the order in which
// they stand in the group.
TEST_F(NectarScriptEvaluationTest, StatusEssenceOreJanitorAndPositionConditions) {
    auto self = Make(host.party, {});
    auto buffed = Make(host.enemies, {});
    auto cursed = Make(host.enemies, {});
    auto plain = Make(host.enemies, {});
    auto ore = Make(host.enemies, {});
    ore->SetFlags(CharacterFlags::MINABLE);
    buffed->ApplyStatusEffect(StatusEffect::CreateNew(StatusEffectType::ATK_UP, 3));
    cursed->ApplyStatusEffect(StatusEffect::CreateNew(StatusEffectType::POISON, 3));
    cursed->heldEssence = 4;
    ore->heldEssence = 2;
    host.enemies.PrepareForBattle();
    std::vector<CharacterData*> all;
    for (const auto& member : host.enemies.members) all.push_back(member.get());
    struct Case {
        C condition;
        Cmp comparison;
        const char* value;
        std::vector<CharacterData*> kept;
    };
    // NOT_EQUALS keeps the exact complement of EQUALS, so "not POSITIVE" includes the poisoned
    // enemy as well as those without any effect. A comparison that STATUS cannot use, such as
    // GREATER_THAN, keeps nobody and does not raise. Positions count from 1, so "greater than 2"
    // keeps the third and fourth.
    const std::vector<Case> cases = {
        {C::STATUS, Cmp::EQUALS, "POSITIVE", {buffed.get()}},
        {C::STATUS, Cmp::NOT_EQUALS, "POSITIVE", {cursed.get(), plain.get(), ore.get()}},
        {C::STATUS, Cmp::EQUALS, "NEGATIVE", {cursed.get()}},
        {C::STATUS, Cmp::EQUALS, "NONE", {plain.get(), ore.get()}},
        {C::STATUS, Cmp::NOT_EQUALS, "NONE", {buffed.get(), cursed.get()}},
        {C::STATUS, Cmp::GREATER_THAN, "NONE", {}},
        {C::HAS_ESSENCE, Cmp::EQUALS, "", {cursed.get(), ore.get()}},
        {C::NO_ESSENCE, Cmp::EQUALS, "", {buffed.get(), plain.get()}},
        {C::IS_ORE, Cmp::EQUALS, "", {ore.get()}},
        {C::ISNT_ORE, Cmp::EQUALS, "", {buffed.get(), cursed.get(), plain.get()}},
        {C::ISNT_JANITOR, Cmp::EQUALS, "", all},
        {C::IS_JANITOR, Cmp::EQUALS, "", {}},
        {C::POSITION, Cmp::GREATER_THAN, "2", {plain.get(), ore.get()}},
        {C::POSITION, Cmp::EQUALS, "1", {buffed.get()}},
    };
    NectarScript script("conditions");
    for (const Case& c : cases) {
        script.EvalCondition(c.condition, c.comparison, c.value, all);
        EXPECT_EQ(script.potentialTargetsView(), c.kept)
            << EnumName(c.condition) << " " << EnumName(c.comparison) << " " << c.value;
    }
    (void)self;
}

// Whether a back is turned depends on where the active character stands as well as on the
// direction a candidate looks, so these rows go through Execute, which is given the active
// character.
TEST_F(NectarScriptEvaluationTest, BacksAreJudgedAgainstTheActiveCharacter) {
    auto self = Make(host.party, {});
    auto turned = Make(host.enemies, {});
    auto facing = Make(host.enemies, {});
    self->spawnPosition = {.x = 0.f};
    // Both enemies stand at the same spot to the right of `self`, so only their direction can tell
    // them apart.
    turned->spawnPosition = {.x = 5.f};
    facing->spawnPosition = {.x = 5.f};
    turned->direction = 1;  // looks away, to the right
    facing->direction = -1;
    NectarScript back = OneTrigger(Row(T::ENEMY, C::BACK_IS_TURNED, Cmp::EQUALS, "", K::SPECIFIC, "DEFEND"));
    ASSERT_TRUE(back.Execute(*self, context, command));
    EXPECT_EQ(command.FirstTarget(), turned.get());
    NectarScript front = OneTrigger(Row(T::ENEMY, C::BACK_ISNT_TURNED, Cmp::EQUALS, "", K::SPECIFIC, "DEFEND"));
    ASSERT_TRUE(front.Execute(*self, context, command));
    EXPECT_EQ(command.FirstTarget(), facing.get());
    // One of the two enemies has its back turned, so the count equals 1 and the row passes.
    NectarScript count = OneTrigger(Row(T::ENEMY, C::TEAM_NUM_BACK_TURNED, Cmp::EQUALS, "1", K::SPECIFIC, "DEFEND"));
    ASSERT_TRUE(count.Execute(*self, context, command));
    EXPECT_EQ(command.skill->id, "DEFEND");
}

// Each row: a skill that the trigger would choose, and what keeps it from being worth the turn.
TEST_F(NectarScriptEvaluationTest, TheRefusalsThatKeepAScriptFromWastingATurn) {
    // `refuse` brings about the state that should block the skill. It is null where the row itself
    // is the reason, because the skill does not fit a SELF target.
    struct Case {
        const char* name;
        T target;
        const char* skill;
        std::function<void(CharacterData& self, CharacterData& enemy)> refuse;
    };
    const std::vector<Case> cases = {
        {"pilfer twice", T::ENEMY, "PILFER", [](CharacterData&, CharacterData& e) { e.hasBeenStolenFrom = true; }},
        {"ransack twice", T::ENEMY, "RANSACK", [](CharacterData&, CharacterData& e) { e.hasBeenStolenFrom = true; }},
        {"no fish", T::SELF, "FISH",
         [this](CharacterData&, CharacterData&) { context.curBattleHasFishAvailable = false; }},
        {"transmuted", T::ENEMY, "TRANSMUTE",
         [this](CharacterData&, CharacterData&) { context.curBattleTransmuteLimitReached = true; }},
        {"fifth battle", T::ENEMY, "TRANSMUTE",
         [this](CharacterData&, CharacterData&) { context.battleNumBasedOn10 = 5; }},
        {"warp forced", T::SELF, "FORETELL",
         [this](CharacterData&, CharacterData&) { context.forceWarpAtNextPaths = true; }},
        {"marked", T::ENEMY, "MARK",
         [](CharacterData&, CharacterData& e) {
             e.ApplyStatusEffect(StatusEffect::CreateNew(StatusEffectType::MARKED, 3));
         }},
        {"arena", T::ENEMY, "PILFER", [](CharacterData& s, CharacterData&) { s.isArenaNpc = true; }},
        {"heal limit", T::SELF, "HEAL", [this](CharacterData&, CharacterData&) { host.party.consecutiveHeals = 2; }},
        {"no mp", T::ENEMY, "MARK", [](CharacterData& s, CharacterData&) { s.stats().Set("mp", 0); }},
        {"attack on self", T::SELF, "MARK", nullptr},
        {"no self target", T::SELF, "FIRST_AID", nullptr},
    };
    for (const Case& c : cases) {
        // The refusals change the shared context and party, so everything they touch is put back
        // first. Otherwise one case would block the skill for the next. The battle number starts
        // at 4 because 5 is the value that refuses TRANSMUTE.
        host.party.RemoveAllMembers();
        host.enemies.RemoveAllMembers();
        host.party.consecutiveHeals = 0;
        context.curBattleHasFishAvailable = true;
        context.curBattleTransmuteLimitReached = false;
        context.battleNumBasedOn10 = 4;
        context.forceWarpAtNextPaths = false;
        // The caster is given the skill under test, so not having it can never be the reason for a
        // fallback.
        auto self = MakeCaster(host.party, {c.skill});
        auto enemy = Make(host.enemies, {});
        // WEAKEST is not among the conditions allowed for SELF, so those rows use "hp above 0",
        // which a living character meets.
        const NectarScriptCondition condition = c.target == T::SELF ? C::HP : C::WEAKEST;
        NectarScript script = OneTrigger(Row(c.target, condition, Cmp::GREATER_THAN, "0", K::SPECIFIC, c.skill));
        // The same script runs before and after the refusal. The first run proves that the skill
        // would be chosen, so the change to STRIKE afterwards can only come from the refusal.
        if (c.refuse) {
            ASSERT_TRUE(script.Execute(*self, context, command)) << c.name;
            EXPECT_EQ(command.skill->id, c.skill) << c.name << ": allowed before the refusal";
            c.refuse(*self, *enemy);
        }
        ASSERT_TRUE(script.Execute(*self, context, command)) << c.name;
        EXPECT_EQ(command.skill->id, "STRIKE") << c.name;  // the default trigger took over
    }
}

// A script whose triggers all fail falls back on the default trigger; when even that cannot fill the
// command, the character strikes the weakest opponent instead of repeating the last command given.
TEST_F(NectarScriptEvaluationTest, WhenNothingFillsTheCommandTheCharacterStrikesTheWeakest) {
    auto self = Make(host.party, {});
    auto strong = Make(host.enemies, {});
    auto weak = Make(host.enemies, {});
    SetHpPercent(*weak, 30);
    // Neither enemy is ore, so the trigger finds no candidate and the default trigger has to act.
    NectarScript script = OneTrigger(Row(T::ENEMY, C::IS_ORE, Cmp::EQUALS, "", K::SPECIFIC, "PICKAXE"));
    ASSERT_TRUE(script.Execute(*self, context, command));
    EXPECT_EQ(command.skill->id, "STRIKE");
    EXPECT_EQ(command.FirstTarget(), weak.get());

    // Nothing to strike or defend with: not even the default trigger can act.
    self->SetFlags(CharacterFlags::CANT_STRIKE | CharacterFlags::CANT_DEFEND);
    // The skill list is rebuilt after the flags change, so that the script meets a character
    // without either basic skill.
    self->RebuildSkillList(nullptr);
    // The command is filled with another character's skill, source and target. If the script or
    // the fallback left any of it in place, the checks below would show it.
    command.Reset(Skill::GetSkill("HEAL"), *strong);
    command.AddTarget(*strong);
    EXPECT_FALSE(script.Execute(*self, context, command));
    EXPECT_EQ(command.source, strong.get());  // the script leaves the command alone

    self->activeNectarScript = std::make_shared<NectarScript>(script);
    // Here the last fallback takes over from the failed script. It writes STRIKE in spite of
    // CANT_STRIKE, and the target list holds only the weak enemy, so the old target is gone.
    ChooseScriptedCommand(*self, context, command);
    EXPECT_EQ(command.skill->id, "STRIKE");
    EXPECT_EQ(command.source, self.get());
    EXPECT_EQ(command.targets, std::vector<CharacterData*>{weak.get()});

    // A script without triggers does not even reach the default trigger.
    self->activeNectarScript = std::make_shared<NectarScript>("empty");
    // The command is made stale again, since the previous call left a valid one that would hide a
    // fallback that did nothing.
    command.Reset(Skill::GetSkill("HEAL"), *strong);
    ChooseScriptedCommand(*self, context, command);
    EXPECT_EQ(command.source, self.get());
    EXPECT_EQ(command.targets, std::vector<CharacterData*>{weak.get()});
}

// In battle: a member whose script cannot fill the command acts for itself, against the weakest enemy.
TEST_F(NectarScriptEvaluationTest, TheBattleNeverHandsOnTheLastCharactersCommand) {
    auto first = Make(host.party, {});
    auto second = Make(host.party, {});
    auto strong = Make(host.enemies, {});
    auto weak = Make(host.enemies, {});
    SetHpPercent(*weak, 40);
    // The battle is set up once both sides are complete, and only then are characters activated
    // one after the other.
    StartBattleSetup();
    battle.ActivateCharacter(first.get());
    battle.RunAutocombatForActiveCharacter();
    ASSERT_NE(battle.activeSkillCommand(), nullptr);
    EXPECT_EQ(battle.activeSkillCommand()->source, first.get());

    // The second member gets a script without triggers, while the first one's command is still
    // held by the battle. A battle that kept it would show `first` as the source.
    second->activeNectarScript = std::make_shared<NectarScript>("blank");
    battle.ActivateCharacter(second.get());
    battle.RunAutocombatForActiveCharacter();
    const SkillCommand& given = *battle.activeSkillCommand();
    EXPECT_EQ(given.source, second.get());
    EXPECT_EQ(given.skill->id, "STRIKE");
    EXPECT_EQ(given.targets, std::vector<CharacterData*>{weak.get()});
    EXPECT_EQ(host.party.consecutiveHeals, 0);
}

// Execute is strict: values it cannot read raise to the caller. The faults are mended one at a
// time, so that each later throw has its own cause.
TEST_F(NectarScriptEvaluationTest, BadComparisonsConditionsAndValuesRaiseAndLeaveNoWorkingState) {
    EXPECT_THROW(NectarScript::EvalNumericComparison(1, 2, NectarScriptComparison{9}), std::invalid_argument);
    // Strings can only be compared for being equal or not; an ordering is an error, not false.
    EXPECT_THROW(NectarScript::EvalStringComparison("a", "b", Cmp::LESS_THAN), std::invalid_argument);
    EXPECT_TRUE(NectarScript::EvalStringComparison("a", "b", Cmp::NOT_EQUALS));
    auto self = Make(host.party, {});
    auto enemy = Make(host.enemies, {});
    // At 10 percent the enemy meets "below 60", so once that value is mended the evaluation gets
    // as far as the secondary condition and the skill category.
    SetHpPercent(*enemy, 10);
    NectarScript script = OneTrigger(Row(T::ENEMY, C::HP, Cmp::LESS_THAN, "sixty", K::DEFAULT));
    EXPECT_THROW(script.Execute(*self, context, command), std::invalid_argument);
    // The candidate list is emptied even when the evaluation ends in an exception, so no pointers
    // to characters stay behind in the script.
    EXPECT_TRUE(script.potentialTargetsView().empty());
    script.triggers[0].compareValue = "60";
    // ANY is not accepted as a secondary condition, although premade rows use it as a primary one.
    script.triggers[0].SetSecondaryCondition(C::ANY, Cmp::EQUALS, "");
    EXPECT_THROW(script.Execute(*self, context, command), std::invalid_argument);
    script.triggers[0].RemoveSecondaryCondition();
    // The conditions pass by now, so the throw comes from choosing a skill for a category that
    // does not exist.
    script.triggers[0].skillCategory = NectarScriptSkillCategory{99};
    EXPECT_THROW(script.Execute(*self, context, command), std::invalid_argument);
}

// What a damaged or foreign file may hold in a script, the battle still plays without raising.
TEST_F(NectarScriptEvaluationTest, AStoredScriptWithValuesTheEditorNeverWritesStillChooses) {
    auto self = Make(host.party, {});
    auto enemy = Make(host.enemies, {});
    auto script = std::make_shared<NectarScript>("from outside", 9);
    // The same value makes Execute raise in the test above. ChooseScriptedCommand has to cope with
    // it, because it is what the battle uses.
    script->triggers.push_back(Row(T::ENEMY, C::HP, Cmp::LESS_THAN, "sixty", K::DEFAULT));
    script->triggers.push_back(Row(T::ENEMY, C::WEAKEST, Cmp::EQUALS, "", K::SPECIFIC, "NO_SUCH_SKILL"));
    NectarScriptTrigger anySecond = Row(T::ALLY, C::TEAM_NUM_BACK_TURNED, Cmp::EQUALS, "x", K::DEFAULT);
    anySecond.SetSecondaryCondition(C::ANY, Cmp::EQUALS, "");
    script->triggers.push_back(anySecond);
    self->activeNectarScript = script;
    // The bad values are mended in the stored script itself, as the checks below show: "sixty"
    // becomes "0", the unknown skill becomes DEFEND, and the condition not offered for ALLY
    // becomes WEAKEST. The ANY secondary is switched off instead of being replaced.
    EXPECT_NO_THROW(ChooseScriptedCommand(*self, context, command));
    EXPECT_EQ(command.source, self.get());
    EXPECT_EQ(script->triggers[0].compareValue, "0");
    EXPECT_EQ(script->triggers[1].skillId, "DEFEND");
    EXPECT_EQ(script->triggers[2].condition, C::WEAKEST);
    EXPECT_FALSE(script->triggers[2].hasSecondaryCondition);
    (void)enemy;
}

// The premade scripts, run by the battle's own choice of script.
TEST_F(NectarScriptEvaluationTest, EachSideRunsItsScript) {
    auto member = Make(host.party, {});
    auto rock = Make(host.enemies, {});
    auto lady = Make(host.enemies, {});
    lady->SetId("dark_lady_large");
    rock->SetId("rock");
    // Without a script of its own, a character gets the default of its side. An enemy's id can
    // override that, as it does for the lady.
    EXPECT_EQ(ScriptFor(*member).name, NectarScript::SCRIPT_DEFAULT_PLAYER);
    EXPECT_EQ(ScriptFor(*rock).name, NectarScript::SCRIPT_DEFAULT_ENEMY);
    EXPECT_EQ(ScriptFor(*lady).name, NectarScript::SCRIPT_DARK_LADY);
    auto own = std::make_shared<NectarScript>("mine", 3);
    member->activeNectarScript = own;
    // The addresses are compared because the character's own script object must be returned, not a
    // copy: rewrites and repairs made while it runs are kept in that object.
    EXPECT_EQ(&ScriptFor(*member), own.get());

    // "Default Player" digs ore first, with the pickaxe it carries.
    auto miner = MakeCaster(host.party, {"PICKAXE"});
    // The rock becomes ore only now, so the first row of "Default Player" has exactly one
    // candidate. The miner has no script of its own and therefore gets that default.
    rock->SetFlags(CharacterFlags::MINABLE);
    ChooseScriptedCommand(*miner, context, command);
    EXPECT_EQ(command.skill->id, "PICKAXE");
    EXPECT_EQ(command.FirstTarget(), rock.get());
}

}  // namespace
}  // namespace brim::test
