#include <gtest/gtest.h>

#include "engine/scene/Handle.h"
#include "ui/GamePools.h"
#include "ui/UIFixture.h"
#include "ui/widgets/UIIconLoot.h"

namespace brim::test {
namespace {

class LootIconPoolTest : public UIFixture {
protected:
    LootIconPoolTest() {
        pools.poolUILootIcons = CreateLootIconPool(world);
        services.pools = &pools;
        uiSystem->gameObject.DontDestroyOnLoad();
    }
    GamePools pools;
};

// A screen borrows price icons and gives them back before it goes; the icons must then live through the
// next scene load, which takes the screen and every other root of its scene.
TEST_F(LootIconPoolTest, ReturnedIconsOutliveTheSceneOfTheScreenThatBorrowedThem) {
    world.LoadScene("scene_shop");
    app.Step();
    GameObject& screen = world.Create("Shop Screen");
    std::vector<Handle<GameObject>> borrowed;
    for (int i = 0; i < 3; ++i) {
        UIIconLoot& icon = builder.AddLootIconTo(screen, nullptr, 10.f * static_cast<float>(i), 0);
        borrowed.emplace_back(icon.gameObject);
    }
    for (const auto& each : borrowed) RecycleLootIcon(*each->GetComponent<UIIconLoot>());

    world.LoadScene("scene_dungeon");
    app.Step();
    app.Step();
    for (const auto& each : borrowed) EXPECT_TRUE(each) << "a pool member went down with the shop's scene";
    // The next screen gets the same members, the lowest first.
    UIIconLoot& again = *pools.poolUILootIcons->GetNext();
    EXPECT_EQ(again.gameObject.Name(), "pooled_UIIconLoot_0");
    EXPECT_EQ(pools.poolUILootIcons->GetPool().size(), UIIconLoot::POOL_SIZE);
}

}  // namespace
}  // namespace brim::test
