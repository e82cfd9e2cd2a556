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
        inTarget.hasBeenStolenFrom = true;
        const auto* enemy = dynamic_cast<const EnemyCharacterData*>(&inTarget);
        if (enemy && enemy->species() == Species::CREATURE && !inTarget.isOre()) {
            LootBundle& loot = result.stolenLoot.emplace();
            Rob(*enemy, inTarget, loot);
        }
    }
    if (Is("RANSACK")) result.statChanges.Set("hp", -CalcHpChange(inSource, inTarget));
    return result;
}

void Pilfer::Rob(const EnemyCharacterData& inEnemy, const CharacterData& inTarget, LootBundle& outLoot) const {
    const std::int32_t rate = inEnemy.dropRate;
    const BigInteger one(std::int64_t{1});
    if (Is("RANSACK")) {
        if (rate != 0 && inEnemy.HasItemDrops() && OneIn(rate))
            outLoot.AddLoot(LootType::ITEM, inEnemy.GetRandomItemDrop(), one);
        outLoot.AddGold(BigInteger(inEnemy.goldValue));
        if (inTarget.hasEssence()) outLoot.AddEssence(BigInteger(inTarget.heldEssence));
        return;
    }
    const std::int32_t half = rate / 2;
    if (half != 0 && inEnemy.HasItemDrops() && OneIn(half))
        outLoot.AddLoot(LootType::ITEM, inEnemy.GetRandomItemDrop(), one);
    else
        outLoot.AddGold(BigInteger(inEnemy.goldValue));
}

}  // namespace brim
