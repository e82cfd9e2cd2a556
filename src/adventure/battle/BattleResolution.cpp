// The battle's resolution of a command into results, and the collection and looting of the dead.

#include <algorithm>
#include <cmath>

#include "adventure/battle/BattleHost.h"
#include "adventure/battle/BattleManager.h"
#include "adventure/battle/CharacterBattle.h"
#include "adventure/battle/CharacterTeam.h"
#include "adventure/skills/CurrentMeal.h"
#include "adventure/skills/Skill.h"
#include "base/Saturating.h"
#include "core/context/GameContext.h"
#include "core/ids/EnemyId.h"
#include "core/ids/ItemId.h"
#include "core/ids/SkillId.h"
#include "core/util/Chance.h"
#include "model/characters/ClassTraits.h"
#include "model/characters/EnemyCharacterData.h"
#include "model/characters/EnemyTraits.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/meals/MealData.h"

namespace brim {

namespace {

// Null comes back both for a null pointer and for a character of another kind, so callers test the
// result instead of asking for the kind first.
const PlayerCharacterData* AsAdventurer(const CharacterData* inCharacter) {
    return dynamic_cast<const PlayerCharacterData*>(inCharacter);
}

const EnemyCharacterData* AsEnemy(const CharacterData* inCharacter) {
    return dynamic_cast<const EnemyCharacterData*>(inCharacter);
}

// False for a character that is no adventurer, so callers need no check of their own.
bool Wears(const CharacterData* inCharacter, std::string_view inItemId) {
    const PlayerCharacterData* adventurer = AsAdventurer(inCharacter);
    return adventurer && adventurer->ItemOrVariantIsEquipped(inItemId);
}

// The running amounts are floats while stats and reports take whole numbers, so each amount passes
// through here on its way out.
std::int64_t Whole(float inValue) { return SaturatingCast<std::int64_t>(inValue); }

}  // namespace

// Turns the active command into a list of results: the targets first, then the damage thrown back
// at the source's side, then one event with the whole list. The list is cleared before the early
// return, so an empty turn leaves no stale results, and it emits nothing.
void BattleManager::ResolveActiveSkillCommand() {
    _currentSkillResults.clear();
    if (!_activeSkillCommand) return;  // an empty turn has no command
    // The steps below only add to these sums, so they must start from zero or one command's
    // reflection would be charged to the next.
    sums = {};
    SkillCommand& command = *_activeSkillCommand;
    CharacterData& source = *command.source;
    Skill& skill = *command.skill;

    // A defence touches no target's hp. It still yields a result so that listeners have something
    // to show, with the source standing in when the command has no target.
    if (skill.Has(SkillTrait::DEFENDS)) {
        source.isDefending = true;
        SkillResult& result = resultPool.GetNext();
        result.Init(skill, source, command.FirstTarget() ? *command.FirstTarget() : source);
        _currentSkillResults.push_back(&result);
    } else {
        // A surrender skips the targets and leaves the sums at zero, so nothing is reflected and
        // the event goes out with an empty list.
        if (!skill.Has(SkillTrait::SURRENDERS)) ResolveTargets(source, skill);
        // Reflection is gathered over all targets and paid back once they are done, as one result
        // for the source and one for each living teammate when there is revenge. Each teammate
        // takes the full revenge sum, not a share. A source that protects its party is spared
        // both.
        if (!source.HasSkillTrait(SkillTrait::PROTECTS_PARTY)) {
            if (sums.reflect > 0.f) AppendReflectedDamage(source, source, sums.reflect);
            if (sums.revenge > 0.f) {
                for (const auto& member : TeamOf(source).members)
                    if (member.get() != &source && !member->dead())
                        AppendReflectedDamage(*member, *member, sums.revenge);
            }
        }
    }
    // A defence counts among the party's physical attacks like any other command.
    if (host.trip.isReportingDungeonStats) ReportCommandStats(source, skill);
    ESkillResolved.Emit(_currentSkillResults);
}

// One target's share of a command while the steps below scale it: the running hp change, single
// precision throughout, and what the steps decided on the way.
struct BattleManager::Hit {
    SkillResult& result;
    CharacterData& target;
    const Skill& skill;  // the result's skill, which the steps ask for its traits
    float hp = 0.f;      // the hp change, negative for damage
    // Set before the hostile step, which turns it into an evasion, and read again by the reaping
    // step.
    bool isProtected = false;
    bool missed = false;
    bool evaded = false;
    // Tells LandHit that the wielder pays for this blow by dropping to 1 hp; a hit that misses or
    // is evaded costs nothing.
    bool reaps = false;
    std::int64_t hpBefore = 0;  // the target's hp just before the hit is written
};

// Scales each target's proposed hp change through a fixed chain of steps, then either lands it or
// marks it evaded. The order matters, because the capture bonus is a flat amount that the later
// factors multiply: a hit of -100 with a bonus of 20 and a boost of 50 percent gives -180, where
// boosting first would give -170.
void BattleManager::ResolveTargets(CharacterData& inSource, Skill& inSkill) {
    // The loop walks its own copy of the list, so landing a hit cannot disturb the iteration by
    // changing the command's targets.
    const std::vector<CharacterData*> targets = _activeSkillCommand->targets;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        CharacterData& target = *targets[i];
        SkillResult& result = inSkill.GenerateResultToTarget(resultPool, inSource, target, i == 0);
        const std::int64_t proposed = result.statChanges.Get("hp");
        // Judged on the unscaled change, since the steps below ask whether the skill meant to do
        // harm, whatever the number has become by then.
        if (proposed < 0) result.skillAttemptedToInflictDamage = true;
        Hit hit{.result = result, .target = target, .skill = *result.skill, .hp = static_cast<float>(proposed)};

        ApplyHuntressCaptureBonus(inSource, hit);
        ApplyMark(hit);
        ApplyStoneAndPickaxe(hit);
        ApplyBackAttack(inSource, hit);
        ApplyBoosts(inSource, hit);
        ApplyPrimaryCritical(inSource, hit);
        CountCriticalsAndBoost(hit);
        hit.isProtected = IsProtected(target);
        // Friendly skills skip this step, so they meet no damage reduction, no defence, no
        // confusion miss and no evasion.
        if (!inSkill.isFriendly) ApplyHostileHit(inSource, hit);
        // These two steps replace the running damage outright, so they come after all the scaling,
        // which would otherwise multiply their amounts.
        ApplyOreBust(inSource, hit);
        ApplyReaper(hit);

        // Read after ApplyReaper, so a target that a reaping skill has just set to 1 hp counts as
        // having had 1 hp, and the accessory in SaveFromDeath does not rescue it.
        hit.hpBefore = target.curHp();
        // The scaled change must be in the result before LandHit, which has the result carry out
        // its own effects.
        result.statChanges.Set("hp", Whole(hit.hp));
        // A missed or evaded hit skips LandHit altogether: no effects, reflection, rescue,
        // cleansing or transmutation, and nothing added to the damage sum. Its result still joins
        // the list.
        if (hit.missed || hit.evaded)
            result.SetAsEvaded();
        else
            LandHit(hit, i == 0);
        _currentSkillResults.push_back(&result);
    }
    // Expired effects are swept once, after the last target, and only if a landed hit cleansed
    // someone.
    if (sums.cleanses > 0) RemoveExpiredStatusEffects();
}

// The huntress hits creatures harder for every one of their kind she has captured, except in a boss rush.
void BattleManager::ApplyHuntressCaptureBonus(const CharacterData& inSource, Hit& ioHit) const {
    if (ioHit.target.species() != Species::CREATURE || host.trip.isBossRush) return;
    if (inSource.curFaction() != Faction::PLAYER || !HasClassTrait(inSource, ClassTrait::CAPTURES_CREATURES)) return;
    // Damage is negative, so the bonus is subtracted: -100 with a bonus of 30 becomes -130. The
    // limit caps the bonus before it is applied.
    if (const EnemyCharacterData* enemy = AsEnemy(&ioHit.target))
        ioHit.hp -= static_cast<float>(std::min<std::int64_t>(host.GetHuntressCaptureBonus(enemy->storageId),
                                                              GameContext::HUNTRESS_DAMAGE_BONUS_LIMIT));
}

void BattleManager::ApplyMark(Hit& ioHit) {
    // The check for attempted damage keeps a heal on a marked target from being multiplied.
    if (ioHit.target.HasStatusEffect(StatusEffectType::MARKED) && ioHit.result.skillAttemptedToInflictDamage)
        ioHit.hp *= GameContext::MARKED_DAMAGE_MULTIPLIER;
}

void BattleManager::ApplyStoneAndPickaxe(Hit& ioHit) {
    // Both halves are needed: a stone breaker gains nothing against a target that is not stone.
    // The same trait also spares the hit the stone reduction in ApplyHostileHit.
    if (!ioHit.target.HasStatusEffect(StatusEffectType::STONE) || !ioHit.skill.Has(SkillTrait::BREAKS_STONE)) return;
    host.trip.achievedMinerSpecial = true;
    ioHit.hp *= GameContext::STONE_BREAK_MULTIPLIER;
}

void BattleManager::ApplyBackAttack(const CharacterData& inSource, Hit& ioHit) {
    CharacterData& t = ioHit.target;
    // The target's back must be turned to the source, which depends on spawn positions and the
    // target's direction. Ore has no back to strike, and some targets are immune.
    if (!ioHit.skill.canBackAttack || t.isOre() || !BackIsTurnedTo(t, inSource) ||
        t.IsImmuneToBackAttackBonus(host.FileView()))
        return;
    ioHit.result.wasBackAttack = true;
    ioHit.hp *= GameContext::BACK_ATTACK_MULTIPLIER;
    ++sums.backAttacks;
    if (t.HasStatusEffect(StatusEffectType::MARKED) && t.HasStatusEffect(StatusEffectType::STUNNED) &&
        t.curFaction() == Faction::ENEMY)
        host.trip.achievedInflictStatuses = true;
}

// The source's magic or physical boost; a heal of the whole party and a served meal have caps of their own.
void BattleManager::ApplyBoosts(const CharacterData& inSource, Hit& ioHit) {
    const Skill& k = ioHit.skill;
    const Stats& targetStats = ioHit.target.stats();
    if (k.IsType(SkillType::MAGICAL)) {
        const std::int64_t b = inSource.stats().Get("magic_boost");
        // The boost is a percentage, so 50 multiplies by 1.5 and -25 by 0.75.
        if (b != 0) ioHit.hp *= static_cast<float>(b) / 100.f + 1.f;
        // Only a positive change can meet this cap; damage is negative and passes through. The
        // halving is in whole numbers, so a max hp of 101 allows a heal of 50.
        if (k.Has(SkillTrait::HEALS_AT_MOST_HALF))
            ioHit.hp = std::min(ioHit.hp, static_cast<float>(targetStats.Get("max_hp") / 2));
    } else if (k.IsType(SkillType::PHYSICAL)) {
        // A limit binds only when it is above zero, and skills that serve no meal use the default
        // limits.
        const MealHitLimits meal = k.Has(SkillTrait::SERVES_MEAL) ? CurrentMealHitLimits() : MealHitLimits{};
        const std::int64_t b = inSource.stats().Get("phys_boost");
        if (b != 0) {
            float f = static_cast<float>(b) / 100.f + 1.f;
            // The cap is on the factor, not on the hp: a boost of 150 gives 2.5, which a limit of
            // 2 brings down to 2.
            if (meal.maxBoostFactor > 0.f) f = std::min(f, meal.maxBoostFactor);
            ioHit.hp *= f;
        }
        // This stands outside the boost check so that a meal served by an unboosted source is
        // capped too. With a divisor of 3, a target of 100 max hp gains at most 33.
        if (meal.maxHpDivisor > 0)
            ioHit.hp = std::min(ioHit.hp, static_cast<float>(targetStats.Get("max_hp") / meal.maxHpDivisor));
    }
}

// The basic attack rolls its primary weapon's critical; other skills set their critical flags themselves.
void BattleManager::ApplyPrimaryCritical(CharacterData& inSource, Hit& ioHit) {
    // The roll comes last in the condition, so it is made only for a primary weapon blow against
    // something other than ore.
    if (!ioHit.skill.Has(SkillTrait::PRIMARY_WEAPON_BLOW) || ioHit.target.isOre() || !RollPrimaryCritChance(inSource))
        return;
    ioHit.hp = GetPrimaryCritBonusAppliedToDamage(inSource, ioHit.hp);
    ioHit.result.wasCrit = true;
}

// Runs after ApplyPrimaryCritical so that a critical rolled there is counted too. A double
// critical counts as two, and its flag wins if both are set.
void BattleManager::CountCriticalsAndBoost(Hit& ioHit) {
    const SkillResult& r = ioHit.result;
    if (r.wasDoubleCrit)
        sums.crits += 2;
    else if (r.wasCrit)
        sums.crits += 1;
    BattleTripState& trip = host.trip;
    if ((r.wasCrit || r.wasDoubleCrit) && trip.nextCritDamageBoostPercent > 0) {
        ioHit.hp *= static_cast<float>(trip.nextCritDamageBoostPercent) / 100.f + 1.f;
        // The boost is spent by the first critical that meets it. In a command with several
        // targets, a later critical hit gets none.
        trip.nextCritDamageBoostPercent = 0;
    }
}

// The count includes the target itself, so more than one means that a teammate still stands. The
// last survivor loses the protection.
bool BattleManager::IsProtected(const CharacterData& inTarget) const {
    return inTarget.HasSkillTrait(SkillTrait::PROTECTS_PARTY) && TeamOf(inTarget).GetNumLivingMembers() > 1;
}

// Reduction, defence, the least damage, confusion's miss and the evasion of a hit from the other side.
void BattleManager::ApplyHostileHit(const CharacterData& inSource, Hit& ioHit) {
    CharacterData& t = ioHit.target;
    SkillResult& r = ioHit.result;
    double d = static_cast<double>(t.stats().Get("dmg_reduction"));
    // Stone adds to the target's own reduction instead of multiplying with it, except against a
    // skill that breaks stone.
    if (t.HasStatusEffect(StatusEffectType::STONE) && !ioHit.skill.Has(SkillTrait::BREAKS_STONE))
        d += GameContext::STONE_DAMAGE_REDUCTION;
    if (d != 0) {
        // The factor is taken whole before it meets the hit: a reduction of 60 leaves exactly 0.4.
        const float y = static_cast<float>(static_cast<double>(ioHit.hp) * (1.0 - d / 100.0));
        // A hit of -100 under a reduction of 60 becomes -40 and adds 60 here. A negative reduction
        // enlarges the hit and lowers this sum, which is why the report checks that it is
        // positive.
        sums.absorbed += std::fabs(ioHit.hp) - std::fabs(y);
        ioHit.hp = y;
    }
    // Halved after the reduction, so the -40 of a reduced hit becomes -20.
    if (t.isDefending) {
        ioHit.hp *= 0.5f;
        ++sums.defended;
    }
    // An attempt at damage costs at least 1 hp however far it was reduced: -0.64 becomes -1.
    // Coming after reduction and defence, it has the last word over both.
    if (r.skillAttemptedToInflictDamage && std::fabs(ioHit.hp) < 1.f) ioHit.hp = -1.f;
    // A confused source misses three times in four, apart from any evasion by the target.
    if (inSource.HasStatusEffect(StatusEffectType::CONFUSION)) ioHit.missed = PercentageChance(75);
    // The factions are compared because a hostile skill can strike its own side, and such a hit
    // cannot be evaded or stopped by protection.
    if (r.source->curFaction() != r.target->curFaction()) {
        const bool rolled = PassesEvasionCheck(t);  // rolled even for a protected target
        ioHit.evaded = ioHit.isProtected || rolled;
        if (ioHit.evaded) ++sums.evasions;
    }
}

// Ore ignores all the scaling so far and loses only the source's ore bust plus the skill's own, at
// least 1. With 3 and 2 the hit is -5; with none it is -1.
void BattleManager::ApplyOreBust(const CharacterData& inSource, Hit& ioHit) {
    if (!ioHit.target.isOre() || !ioHit.result.skillAttemptedToInflictDamage) return;
    const std::int64_t bust = inSource.stats().Get("ore_bust") + ioHit.result.statChanges.Get("ore_bust");
    ioHit.hp = -static_cast<float>(std::max<std::int64_t>(bust, 1));
}

// A weapon blow with the reaper in hand takes more than the target's max hp, at the wielder's own; a
// reaping skill leaves an unprotected target at 1 hp before the hit lands.
void BattleManager::ApplyReaper(Hit& ioHit) {
    CharacterData& t = ioHit.target;
    if (!t.isOre() && ioHit.skill.Has(SkillTrait::WEAPON_BLOW)) {
        const PlayerCharacterData* adventurer = AsAdventurer(ioHit.result.source);
        const EnemyCharacterData* enemy = AsEnemy(&t);
        if (adventurer && adventurer->NumItemOrVariantEquipped(ItemId::REAPER) >= 1 &&
            !(enemy && enemy->rank == EnemyRank::DBOS)) {
            ioHit.result.hitWithReaper = true;
            ioHit.reaps = true;
            // The extra tenth puts the blow beyond full health: a target with 200 max hp takes
            // about -220.
            ioHit.hp = -static_cast<float>(t.stats().Get("max_hp")) * 1.1f;
        }
    }
    if (ioHit.skill.Has(SkillTrait::REAPS) && !ioHit.isProtected) t.stats().Set("hp", 1);
}

// Carries out a hit that connected. The order is fixed: effects first, then the reflection, then
// the rescue, which must see the hp the effects left, and transmutation last, since it may swap
// the target for another character.
void BattleManager::LandHit(Hit& ioHit, bool inIsPrimary) {
    SkillResult& r = ioHit.result;
    // Set before the effects resolve, so anything they do to the wielder's hp starts from 1.
    if (ioHit.reaps) r.source->stats().Set("hp", 1);
    r.ResolveEffects(host);
    // Team effects run once per command, with the first target, instead of once per target hit. If
    // the first target evades, they do not run.
    if (inIsPrimary) r.ResolveTeamEffects(host);
    ReflectDamage(ioHit);
    SaveFromDeath(ioHit);
    // Signed, so damage sums below zero and healing above; the report takes the absolute value.
    sums.damage += ioHit.hp;
    if (r.cleansesTarget) ++sums.cleanses;
    if (r.transmutesTarget) TryTransmute(r, ioHit.target);
}

void BattleManager::ReflectDamage(Hit& ioHit) {
    const CharacterData& t = ioHit.target;
    const std::int64_t g = t.stats().Get("dmg_reflection");
    if (!(g > 0 && ioHit.hp < 0.f)) return;
    float v = std::fabs(ioHit.hp * static_cast<float>(g) / 100.f);
    // The cap is the reflecting target's own max hp. An avenger's doubling comes after it, so an
    // avenger can send back up to twice that.
    v = std::min(v, static_cast<float>(t.stats().Get("max_hp")));
    float added = 0.f;
    // For a hit of -200 and a reflection of 25 percent, a plain target sends 50 to the source. An
    // avenging one sends 100 to the source and 100 to each of the source's living teammates.
    if (t.HasSkillTrait(SkillTrait::AVENGES)) {
        added = 2.f * v;
        sums.reflect += added;
        sums.revenge += 2.f * v;
    } else {
        added = v;
        sums.reflect += v;
    }
    if (added > 0.f) ioHit.result.targetReflectedDamage = true;
}

void BattleManager::SaveFromDeath(Hit& ioHit) {
    CharacterData& t = ioHit.target;
    if (t.curHp() != 0) return;
    // A teammate's rescue is tried before the accessory. The count raised here is what
    // IsAbleToUseDarkSavior tests, and PrepareForBattle zeroes it again.
    if (CharacterData* savior = TeamOf(t).GetMemberWhoCanUseDarkSaviorThatIsnt(&t)) {
        t.stats().Set("hp", 1);
        ++savior->darkSaviorUseCount;
        ioHit.result.invokedDarkSavior = true;
    } else if (AsAdventurer(&t) && ioHit.hpBefore > 1 && Wears(&t, ItemId::MYTHIC_ACC_4)) {
        t.stats().Set("hp", 1);
    }
}

// Replaces an ordinary enemy with a rolled ore, but only while no transmutation has been counted.
// Every refusal, including a roll that yields no ore, ends in the same failure flags on the
// result.
void BattleManager::TryTransmute(SkillResult& inResult, CharacterData& inTarget) {
    const EnemyCharacterData* enemy = AsEnemy(&inTarget);
    const bool qualifies = enemy && !inTarget.isOre() && enemy->rank == EnemyRank::NORM &&
                           !HasEnemyTrait(inTarget, EnemyTrait::RESISTS_TRANSMUTATION);
    std::shared_ptr<CharacterData> ore = qualifies && _curBattleTransmuteCount == 0 ? host.RollOre() : nullptr;
    if (!ore) {
        inResult.transmutesTarget = false;
        inResult.failedATransmute = true;
        return;
    }
    ++_curBattleTransmuteCount;
    ore->UnsetFlags(CharacterFlags::DEATH_OPTIONAL);
    inResult.transmuteResult = ore;
    if (ore->id() == EnemyId::GOLD_ORE) host.trip.achievedTransmuteToGold = true;
    TeamOf(inTarget).TurnMemberInto(inTarget, ore, host.FileView());
    // The queue holds plain pointers, so the replaced character must be taken out or it would
    // still come up for a turn.
    std::erase(_turnQueue, &inTarget);
    RefreshCharactersInBattleList();
}

// Goes straight to the result's effects without passing through ResolveTargets, so reflected
// damage is not reduced or evaded and cannot be reflected again.
void BattleManager::AppendReflectedDamage(CharacterData& inSource, CharacterData& inTarget, float inAmount) {
    SkillResult& result = resultPool.GetNext();
    result.Init(Skill::GetSkill(SkillId::STRIKE), inSource, inTarget);
    result.indicatesReflectDamage = true;
    result.statChanges.Set("hp", -Whole(inAmount));
    result.ResolveEffects(host);
    _currentSkillResults.push_back(&result);
}

// An enemy's hostile command is reported as what the party suffered and a player's as what it
// dealt. An enemy's friendly command reports nothing.
void BattleManager::ReportCommandStats(CharacterData& inSource, Skill& inSkill) {
    const auto whole = [](float inValue) { return Whole(inValue); };
    if (inSource.curFaction() == Faction::ENEMY && !inSkill.isFriendly) {
        host.AugmentGameStat(GameStat::DAMAGE_RECEIVED, whole(std::fabs(sums.damage)));
        host.AugmentGameStat(GameStat::EVADES, sums.evasions);
        host.AugmentGameStat(GameStat::DEFENDS, sums.defended);
        if (sums.reflect > 0.f) host.AugmentGameStat(GameStat::DAMAGE_REFLECTED, whole(sums.reflect));
        if (sums.absorbed > 0.f) host.AugmentGameStat(GameStat::DAMAGE_ABSORBED, whole(sums.absorbed));
    } else if (inSource.curFaction() == Faction::PLAYER) {
        host.AugmentGameStat(GameStat::TOTAL_MP_SPENT, EffectiveMpCost(inSource, inSkill));
        if (inSkill.IsType(SkillType::PHYSICAL))
            host.AugmentGameStat(GameStat::PHYSICAL_ATTACKS, 1);
        else if (inSkill.IsType(SkillType::MAGICAL))
            host.AugmentGameStat(GameStat::MAGICAL_ATTACKS, 1);
        host.AugmentGameStat(inSkill.isHealing ? GameStat::TOTAL_HEALING : GameStat::DAMAGE_GIVEN,
                             whole(std::fabs(sums.damage)));
        // Criticals and back attacks are counted before evasion is settled, so they include blows
        // that did not connect, while the damage sum holds landed hits only.
        host.AugmentGameStat(GameStat::CRITS, sums.crits);
        host.AugmentGameStat(GameStat::BACK_ATTACKS, sums.backAttacks);
    }
}

// Sorts those with no hp left into three outcomes: one whose fall brings down its team, one that
// rises as something else, and one that simply dies. Characters already marked dead are skipped,
// so each death is collected once.
void BattleManager::CheckForDeaths() {
    currentDeadCharacters.clear();
    bool teamFelled = false;
    for (CharacterData* character : _charactersInBattle) {
        if (character->dead() || character->curHp() > 0) continue;
        if (HasEnemyTrait(*character, EnemyTrait::FELLS_ITS_TEAM)) {
            // Only noted here. The loop below marks the deaths, so the team falls together
            // whatever order the characters stand in.
            teamFelled = true;
        } else if (const std::string_view risesAs = RisesAsOnFalling(*character); !risesAs.empty()) {
            // A character about to transform is neither marked dead nor collected, so it pays no
            // loot for this fall, though the kill is counted.
            QueueTransformation(*character, CharacterData::Get(risesAs).GetCopy());
            if (const EnemyCharacterData* enemy = AsEnemy(character)) host.IncrementEnemyKillCount(enemy->storageId);
        } else {
            character->SetDead(true);
            currentDeadCharacters.push_back(character);
        }
    }
    if (teamFelled) {
        for (const auto& member : _enemyTeam->members) {
            // Those already collected in the first pass are dead by now, and this check keeps them
            // from being listed and looted twice.
            if (member->dead()) continue;
            member->SetDead(true);
            currentDeadCharacters.push_back(member.get());
        }
    }
    if (!currentDeadCharacters.empty()) {
        // The party's bonus is made of its living members alone: an enemy's fall leaves it standing.
        for (const CharacterData* fallen : currentDeadCharacters)
            if (_playerTeam->HasMember(*fallen)) _playerTeam->MarkTeamBonusStatsDue();
        ECharactersDied.Emit(currentDeadCharacters);
    }
}

// Pays for the deaths found by the last CheckForDeaths. The list is not emptied here, so a second
// call without a new check would pay again. The team bonuses are refreshed first because the item,
// key and credit rolls read them.
void BattleManager::EarnLootForDeadEnemies() {
    _playerTeam->RefreshTeamBonusStatsIfDue(host.FileView());
    for (CharacterData* character : currentDeadCharacters)
        if (character->curFaction() == Faction::ENEMY) EarnLootForCharacter(*character);
}

void BattleManager::EarnLootForCharacter(CharacterData& inCharacter) {
    const BattleTripState& trip = host.trip;
    const bool reporting = trip.isReportingDungeonStats;
    const bool isJanitor = HasClassTrait(inCharacter, ClassTrait::MOPS_FLOORS);
    if (reporting) {
        host.AugmentGameStat(GameStat::TOTAL_ENEMIES_SLAIN, 1);
        if (isJanitor) {
            host.AugmentGameStat(GameStat::FLOORS_MOPPED, 1);
            const PlayerCharacterData* adventurer = AsAdventurer(&inCharacter);
            if (adventurer && adventurer->isJanitorElite) host.AugmentGameStat(GameStat::JANITOR_ELITES_SLAIN, 1);
        } else if (inCharacter.isOre()) {
            host.AugmentGameStat(GameStat::ORES_MINED, 1);
        }
    }
    // Stays empty when nothing is due, and then no loot event goes out.
    std::optional<LootBundle> bundle;
    std::int32_t keys = 0;
    // The one in five hundred roll comes last, so it is made only from battle 10000 and dimension
    // 11 onwards, outside the arena.
    if (!trip.isArena && isJanitor && trip.battleNum > 9999 && trip.curDimension > 10 && OneIn(500)) {
        bundle.emplace();
        bundle->AddLoot(LootType::ITEM, FlipCoin() ? ItemId::JANITOR_BUCKET : ItemId::JANITOR_SIGN,
                        BigInteger(std::int64_t{1}));
    }
    const EnemyCharacterData* enemy = AsEnemy(&inCharacter);
    if (enemy && !isJanitor) {
        if (reporting) {
            if (enemy->rank == EnemyRank::BOSS) host.AugmentGameStat(GameStat::BOSSES_SLAIN, 1);
            if (enemy->rank == EnemyRank::MBOS) host.AugmentGameStat(GameStat::MINIBOSSES_SLAIN, 1);
        }
        // The arena pays nothing, but the kills have been reported by this point.
        if (trip.isArena) return;
        bundle.emplace();
        if (!inCharacter.isOre())
            bundle->AddGold(host.BoostGoldByActiveMultipliers(BigInteger(enemy->goldValue), true));
        if (const std::int64_t e = inCharacter.heldEssence; e > 0) {
            std::int64_t extra = 0;
            const SkillCommand* command = _activeSkillCommand;
            // The reaver counts only if the active command was a weapon blow by an adventurer, so
            // that command must still be in place when the loot is worked out.
            if (command && command->skill->Has(SkillTrait::WEAPON_BLOW)) {
                if (const PlayerCharacterData* adventurer = AsAdventurer(command->source)) {
                    // A blow of the primary weapon alone counts one reaver, however many are worn.
                    std::int32_t n = adventurer->NumItemOrVariantEquipped(ItemId::ESSENCE_REAVER);
                    if (command->skill->Has(SkillTrait::PRIMARY_WEAPON_BLOW)) n = std::min(n, 1);
                    if (n > 0) extra = SaturatingCast<std::int64_t>(n * 0.15 * static_cast<double>(e));
                }
            }
            // Both extras are taken from the held essence and do not compound. With 100 held, two
            // reavers add 30 and a boost of 50 percent adds 50, making 180 before the active
            // multipliers. The boost is spent only on an enemy that holds essence.
            if (host.trip.nextEnemyEssenceBoostPercent > 0) {
                extra += SaturatingCast<std::int64_t>(static_cast<float>(host.trip.nextEnemyEssenceBoostPercent) /
                                                      100.f * static_cast<float>(e));
                host.trip.nextEnemyEssenceBoostPercent = 0;
            }
            bundle->AddEssence(host.BoostEssenceByActiveMultipliers(BigInteger(e + extra)));
        }
        const std::int32_t f = _playerTeam->teamItemFindBonus();
        // Each full 10 points of find bonus takes one off the odds, up to 10: a drop rate of 20
        // with a bonus of 45 becomes one in 16. The floor of 1 makes the drop certain.
        std::int32_t n = enemy->dropRate - (f < 110 ? f / 10 : 10);
        if (n < 1) n = 1;
        if (OneIn(n)) {
            const bool areaRoll = PercentageChance(33);
            std::string item;
            const bool hasDrops = enemy->HasItemDrops();
            // A guaranteed dropper or an ore gives only from its own list. Others have a 33
            // percent chance of an area item instead, and an enemy with no list drops something
            // only on that chance.
            if (enemy->dropRate == 1 || inCharacter.isOre()) {
                if (hasDrops) item = enemy->GetRandomItemDrop();
            } else if (hasDrops || areaRoll) {
                item = areaRoll ? host.RollItemForArea() : enemy->GetRandomItemDrop();
            }
            if (!item.empty()) {
                std::int64_t quantity = 1;
                if (inCharacter.isOre()) {
                    // A bonus of 3 yields 4 of the item. The bonus is cleared only when an ore
                    // really drops something, so an ore with nothing to give leaves it for the
                    // next.
                    quantity = host.trip.nextOreBonusDrops + 1;
                    host.trip.nextOreBonusDrops = 0;
                }
                bundle->AddLoot(LootType::ITEM, item, BigInteger(quantity));
            }
        }
        if (host.FlagIsSet(Flag::SEEN_ADVENTURE_KEY)) {
            if (enemy->rank == EnemyRank::MBOS || enemy->rank == EnemyRank::BOSS) {
                // The chance falls as the battles go on: a boss at battle 150 has 10 plus 10, or
                // 20 percent, before the team's bonus. The cap applies to the total.
                std::int32_t chance = trip.battleNum < 100   ? 15
                                      : trip.battleNum < 200 ? 10
                                      : trip.battleNum < 250 ? 5
                                                             : 0;
                if (enemy->rank == EnemyRank::BOSS) chance += 10;
                chance += _playerTeam->teamKeyBonus();
                if (PercentageChance(std::min(chance, GameContext::MAX_KEY_FIND_PERCENT))) keys = 1;
            }
        } else if (trip.battleNum > 24 && enemy->rank == EnemyRank::MBOS && host.FlagIsSet(Flag::SEEN_ALT_PATH) &&
                   !trip.isInteractiveCutscene) {
            // Until the adventure key has been seen, a miniboss from battle 25 onwards gives a key
            // without a roll, provided the alternate path is known.
            keys = 1;
        }
        if (inCharacter.tempered() && OneIn(90))
            bundle->AddLoot(LootType::ITEM, ItemId::ENIGMATIC_SHARD, BigInteger(std::int64_t{1}));
        // The comparison relies on the order of the ranks: everything above a miniboss earns the
        // credits.
        if (!trip.isUsingBattleCredits && enemy->rank > EnemyRank::MBOS &&
            _playerTeam->teamBattleCreditPerBossBonus() > 0)
            bundle->AddBattleCredits(BigInteger(std::int64_t{_playerTeam->teamBattleCreditPerBossBonus()}));
    }
    if (!bundle) return;
    EEnemyLootEarned.Emit(inCharacter, *bundle, keys);
}

}  // namespace brim
