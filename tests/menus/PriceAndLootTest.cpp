/*
 * Checks a buy button that is priced with a loot bundle, and the pool of loot icons that shows the
 * price. The fixture plays file 1, gives the button that file as the origin of its currency, and
 * counts in validated how often a press goes through. The tests set a price, press, and read back
 * the icons, the dialog's message and the file's gold. Icons are lent and returned across the
 * tests' steps, so the order of borrowing, recycling and cleaning up matters.
 */
#include <gtest/gtest.h>

#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/render/TestGraphics.h"
#include "menus/MenusFixture.h"
#include "presentation/ViewServices.h"
#include "ui/GamePools.h"
#include "ui/dialogs/UIDialogBox.h"
#include "ui/widgets/UIButtonBuy.h"
#include "ui/widgets/UIIconLoot.h"
#include "ui/widgets/UIItemSprite.h"

namespace brim::test {

// A bare menu that gives the buttons and icons under test a parent object.
class UIMenuShopHost : public UIManager {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuShopHost";
};

namespace {

class PriceTest : public MenusFixture {
protected:
    // The order matters: the file is loaded before SetCurrencyOrigin, which would otherwise be
    // handed an empty pointer, and the pool is published in services before the button exists.
    PriceTest() {
        pools.poolUILootIcons = CreateLootIconPool(world);
        services.pools = &pools;
        saves->LoadFileForPlay(saves->GetFile(1));
        file = saves->GetCurrentFile();
        host = &uiSystem->RequestMenu<UIMenuShopHost>();
        buy = &host->gameObject.AddChild("Btn Buy").AddComponent<UIButtonBuy>();
        buy->SetCurrencyOrigin(file);
        connections += buy->EPurchaseValidated.Connect([this](UIButtonBuy&) { ++validated; });
        Steps(2);
    }
    // A destructor's body runs before the members go, so the pool still exists when the button
    // gives its icons back. Cleanup has to bear a second call, since one test has already made it
    // by then.
    ~PriceTest() override { buy->Cleanup(); }

    GamePools pools;
    std::shared_ptr<SaveFile> file;
    UIMenuShopHost* host = nullptr;
    UIButtonBuy* buy = nullptr;
    int validated = 0;
    ConnectionSet connections;
};

TEST_F(PriceTest, AFreePriceShowsNoIconAndGoesThroughAtOnce) {
    LootBundle price;
    // An amount of zero counts as free rather than as a requirement of 0 gold, so no icon is lent
    // for it.
    price.AddGold(0);
    buy->SetPrice(price);
    EXPECT_TRUE(buy->requirementIcons().empty());
    EXPECT_EQ(buy->txtNotice().GetText(), "FREE!");
    EXPECT_FLOAT_EQ(buy->imgBacking().GetColor().a, 1);
    buy->Press();
    EXPECT_EQ(validated, 1);
}

TEST_F(PriceTest, AShortFileSeesRedAmountsAndHearsOnlyOfTheFirstShortfall) {
    LootBundle price;
    price.AddGold(500);
    price.AddEssence(10);
    buy->SetPrice(price);
    ASSERT_EQ(buy->requirementIcons().size(), 2u);
    for (UIIconLoot* icon : buy->requirementIcons()) EXPECT_EQ(icon->txtQuantity().GetColor(), Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(buy->imgBacking().GetColor().a, 0.3f);
    EXPECT_FLOAT_EQ(buy->requirementIcons()[0]->transform.LocalPosition().x, -21.5f);
    buy->Press();
    // Gold and essence are both short, yet the dialog names only the gold, which was added first.
    EXPECT_EQ(uiSystem->DialogBox().Message(), locale.Get("NOT_ENOUGH_GOLD"));
    EXPECT_EQ(validated, 0);

    // 600 gold covers the 500 asked, and two of the item are exactly the two asked: an equal
    // amount is enough and shows white.
    file->AddGold(600);
    LootBundle items;
    items.AddGold(500);
    items.AddLoot(LootType::ITEM, "12", 2);
    file->AddItem("12", 2);
    buy->SetPrice(items);
    EXPECT_EQ(buy->requirementIcons()[1]->txtQuantity().GetColor(), Color::White());
    // The dialog from the failed press is still open and is answered before the next press.
    uiSystem->DialogBox().PressOk();
    buy->Press();
    EXPECT_EQ(validated, 1);
    // A validated press does not take the price; this call does, and 600 - 500 leaves 100.
    buy->DeductPurchaseRequirementsFromFile();
    EXPECT_EQ(file->GetGold(), BigInteger(100));
}

TEST_F(PriceTest, CapsAreAskedAboutFirstAndAlwaysLookPayable) {
    LootBundle price;
    price.AddCaps(5);
    buy->SetPrice(price);
    // The button looks payable although the file lacks the caps: the balance is checked only after
    // the player has said yes.
    EXPECT_FLOAT_EQ(buy->imgBacking().GetColor().a, 1);
    buy->Press();
    EXPECT_EQ(uiSystem->DialogBox().Message(), locale.Get("CONFIRM_SPEND_CAPS"));
    uiSystem->DialogBox().PressYes();
    EXPECT_EQ(uiSystem->DialogBox().Message(), locale.Get("NOT_ENOUGH_CAPS"));
    EXPECT_EQ(validated, 0);
    LootBundle bad;
    // A lone item with no currency beside it is refused, while gold together with the same item
    // was accepted above.
    bad.AddLoot(LootType::ITEM, "12", 1);
    EXPECT_THROW(buy->SetPrice(bad), std::invalid_argument);
}

TEST_F(PriceTest, IconsGoBackToThePoolAndComeOutPlain) {
    LootBundle price;
    price.AddGold(1250);
    buy->SetPrice(price);
    UIIconLoot* icon = buy->requirementIcons().front();
    // 1250 is shown shortened; only the first three characters are compared, so the ending stays
    // free.
    EXPECT_EQ(icon->txtQuantity().GetText().substr(0, 3), "1.2");
    EXPECT_FALSE(icon->imgLevel().gameObject.ActiveSelf());
    buy->Cleanup();
    EXPECT_FALSE(icon->IsActiveInPool());
    // The icon went back with Cleanup, so returning it again is an error and not silently ignored.
    EXPECT_THROW(RecycleLootIcon(*icon), std::logic_error);
    UIIconLoot& again = builder.AddLootIconTo(host->gameObject, nullptr, 0, 0);
    EXPECT_EQ(&again, icon);  // the lowest free one
    // The amount shown for the price must not linger on the next loan, which was asked for without
    // loot.
    EXPECT_FALSE(again.txtQuantity().gameObject.ActiveSelf());
    EXPECT_TRUE(again.imgFrame().gameObject.ActiveSelf());
    Loot weapon(LootType::ITEM, "12", 1);
    again.SetLoot(weapon);
    ASSERT_NE(again.itemSprite(), nullptr);
    EXPECT_FLOAT_EQ(again.itemSprite()->transform.LocalRotation(), 0);  // a sword stands upright, as drawn
    EXPECT_THROW(again.SetLoot(Loot(LootType::CURRENCY, "BUTTONS", 1)), std::invalid_argument);
    // Given back first so that the loop can borrow exactly POOL_SIZE icons and the next request is
    // the one that fails.
    RecycleLootIcon(again);
    for (std::size_t i = 0; i < UIIconLoot::POOL_SIZE; ++i) builder.AddLootIconTo(host->gameObject, nullptr, 0, 0);
    EXPECT_THROW(builder.AddLootIconTo(host->gameObject, nullptr, 0, 0), std::logic_error);
    pools.poolUILootIcons->DeactivateAll();
}

// A purchase flashes the button white: the flash is the panel's shape in the white material over the
// panel, shown at once and faded out, never a second panel of the same colour.
TEST_F(PriceTest, TheFlashIsTheWhiteShapeOfThePanel) {
    // The materials are set only while this second button is added. The fixture's own button was
    // made before them, and clearing the pointer keeps them from later tests.
    ViewServices::materials = &TestGraphics::Get().materials;
    UIButtonBuy& other = host->gameObject.AddChild("Btn Buy 2").AddComponent<UIButtonBuy>();
    ViewServices::materials = nullptr;
    const auto& white = TestGraphics::Get().materials.Get("matWhite");
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(other.imgFlash().GetMaterial(), white);
    EXPECT_EQ(other.imgFlash().GetSprite(), other.imgBacking().GetSprite());
    other.RecordOrigin();
    other.Flash();
    // Read without a step in between, so the flash has to be at full strength as soon as it is
    // asked for.
    EXPECT_FLOAT_EQ(other.imgFlash().GetColor().a, 1);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(other.imgFlash().GetColor().a, 0);
    other.Cleanup();
}

// A holder that goes without giving its icons back (a menu torn down with its scene) takes them with it;
// the pool lets them go and still lends all thirty, never one that no longer exists.
TEST_F(PriceTest, IconsLostWithTheirHolderAreMadeAnew) {
    GameObject& holder = world.Create("Holder");
    for (int i = 0; i < 3; ++i) builder.AddLootIconTo(holder, nullptr, 0, 0);
    holder.Destroy();
    Steps(1);
    // Every icon is borrowed before the first is checked, so a loan that spoilt an earlier one
    // would show. Of thirty, 27 were never lent and three replace those lost with the holder.
    std::vector<UIIconLoot*> lent;
    for (std::size_t i = 0; i < UIIconLoot::POOL_SIZE; ++i)
        lent.push_back(&builder.AddLootIconTo(host->gameObject, nullptr, 0, 0));
    for (UIIconLoot* icon : lent) EXPECT_TRUE(icon->IsActiveInPool());
    EXPECT_THROW(builder.AddLootIconTo(host->gameObject, nullptr, 0, 0), std::logic_error);
    pools.poolUILootIcons->DeactivateAll();
}

}  // namespace
}  // namespace brim::test
