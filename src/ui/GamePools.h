#pragma once
// The object pools that the whole game shares, made in the third start-up stage, none of them growing:
// 20 skill results, 20 loot bundles and 20 stat sets (plain values), and the recycler that takes
// pooled things back. The view pools (loot icons, stat containers, shadows) join this record beside
// the classes they pool.

#include <memory>

#include "adventure/battle/SkillResult.h"
#include "core/pools/ObjectPool.h"
#include "model/loot/LootBundle.h"
#include "model/stats/Stats.h"
#include "presentation/characters/CharacterShadow.h"
#include "presentation/characters/StatContainer.h"
#include "ui/widgets/UIIconLoot.h"

namespace brim {

struct GamePools {
    std::unique_ptr<SkillResultPool> poolSkillResults;
    std::unique_ptr<ObjectPool<LootBundle>> poolLootBundles;
    std::unique_ptr<ObjectPool<Stats>> poolStats;
    std::unique_ptr<ObjectPoolRecycler> poolRecycler;
    // 30 loot icons for the menus' reward and price rows (CreateLootIconPool).
    std::unique_ptr<ObjectPool<UIIconLoot>> poolUILootIcons;
    // 30 ground shadows and 15 hp and mp readouts of the on-screen characters (CreateShadowPool,
    // CreateStatContainerPool).
    std::unique_ptr<MemberPool<CharacterShadow>> poolShadows;
    std::unique_ptr<MemberPool<StatContainer>> poolStatContainers;
};

}  // namespace brim
