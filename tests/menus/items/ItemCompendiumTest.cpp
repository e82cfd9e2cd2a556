// The item compendium and its info page on the game's own items: the order of a page, what an unseen
// item keeps to itself, the level arrows, and the chef's ingredients ticked on the page.

#include <gtest/gtest.h>

#include "adventure/adventure/RuleCatalogues.h"
#include "engine/assets/Sprite.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "menus/MenusFixture.h"
#include "menus/items/UIMenuItemCompendium.h"
#include "menus/items/UIPanelItemInfo.h"
#include "menus/items/UIPanelItemType.h"
#include "model/items/Item.h"
#include "ui/GamePools.h"
#include "ui/WorldBox.h"
#include "ui/lists/CellViewGeneric.h"
#include "ui/widgets/UICheckbox.h"
#include "ui/widgets/UIIconLoot.h"

namespace brim::test {

namespace {

class ItemCompendiumTest : public MenusFixture {
protected:
    ItemCompendiumTest() {
        BuildRuleCatalogues(rules.dataFiles);  // the game's own items and classes
        pools.poolUILootIcons = CreateLootIconPool(world);
        services.pools = &pools;
        saves->LoadFileForPlay(saves->GetFile(1));
        file = saves->GetCurrentFile();
    }
    ~ItemCompendiumTest() override {
        uiSystem->DestroyAllMenus();
        Steps(1);
    }

    UIMenuItemCompendium& Open() {
        UIMenuItemCompendium& menu = uiSystem->RequestMenu<UIMenuItemCompendium>();
        Steps(2);
        return menu;
    }

    CellViewGeneric* Row(int inIndex) {
        GameObject* found = world.Find("Cell " + std::to_string(inIndex));
        return found ? found->GetComponent<CellViewGeneric>() : nullptr;
    }

    GamePools pools;
    std::shared_ptr<SaveFile> file;
};

TEST_F(ItemCompendiumTest, ItOpensOnTheWeaponsInOrderAndKeepsUnseenItemsMasked) {
    UIMenuItemCompendium& menu = Open();
    const auto& shown = menu.shownItemList();
    ASSERT_FALSE(shown.empty());
    for (const Item* each : shown) EXPECT_TRUE(each->IsType(ItemType::WEAPON) && each->level() == 1) << each->id();
    // Commoner first, then cheaper, then lower; ties keep the catalogue's order.
    for (std::size_t i = 1; i < shown.size(); ++i) {
        const Item& a = *shown[i - 1];
        const Item& b = *shown[i];
        EXPECT_TRUE(a.rarity() < b.rarity() || (a.rarity() == b.rarity() && a.value <= b.value)) << a.id() << b.id();
    }
    EXPECT_EQ(menu.itemTypePanel().buttonImages().size(), 6u);
    EXPECT_EQ(menu.itemPanel().targetItem(), shown.front());

    // The file has seen nothing yet.
    UIPanelItemInfo& page = menu.itemPanel();
    EXPECT_EQ(page.txtName().GetText(), locale.Get("QUESTION_MARKS"));
    EXPECT_EQ(page.txtStatsAndInfo().GetText(), locale.Get("ITEM_NOT_DISCOVERED"));
    EXPECT_EQ(page.txtRarity().GetText(), "");
    EXPECT_FALSE(page.btnItemLevelUp().gameObject.ActiveSelf());
    EXPECT_FALSE(page.chkUseAsIngredient().gameObject.ActiveSelf());
    ASSERT_TRUE(Row(0));
    EXPECT_EQ(Row(0)->txtName().GetText(), locale.Get("QUESTION_MARKS"));
    EXPECT_TRUE(Row(0)->IsHighlighted());
    EXPECT_EQ(Row(0)->imgBacking().GetSprite()->name, "panel_13");  // the book's own row
}

TEST_F(ItemCompendiumTest, TheLevelArrowsWrapAndAnUnseenLevelStaysMasked) {
    const Item& sword = Item::GetItem("12");
    for (const Item* each : Item::GetAllItemsOfBaseId("12")) file->MarkItemAsSeen(each->storageId());
    UIMenuItemCompendium& menu = Open();
    UIPanelItemInfo& page = menu.itemPanel();
    page.SetItem(&sword);
    EXPECT_EQ(page.txtName().GetText(), sword.name());
    EXPECT_EQ(page.txtAtk().GetText(), std::to_string(sword.stats().Get("atk")));
    EXPECT_EQ(page.txtHp().GetText(), std::to_string(sword.stats().Get("hp")));
    ASSERT_TRUE(page.btnItemLevelDown().gameObject.ActiveSelf());

    page.ClickBtnItemLevelDown();
    EXPECT_EQ(page.targetItem()->level(), 10);
    page.ClickBtnItemLevelUp();
    EXPECT_EQ(page.targetItem(), &sword);

    file->seenItems.bits.assign(file->seenItems.bits.size(), false);
    page.ClickBtnItemLevelUp();
    EXPECT_EQ(page.targetItem()->level(), 2);
    EXPECT_EQ(page.txtName().GetText(), locale.Get("QUESTION_MARKS"));
    EXPECT_FALSE(page.btnItemLevelUp().gameObject.ActiveSelf());
}

TEST_F(ItemCompendiumTest, TheChefsIngredientsAreTickedOnThePageAndMarkedInTheList) {
    const Item& ore = Item::GetItem("6");  // an ore the chef may cook with
    file->MarkItemAsSeen(ore.storageId());
    UIMenuItemCompendium& menu = Open();
    menu.ShowItemsForType(ItemType::RESOURCE);
    menu.RemoveItemTypePanel();
    EXPECT_FALSE(menu.itemTypePanel().gameObject.ActiveSelf());
    UIPanelItemInfo& page = menu.itemPanel();

    // Without the chef, no tick and no pot.
    page.SetItem(&ore);
    EXPECT_FALSE(page.chkUseAsIngredient().gameObject.ActiveSelf());

    file->AddClassData("chef");
    file->SetItemAsChefIngredient(ore.storageId());
    menu.ShowItemsForType(ItemType::RESOURCE);
    Steps(1);
    page.SetItem(&ore);
    ASSERT_TRUE(page.chkUseAsIngredient().gameObject.ActiveSelf());
    EXPECT_TRUE(page.chkUseAsIngredient().isChecked());

    const auto& shown = menu.shownItemList();
    const int row = static_cast<int>(std::find(shown.begin(), shown.end(), &ore) - shown.begin());
    ASSERT_LT(row, 9);  // on the first page of the list
    ASSERT_TRUE(Row(row));
    EXPECT_FLOAT_EQ(Row(row)->imgIcon().GetColor().a, 1.f);
    // The marker stays on its row, clear of the row's rim, not out over the scrollbar's gutter, on every row
    // in view (a recycled row as much as a new one).
    for (int each = 0; each < 8; ++each) {
        SCOPED_TRACE(each);
        ASSERT_TRUE(Row(each));
        if (!Row(each)->imgIcon().gameObject.ActiveInHierarchy()) continue;
        const WorldRect rowBox = WorldBox(Row(each)->gameObject);
        const WorldRect marker = WorldBox(Row(each)->imgIcon().gameObject);
        const float pixel = (rowBox.maxY - rowBox.minY) / UIMenuItemCompendium::CELL_HEIGHT;
        EXPECT_GE((rowBox.maxX - marker.maxX) / pixel, UIMenuItemCompendium::MARKER_CLEARANCE - 1e-3f);
        EXPECT_TRUE(Holds(rowBox, marker));
    }

    int heard = 0;
    auto listen = page.EChefIngredientUpdated.Connect([&] { ++heard; });
    Click(page.chkUseAsIngredient());
    EXPECT_FALSE(file->IsAllowedChefIngredient(ore.storageId()));
    EXPECT_EQ(heard, 1);
    Steps(1);
    EXPECT_FLOAT_EQ(Row(row)->imgIcon().GetColor().a, 0.2f);
}

// The type tabs stand at the screen's left edge beside the book: each of them with everything on it (its
// icon's badge reaches furthest), the chosen one slid out too, stops short of the book's cover instead of
// running in under it.
TEST_F(ItemCompendiumTest, TheTypeTabsStopShortOfTheBooksCover) {
    UIMenuItemCompendium& menu = Open();
    const UIImage* book = nullptr;
    for (std::size_t i = 0; i < menu.gameObject.ChildCount(); ++i)
        if (const UIImage* image = menu.gameObject.Child(i)->GetComponent<UIImage>())
            if (image->GetSprite() && image->GetSprite()->name == "book_backing") book = image;
    ASSERT_NE(book, nullptr);
    const Sprite& cover = *book->GetSprite();
    if (cover.width <= 0 || cover.rect.width <= 0) GTEST_SKIP() << "the town's atlas is not baked";
    // Where the cover's drawn pixels begin, past the transparent margin of its frame.
    const float coverLeft = DrawnBox(*book).minX;
    for (ItemType chosen : UIMenuItemCompendium::CompendiumTypes()) {
        menu.itemTypePanel().SetHighlightedType(chosen);
        Steps(1);
        for (const UIImage* tab : menu.itemTypePanel().buttonImages()) {
            EXPECT_LT(WorldBox(tab->gameObject).maxX, coverLeft) << tab->gameObject.Name();
            for (std::size_t i = 0; i < tab->gameObject.ChildCount(); ++i)
                EXPECT_LT(WorldBox(*tab->gameObject.Child(i)).maxX, coverLeft) << tab->gameObject.Child(i)->Name();
        }
    }
}

}  // namespace

}  // namespace brim::test
