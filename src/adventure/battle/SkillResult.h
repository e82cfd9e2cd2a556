#pragma once
// SkillResult: the outcome of one command on one target — the change of the target's stats, the status
// effects to inflict, and the flags and values of every special effect, from critical hits to stolen
// loot and transmutation. The skill's rule fills it, the battle scales it and decides evasion, and
// ResolveEffects writes it into the target, the source and the trip; the presentation reads the same
// results to show the turn.
//
// A plain value. Results live for one turn in the battle's SkillResultPool, which reuses their storage
// from turn to turn so that a battle allocates nothing once it has warmed up.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/loot/LootBundle.h"
#include "model/stats/Stats.h"
#include "model/status/StatusEffect.h"

namespace brim {

class BattleHost;
class CharacterData;
class Skill;

class SkillResult {
public:
    SkillResult() = default;

    bool IsActiveInPool() const { return skill != nullptr; }
    // Back to rest: no skill, no characters, no effects, loot or stat changes.
    void DeactivateForPool();

    // Called after taking a result from the pool: the three references, fresh stat changes and every
    // flag and value cleared.
    void Init(Skill& inSkill, CharacterData& inSource, CharacterData& inTarget);

    // Rolls the six chance stats of inStats, in this order: poison, burn, stun, food, freeze, sleep.
    void ApplyStatusEffectsBasedOnStats(const Stats& inStats);
    // The hit missed or was evaded: its special effects are off; what stays written is never applied.
    void SetAsEvaded();
    // Writes the result into its target, its source and the trip. An evaded result is left alone.
    void ResolveEffects(BattleHost& inHost);
    // What the result does for the whole party; the battle calls it for the first target only.
    void ResolveTeamEffects(BattleHost& inHost);
    bool WasStealAttempt() const;

    Skill* skill = nullptr;
    CharacterData* source = nullptr;
    CharacterData* target = nullptr;
    Stats statChanges;
    bool skillAttemptedToInflictDamage = false;
    bool indicatesReflectDamage = false;
    std::vector<StatusEffect> statusEffects;
    std::string itemIdEarnedOnHit;
    std::optional<LootBundle> stolenLoot;
    std::int32_t turnsExhaustedSourceFor = 0;
    std::int32_t autocritsGiven = 0;
    std::shared_ptr<CharacterData> transmuteResult;
    std::int32_t teamBonusXpAwarded = 0;
    std::int32_t teamNextOreBonusDrops = 0;
    std::int32_t teamNextEnemyGoldBoostPercent = 0;
    std::int32_t teamNextEnemyEssenceBoostPercent = 0;
    std::int32_t teamNextCritDamageBoostPercent = 0;
    bool wasEvaded = false;
    bool resistedAllNegativeStatuses = false;
    bool wasCrit = false;
    bool wasDoubleCrit = false;
    bool wasBackAttack = false;
    bool wasHuntressCapture = false;
    bool turnedTargetAround = false;
    bool transmutesTarget = false;
    bool failedATransmute = false;
    bool invokedDarkSavior = false;
    bool hitWithReaper = false;
    bool forcesWarpAtNextPaths = false;
    bool cleansesTarget = false;
    bool targetReflectedDamage = false;
    std::int32_t bonusWarpLevels = 0;
    bool levelsRandomRelic = false;
    std::string leveledRelicId;
};

// The results of the current turn. Taking one hands out the lowest result at rest (growing when all
// are busy); RecycleAll returns every result at the end of the turn.
class SkillResultPool {
public:
    explicit SkillResultPool(std::size_t inInitialSize = 20);
    SkillResultPool(const SkillResultPool&) = delete;
    SkillResultPool& operator=(const SkillResultPool&) = delete;

    SkillResult& GetNext();
    void Recycle(SkillResult& inResult) { inResult.DeactivateForPool(); }
    std::size_t Size() const { return results.size(); }
    std::size_t ActiveCount() const;

private:
    std::vector<std::unique_ptr<SkillResult>> results;
};

}  // namespace brim
