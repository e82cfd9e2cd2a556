// The carpenter's restyling over a real town: the building in focus lifted above the veil, a look for
// sale holding the player until it is bought, the blacksmith's walls off limits before the third forge,
// and the town handed back as it was.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/context/GameContext.h"
#include "engine/canvas/UIText.h"
#include "engine/render/SpriteRenderer.h"
#include "menus/services/UIMenuCustomizeStructures.h"
#include "model/structures/StructureData.h"
#include "presentation/RenderOrder.h"
#include "town/TownFixture.h"
#include "ui/GamePools.h"
#include "ui/dialogs/UIDialogBox.h"
#include "ui/widgets/UIButtonBuy.h"
#include "ui/widgets/UIIconLoot.h"
#include "ui/widgets/UISelectionBox.h"

namespace brim::test {

namespace {

// These tests open the restyling menu over a running town and check three places against each
// other: what the menu shows, how the town's own sprites are drawn, and what the save file
// records. Each test first gives the file its buildings, then starts the town, then opens the
// menu, because the menu lists the structures that stand built by then. From there the tests drive
// the menu's pickers and buttons directly and read the outcome from the sprites and the file.
class StructureThemesMenuTest : public TownFixture {
protected:
    StructureThemesMenuTest() {
        pools.poolUILootIcons = CreateLootIconPool(world);
        // services holds only the address, so the pools are a member of the fixture and last as
        // long as the test's menus.
        services.pools = &pools;
    }
    UIMenuCustomizeStructures& Open() {
        auto& menu = uiSystem->RequestMenu<UIMenuCustomizeStructures>();
        Steps(2);
        return menu;
    }
    // Gives the position that FocusStruct expects, or -1 when the building isn't listed; callers
    // assert on it before using it as an index.
    int IndexOf(const UIMenuCustomizeStructures& inMenu, std::string_view inId) const {
        const auto& built = inMenu.builtStructures();
        for (std::size_t i = 0; i < built.size(); ++i)
            if (built[i]->targetStructure()->id() == inId) return static_cast<int>(i);
        return -1;
    }
    // Throws for an unknown id, so a missing building ends the test there instead of handing back
    // a null record.
    const StructureData& Record(std::string_view inId) const {
        for (const auto& each : file->GetTownStructures())
            if (each->id() == inId) return *each;
        throw std::out_of_range(std::string(inId));
    }

    GamePools pools;
};

TEST_F(StructureThemesMenuTest, ALookForSaleHoldsThePlayerUntilItIsBought) {
    Own({"CARPENTER_SHOP", "MAILBOX"});
    Town& town = StartTown();
    UIMenuCustomizeStructures& menu = Open();
    // Two buildings at least, or the picker's next label would have no other building to turn to.
    ASSERT_GE(menu.builtStructures().size(), 2u);
    EXPECT_TRUE(
        std::ranges::none_of(menu.builtStructures(), [](auto* s) { return s->targetStructure()->id() == "PORTAL"; }));
    EXPECT_FALSE(town.interactionAllowed);

    TownStructureSprite& first = *menu.curStructure();
    const std::string firstId = first.targetStructure()->id();
    EXPECT_EQ(first.sprMain->gameObject.Layer(), GameContext::LAYER_UI);
    // One above the menus' highest order, so the building is drawn over the menu's own veil.
    EXPECT_EQ(first.GetOrderInLayer(), RenderOrder::MENU_RANGE.max + 1);
    EXPECT_EQ(menu.curTheme(), "DEFAULT");
    EXPECT_FALSE(menu.btnBuy().gameObject.ActiveSelf());

    // Setting the picker's label and focusing the look are separate calls here; both are made so
    // that picker and menu agree.
    menu.slctTheme().SetCurLabelByData("RUINED");
    menu.FocusTheme("RUINED");
    EXPECT_TRUE(menu.curThemeIsLocked());
    EXPECT_EQ(first.targetTheme(), "RUINED");  // shown at once
    EXPECT_TRUE(menu.btnBuy().gameObject.ActiveSelf());
    EXPECT_EQ(menu.btnBuy().purchasePrice(), BigInteger(10'000));
    EXPECT_TRUE(menu.btnBuy2().gameObject.ActiveSelf());
    EXPECT_EQ(menu.btnBuy2().purchasePrice(), BigInteger(100));

    // Neither another building nor the way out while it is unpaid; the picker snaps back.
    menu.slctStructure().NextLabel();
    menu.OnStructurePicked();
    EXPECT_EQ(menu.curStructure(), &first);
    EXPECT_EQ(menu.slctStructure().curData(), firstId);
    EXPECT_EQ(uiSystem->DialogBox().Message(), locale.Get("THING_NEEDS_PURCHASED"));
    uiSystem->DialogBox().PressOk();
    menu.Withdraw();
    EXPECT_TRUE(menu.IsVisible());
    uiSystem->DialogBox().PressOk();

    // Exactly the price: the balance of zero further down shows that all 10,000 were taken.
    file->AddGold(10'000);
    // Emptied so that the check for PURCHASE_MADE covers this press alone.
    log.events.clear();
    menu.btnBuy().Press();
    // A look is bought per building, under the building's id joined to the look's: MAILBOX would
    // give MAILBOX_RUINED.
    EXPECT_TRUE(file->PurchaseIsMaxed(firstId + "_RUINED"));
    EXPECT_EQ(file->GetGold(), BigInteger(0));
    EXPECT_FALSE(menu.curThemeIsLocked());
    EXPECT_FALSE(menu.btnBuy().gameObject.ActiveSelf());
    // Unlike a row bought in the shop, a look raises no PURCHASE_MADE.
    EXPECT_TRUE(log.Named(GlobalEvent::PURCHASE_MADE).empty());

    // Turning to the next building stores the look on the first and lowers it back into the street.
    menu.slctStructure().NextLabel();
    menu.OnStructurePicked();
    EXPECT_NE(menu.curStructure(), &first);
    EXPECT_EQ(Record(firstId).theme, "RUINED");
    EXPECT_EQ(first.sprMain->gameObject.Layer(), GameContext::LAYER_DEFAULT);
    EXPECT_LT(first.GetOrderInLayer(), RenderOrder::MENU_RANGE.min);

    // Taken before the menu closes; the sprite belongs to the town and is still there to be
    // checked afterwards.
    TownStructureSprite* last = menu.curStructure();
    menu.Withdraw();
    Steps(2);
    EXPECT_TRUE(town.interactionAllowed);
    EXPECT_TRUE(town.scrollTargetBoundsLocked);
    EXPECT_EQ(last->sprMain->gameObject.Layer(), GameContext::LAYER_DEFAULT);
}

TEST_F(StructureThemesMenuTest, TheBlacksmithsLooksWaitForTheThirdForgeAndAStaleLookOpensPlain) {
    Own({"CARPENTER_SHOP", "BLACKSMITH_SHOP"});
    // Written before the town starts, so that the building already carries the stale look when the
    // menu opens.
    file->SetPreferredStructureTheme("CARPENTER_SHOP", "DARK_LORD");  // an anniversary look, no longer offered
    StartTown();
    UIMenuCustomizeStructures& menu = Open();
    const int smith = IndexOf(menu, "BLACKSMITH_SHOP");
    const int carpenter = IndexOf(menu, "CARPENTER_SHOP");
    ASSERT_GE(smith, 0);
    ASSERT_GE(carpenter, 0);

    menu.FocusStruct(smith);
    EXPECT_FALSE(menu.slctTheme().gameObject.ActiveSelf());
    EXPECT_EQ(menu.txtCantCustomizeWarning().GetText(),
              locale.Get("BLACKSMITH_CUSTOMIZE_WARNING", {Purchasable::GetPurchasable("FORGE_3").name()}));
    // Moving on to the carpenter must undo what the blacksmith's turn left: the picker returns and
    // the warning empties.
    menu.FocusStruct(carpenter);
    EXPECT_TRUE(menu.slctTheme().gameObject.ActiveSelf());
    EXPECT_EQ(menu.txtCantCustomizeWarning().GetText(), "");
    EXPECT_EQ(menu.curTheme(), "DEFAULT");
    EXPECT_EQ(menu.slctTheme().curData(), "DEFAULT");

    // The menu stays open through both purchases; focusing the blacksmith again is enough for it
    // to take the new forge into account.
    file->AddPurchase("FORGE_2");
    file->AddPurchase("FORGE_3");
    menu.FocusStruct(smith);
    EXPECT_TRUE(menu.slctTheme().gameObject.ActiveSelf());
}

}  // namespace
}  // namespace brim::test
