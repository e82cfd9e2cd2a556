#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/canvas/Graphic.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "menus/MenusFixture.h"
#include "ui/GamePools.h"
#include "ui/WorldBox.h"
#include "ui/widgets/UIIconLoot.h"

namespace brim::test {
namespace {

class LootIconCountTest : public MenusFixture {
protected:
    LootIconCountTest() {
        SpeakLanguage(Language::EN);
        pools.poolUILootIcons = CreateLootIconPool(world);
        services.pools = &pools;
        holder = &world.Create("Prize Row");
    }
    ~LootIconCountTest() override {
        for (UIIconLoot* each : lent) RecycleLootIcon(*each);
    }
    void GiveBack(UIIconLoot& inIcon) {
        RecycleLootIcon(inIcon);
        std::erase(lent, &inIcon);
    }
    UIIconLoot& Lend(const Loot& inLoot) {
        UIIconLoot& icon = builder.AddLootIconTo(*holder, &inLoot, 0, 0);
        lent.push_back(&icon);
        return icon;
    }
    // Whether the count is the last of the icon's parts switched on, so drawn over all of them.
    static bool NothingDrawsOver(UIIconLoot& inIcon, const GameObject& inCount) {
        bool passed = false;
        for (const GameObject* part : inIcon.gameObject.Children()) {
            if (part == &inCount) {
                passed = true;
                continue;
            }
            if (passed && part->ActiveSelf()) return false;
        }
        return passed;
    }

    GamePools pools;
    GameObject* holder = nullptr;
    std::vector<UIIconLoot*> lent;
};

// Every count the slots show, up to the longest forms the game writes ("999.9 M", and past the named
// powers "10.0 e39"), on every kind of slot and in a language that writes a decimal comma: the digits stand
// in the middle of their chip with a pixel of it clear round them, the chip's lower right corner is the
// drawn backing's (so chips line up along a row of slots of any kind, whatever the digits) and it keeps
// inside the backing and the icon, however narrow the backing is drawn; chips at one size
// stand as tall whatever hangs below the line, the chip keeps to whole pixels, and nothing of the slot
// (frame, badge, picture) is drawn over the count.
TEST_F(LootIconCountTest, EveryCountStandsWholeOnItsChipInTheSlotsCorner) {
    struct Slot {
        const char* name;
        Loot loot;
        bool questBacking;
    };
    const Slot slots[] = {
        {.name = "gold prize", .loot = Loot(LootType::CURRENCY, "GOLD", BigInteger(1)), .questBacking = true},
        {.name = "essence", .loot = Loot(LootType::CURRENCY, "ESSENCE", BigInteger(1)), .questBacking = false},
        {.name = "sword", .loot = Loot(LootType::ITEM, "12", BigInteger(1)), .questBacking = false},
        {.name = "recipe", .loot = Loot(LootType::CRAFTING_RECIPE, "12", BigInteger(1)), .questBacking = false},
        {.name = "quest recipe", .loot = Loot(LootType::CRAFTING_RECIPE, "12", BigInteger(1)), .questBacking = true},
    };
    for (Language language : {Language::EN, Language::DE}) {
        SpeakLanguage(language);
        for (const Slot& slot : slots) {
            std::map<float, std::pair<float, float>> heightAtSize;
            for (const char* amount :
                 {"2", "50", "999", "3000", "1500000", "999999999", "10000000000000000000000000000000000000000"}) {
                Loot counted = slot.loot;
                counted.quantity = BigInteger::FromString(amount);
                UIIconLoot& icon = Lend(counted);
                if (slot.questBacking) icon.UseQuestBacking();
                icon.ShowTotalQuantity();
                Steps(1);
                UIText& count = icon.txtQuantity();
                SCOPED_TRACE(std::string(EnumName(language)) + ", " + slot.name + ": " + count.GetText());
                const UIImage& chip = icon.imgQuantityChip();
                ASSERT_TRUE(chip.gameObject.ActiveSelf());
                const WorldRect ink = InkBox(count);
                const WorldRect on = WorldBox(chip.gameObject);
                EXPECT_TRUE(Holds({on.minX + 1, on.minY + 1, on.maxX - 1, on.maxY - 1}, ink))
                    << "the digits touch the chip's edge";
                EXPECT_LT(std::abs((ink.minX - on.minX) - (on.maxX - ink.maxX)), 1.f)
                    << "the digits stand off the chip's middle";
                const WorldRect backing = DrawnBox(icon.imgBacking());
                EXPECT_FLOAT_EQ(on.maxX, backing.maxX) << "the chip is off the backing's right edge";
                EXPECT_FLOAT_EQ(on.minY, backing.minY) << "the chip is off the backing's foot";
                EXPECT_GE(on.minX, backing.minX) << "the chip runs past the backing's left edge";
                EXPECT_TRUE(Holds(WorldBox(icon.gameObject), on)) << "the chip runs out of the icon";
                const auto span = heightAtSize.try_emplace(count.Layout().fontSize, on.minY, on.maxY).first->second;
                EXPECT_FLOAT_EQ(on.minY, span.first) << "chips at one size stand at different heights";
                EXPECT_FLOAT_EQ(on.maxY, span.second) << "chips at one size stand at different heights";
                for (const float edge : {on.minX, on.minY, on.maxX, on.maxY})
                    EXPECT_FLOAT_EQ(edge, std::round(edge)) << "the chip stands between pixels";
                EXPECT_TRUE(NothingDrawsOver(icon, count.gameObject)) << "part of the slot is drawn over the count";
                const auto& order = icon.gameObject.Children();
                EXPECT_EQ(std::find(order.begin(), order.end(), &chip.gameObject) + 1,
                          std::find(order.begin(), order.end(), &count.gameObject))
                    << "the chip is not right under the count";
                GiveBack(icon);
            }
        }
    }
}

// A count free of a slot (the price row's, centred over a bare symbol) wears no chip, nor does a hidden
// count; an icon given back and lent again starts without one.
TEST_F(LootIconCountTest, OnlyACountShownOnASlotWearsAChip) {
    UIIconLoot& price = Lend(Loot(LootType::CURRENCY, "GOLD", BigInteger(250)));
    price.ShowTotalQuantity();
    price.AlignQuantityCenter();
    price.HideBackingPanel();
    EXPECT_FALSE(price.imgQuantityChip().gameObject.ActiveSelf());

    UIIconLoot& prize = Lend(Loot(LootType::CURRENCY, "GOLD", BigInteger(250)));
    prize.ShowTotalQuantity();
    ASSERT_TRUE(prize.imgQuantityChip().gameObject.ActiveSelf());
    prize.HideQuantity();
    EXPECT_FALSE(prize.imgQuantityChip().gameObject.ActiveSelf());
    prize.ShowTotalQuantity();
    GiveBack(prize);
    UIIconLoot& again = Lend(Loot(LootType::ITEM, "12", BigInteger(1)));
    EXPECT_FALSE(again.imgQuantityChip().gameObject.ActiveSelf());
}

}  // namespace
}  // namespace brim::test
