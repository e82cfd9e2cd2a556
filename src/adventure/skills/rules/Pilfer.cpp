/*
 * Robs a target at most once and puts the take in the result's stolenLoot. The shared entry point
 * guards with the target's hasBeenStolenFrom flag and leaves the choice of loot to the virtual
 * Rob, so Ransack changes the take by overriding Rob and writes its damage once the base method
 * has returned.
 */
#include "adventure/skills/rules/Pilfer.h"

#include "adventure/battle/SkillResult.h"
#include "core/util/Chance.h"
#include "model/characters/EnemyCharacterData.h"
#include "model/loot/LootBundle.h"

namespace brim {

SkillResult& Pilfer::GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource, CharacterData& inTarget) {
    SkillResult& result = inPool.GetNext();
    result.Init(*this, inSource, inTarget);
    if (!inTarget.hasBeenStolenFrom) {
        // The flag is set before the kind of target is looked at, so a target that yields nothing
        // is used up too, and no loot bundle is made for it.
        inTarget.hasBeenStolenFrom = true;
        const auto* enemy = dynamic_cast<const EnemyCharacterData*>(&inTarget);
        if (enemy && enemy->species() == Species::CREATURE && !inTarget.isOre()) {
            LootBundle& loot = result.stolenLoot.emplace();
            Rob(*enemy, inTarget, loot);
        }
    }
    return result;
}

void Pilfer::Rob(const EnemyCharacterData& inEnemy, const CharacterData&, LootBundle& outLoot) const {
    // Halved by integer division: a rate of 10 gives one chance in 5. A rate of 1 gives 0, which
    // skips the roll and falls through to the gold.
    const std::int32_t half = inEnemy.dropRate / 2;
    if (half != 0 && inEnemy.HasItemDrops() && OneIn(half))
        outLoot.AddLoot(LootType::ITEM, inEnemy.GetRandomItemDrop(), BigInteger(std::int64_t{1}));
    else
        outLoot.AddGold(BigInteger(inEnemy.goldValue));
}

SkillResult& Ransack::GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                             CharacterData& inTarget) {
    SkillResult& result = Pilfer::GenerateResultToTarget(inPool, inSource, inTarget);
    result.statChanges.Set("hp", -CalcHpChange(inSource, inTarget));
    return result;
}

void Ransack::Rob(const EnemyCharacterData& inEnemy, const CharacterData& inTarget, LootBundle& outLoot) const {
    const std::int32_t rate = inEnemy.dropRate;
    // The zero test comes first so that OneIn is not asked for one in nothing.
    if (rate != 0 && inEnemy.HasItemDrops() && OneIn(rate))
        outLoot.AddLoot(LootType::ITEM, inEnemy.GetRandomItemDrop(), BigInteger(std::int64_t{1}));
    outLoot.AddGold(BigInteger(inEnemy.goldValue));
    if (inTarget.hasEssence()) outLoot.AddEssence(BigInteger(inTarget.heldEssence));
}

}  // namespace brim
