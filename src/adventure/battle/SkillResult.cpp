/*
 * Carries what one use of a skill does to one target, from the pool through to the battle and the
 * trip. A result is taken from SkillResultPool, set up by Init, filled with stat changes, status
 * effects and flags, and then resolved. ResolveEffects changes the target and source and settles
 * some flags that are known only afterwards, such as a capture. ResolveTeamEffects adds the
 * party-wide gains to the trip and must come second, since it passes on a warp level that
 * ResolveEffects may add.
 */
#include "adventure/battle/SkillResult.h"

#include <array>

#include "adventure/battle/BattleHost.h"
#include "adventure/battle/CharacterBattle.h"
#include "adventure/battle/CharacterTeam.h"
#include "adventure/skills/Skill.h"
#include "base/Saturating.h"
#include "core/context/GameContext.h"
#include "core/ids/ItemId.h"
#include "core/util/Chance.h"
#include "model/characters/ClassTraits.h"
#include "model/characters/EnemyCharacterData.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/items/Item.h"

namespace brim {

// Drops the pointers, lists and loot, but leaves the flags and counters at their old values; Init
// is what clears those.
void SkillResult::DeactivateForPool() {
    skill = nullptr;
    source = nullptr;
    target = nullptr;
    statusEffects.clear();
    itemIdEarnedOnHit.clear();
    transmuteResult.reset();
    stolenLoot.reset();
    statChanges.Reset();
}

// Results are reused, so every field needs its reset here; one left out would carry its value over
// from an earlier skill.
void SkillResult::Init(Skill& inSkill, CharacterData& inSource, CharacterData& inTarget) {
    skill = &inSkill;
    source = &inSource;
    target = &inTarget;
    statChanges.Reset();
    skillAttemptedToInflictDamage = false;
    indicatesReflectDamage = false;
    levelsRandomRelic = false;
    bonusWarpLevels = 0;
    leveledRelicId.clear();
    statusEffects.clear();
    itemIdEarnedOnHit.clear();
    stolenLoot.reset();
    turnsExhaustedSourceFor = 0;
    autocritsGiven = 0;
    transmuteResult.reset();
    teamBonusXpAwarded = 0;
    teamNextOreBonusDrops = 0;
    teamNextEnemyGoldBoostPercent = 0;
    teamNextEnemyEssenceBoostPercent = 0;
    teamNextCritDamageBoostPercent = 0;
    wasEvaded = false;
    resistedAllNegativeStatuses = false;
    wasCrit = false;
    wasDoubleCrit = false;
    wasBackAttack = false;
    wasHuntressCapture = false;
    turnedTargetAround = false;
    transmutesTarget = false;
    failedATransmute = false;
    invokedDarkSavior = false;
    hitWithReaper = false;
    forcesWarpAtNextPaths = false;
    cleansesTarget = false;
    targetReflectedDamage = false;
}

// Each chance is rolled on its own, so one hit can bring several effects, and a chance of 0 or
// less is not rolled. Nothing touches the target yet: the effects are collected, and
// ResolveEffects later tests them against resistance. Food is no status; it sets the item the hit
// earns.
void SkillResult::ApplyStatusEffectsBasedOnStats(const Stats& inStats) {
    const std::int64_t poison = inStats.Get("chance_to_psn");
    const std::int64_t burn = inStats.Get("chance_to_burn");
    const std::int64_t stun = inStats.Get("chance_to_stun");
    const std::int64_t food = inStats.Get("chance_for_food");
    const std::int64_t freeze = inStats.Get("chance_to_freeze");
    const std::int64_t sleep = inStats.Get("chance_to_sleep");
    const auto roll = [](std::int64_t inChance) {
        return inChance > 0 && PercentageChance(SaturatingCast<int>(inChance));
    };
    if (roll(poison)) statusEffects.push_back(StatusEffect::CreateNew(StatusEffectType::POISON, 3));
    if (roll(burn)) statusEffects.push_back(StatusEffect::CreateNew(StatusEffectType::BURN, 3));
    if (roll(stun))
        statusEffects.push_back(StatusEffect::CreateNew(StatusEffectType::STUNNED, GameContext::STUN_TURNS));
    if (roll(food)) itemIdEarnedOnHit = Item::GetRandomFoodItemId(RuleDice());
    if (roll(freeze)) statusEffects.push_back(StatusEffect::CreateNew(StatusEffectType::FROZEN, 3));
    if (roll(sleep)) statusEffects.push_back(StatusEffect::CreateNew(StatusEffectType::SLEEP, 3));
}

// Stat changes, effects and loot already collected stay in the result, but ResolveEffects returns
// at once when wasEvaded is set. ResolveTeamEffects does not look at wasEvaded, so clearing
// forcesWarpAtNextPaths is what stops an evaded hit from forcing a warp.
void SkillResult::SetAsEvaded() {
    wasEvaded = true;
    wasCrit = wasDoubleCrit = wasBackAttack = wasHuntressCapture = turnedTargetAround = false;
    transmutesTarget = failedATransmute = invokedDarkSavior = hitWithReaper = false;
    forcesWarpAtNextPaths = cleansesTarget = targetReflectedDamage = false;
}

void SkillResult::ResolveEffects(BattleHost& inHost) {
    if (wasEvaded) return;
    CharacterData& t = *target;
    // Who last hurt a character is read only when one of the party falls (the trip's log), so an enemy goes
    // without it, and without looking its source's name up at every blow.
    if (t.curFaction() != Faction::ENEMY)
        t.UpdateMostRecentSourceOfDamage(source->name(), skill->id, false, wasBackAttack, indicatesReflectDamage);
    // Applied without limits for now; they are enforced after the status effects, and the capture
    // test near the end reads the hp that results.
    t.stats().Add(statChanges);

    const CharacterFileView* file = inHost.FileView();
    std::int64_t inflicted = 0;
    std::int64_t resisted = 0;
    for (StatusEffect& effect : statusEffects) {
        if (effect.IsNegative()) {
            ++inflicted;
            const bool prevented = t.HasItemToPreventStatusEffect(effect.type(), file);
            // A preventing item settles the matter without a resistance roll. Positive effects
            // skip this block, so they are neither resisted nor counted.
            if (prevented || PassesStatusResistCheck(t, effect.type())) {
                // Marked in place and erased after the loop, since erasing here would invalidate
                // the iteration.
                effect.MarkAsResisted();
                ++resisted;
                continue;
            }
        }
        ApplyStatusEffect(t, effect);
    }
    // With 3 negative effects of which 1 is resisted, an enemy target adds 2 to STATUSES_GIVEN; a
    // party target adds 1 to STATUSES_RESISTED and 2 to STATUS_RECEIVED.
    if (inHost.trip.isReportingDungeonStats) {
        if (t.curFaction() == Faction::ENEMY) {
            inHost.AugmentGameStat(GameStat::STATUSES_GIVEN, inflicted - resisted);
        } else {
            inHost.AugmentGameStat(GameStat::STATUSES_RESISTED, resisted);
            inHost.AugmentGameStat(GameStat::STATUS_RECEIVED, inflicted - resisted);
        }
    }
    // Needs at least one negative effect, so a plain hit does not read as resisted. After the
    // erase below, statusEffects lists just what took hold.
    resistedAllNegativeStatuses = inflicted > 0 && inflicted == resisted;
    std::erase_if(statusEffects, [](const StatusEffect& inEffect) { return inEffect.wasResisted(); });

    const std::vector<std::string_view> keys = statChanges.GetKeys();
    t.stats().EnforceNonzeroForKeys(keys);
    t.stats().EnforceLimits(&t);

    if (turnedTargetAround) FlipDirection(t);
    if (!itemIdEarnedOnHit.empty())
        inHost.AddLoot(Loot(LootType::ITEM, itemIdEarnedOnHit, BigInteger(std::int64_t{1})));
    if (stolenLoot) inHost.AddLootBundle(*stolenLoot);
    // Exhaustion falls on the source, the automatic crits on the target. Both replace the count
    // that was there instead of adding to it.
    if (turnsExhaustedSourceFor > 0) source->exhaustionTurnCount = turnsExhaustedSourceFor;
    if (autocritsGiven > 0) t.autoCritsRemaining = autocritsGiven;
    // Comes after the effects were applied, so a cleanse also expires negative ones this same
    // result has just brought.
    if (cleansesTarget) Cure(t);

    if (const auto* adventurer = dynamic_cast<const PlayerCharacterData*>(source)) {
        // One level per result, whether the crit was single or double. It reaches the trip through
        // ResolveTeamEffects.
        if ((wasCrit || wasDoubleCrit) && adventurer->ItemOrVariantIsEquipped(ItemId::TIME_SWORD)) ++bonusWarpLevels;
        // The 12 percent roll comes last, so it is made only for a primary weapon blow with the
        // item equipped.
        if (skill->Has(SkillTrait::PRIMARY_WEAPON_BLOW) && adventurer->ItemOrVariantIsEquipped(ItemId::NECTAR_STEIN) &&
            PercentageChance(12))
            levelsRandomRelic = true;
    }

    // Tests for 0 hp, not the dead flag, because the battle may not have collected the target yet.
    if (!t.isOre() && t.curFaction() == Faction::ENEMY && t.species() == Species::CREATURE && t.curHp() == 0 &&
        HasClassTrait(*source, ClassTrait::CAPTURES_CREATURES)) {
        wasHuntressCapture = true;
        if (const auto* enemy = dynamic_cast<const EnemyCharacterData*>(&t))
            inHost.IncrementHuntressCaptures(enemy->storageId);
    }
}

// Adds to the trip's running totals, so calling it twice for a result would count its gains twice.
// The ore drops are capped while the percentages add up freely, and a forced warp is set but not
// taken back by a later result without one.
void SkillResult::ResolveTeamEffects(BattleHost& inHost) {
    BattleTripState& trip = inHost.trip;
    if (teamBonusXpAwarded != 0)
        inHost.GetTeamForFaction(Faction::PLAYER).AwardMasteryXpToMembers(inHost, teamBonusXpAwarded);
    trip.nextOreBonusDrops =
        std::min(trip.nextOreBonusDrops + teamNextOreBonusDrops, GameContext::MAX_NEXT_ORE_BONUS_DROPS);
    trip.nextEnemyGoldBoostPercent += teamNextEnemyGoldBoostPercent;
    trip.nextEnemyEssenceBoostPercent += teamNextEnemyEssenceBoostPercent;
    trip.nextCritDamageBoostPercent += teamNextCritDamageBoostPercent;
    if (forcesWarpAtNextPaths) trip.forceWarpAtNextPaths = true;
    trip.bonusWarpLevels += bonusWarpLevels;
}

// The null test covers a result that has been deactivated and has no skill.
bool SkillResult::WasStealAttempt() const { return skill && skill->Has(SkillTrait::STEALS); }

// Each result is allocated on its own, so references handed out by GetNext stay valid when the
// vector grows.
SkillResultPool::SkillResultPool(std::size_t inInitialSize) {
    results.reserve(inInitialSize);
    for (std::size_t i = 0; i < inInitialSize; ++i) results.push_back(std::make_unique<SkillResult>());
}

// Takes the first inactive result and grows the pool when there is none. It marks nothing itself:
// until the result becomes active, another call would hand out the same one.
SkillResult& SkillResultPool::GetNext() {
    for (const auto& result : results)
        if (!result->IsActiveInPool()) return *result;
    return *results.emplace_back(std::make_unique<SkillResult>());
}

std::size_t SkillResultPool::ActiveCount() const {
    std::size_t count = 0;
    for (const auto& result : results) count += result->IsActiveInPool() ? 1 : 0;
    return count;
}

}  // namespace brim
