// The customisation shop: the categories of each group, the live preview, the offer made on the first
// attempt to leave an unbought piece and the revert on the second, the gates of the stools and tables,
// the guild's gift pieces and the opening slide.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/ids/GameStat.h"
#include "engine/canvas/UIText.h"
#include "menus/MenusFixture.h"
#include "menus/services/UIMenuChoosePurchase.h"
#include "persistence/save/SaveFile.h"
#include "progression/purchases/Purchasable.h"
#include "ui/GamePools.h"
#include "ui/WorldBox.h"
#include "ui/dialogs/UIDialogBox.h"
#include "ui/widgets/UIButtonBuy.h"
#include "ui/widgets/UIIconLoot.h"

namespace brim::test {

namespace {

// Tests drive the menu as a player would: open a group, pick a category, feature pieces, then
// leave by the back button or by withdrawing. What the shop did is read back from the save file's
// settings and from the logged events. Featuring a piece writes to the file straight away, so
// leaving has to either keep that setting or undo it.
class CustomisationShopTest : public MenusFixture {
protected:
    CustomisationShopTest() {
        // The file must be loaded for play before it is fetched, because the tests watch the
        // menu's writes through that pointer.
        pools.poolUILootIcons = CreateLootIconPool(world);
        services.pools = &pools;
        saves->LoadFileForPlay(saves->GetFile(1));
        file = saves->GetCurrentFile();
    }

    // Calls made during the slide are dropped, so the wait is what lets a test act on the returned
    // menu at once. A menu takes SetupFor only once, so every call here requests a menu anew.
    UIMenuChoosePurchase& Open(const std::string& inGroup) {
        UIMenuChoosePurchase& menu = uiSystem->RequestMenu<UIMenuChoosePurchase>();
        menu.SetupFor(inGroup);
        Steps(30);  // past the opening slide
        return menu;
    }
    // GetPurchasable returns a reference to an object this pointer does not own, so the deleter
    // does nothing. A default deleter would free the catalogue's piece when the last pointer went.
    std::shared_ptr<const Purchasable> Piece(const std::string& inId) const {
        return std::shared_ptr<const Purchasable>(&Purchasable::GetPurchasable(inId), [](const Purchasable*) {});
    }
    // Reads the list of the category that is open now, so a category has to be shown first.
    bool Listed(const UIMenuChoosePurchase& inMenu, const std::string& inId) const {
        return std::ranges::any_of(inMenu.curPurchaseList(), [&](const auto& each) { return each->id() == inId; });
    }

    GamePools pools;
    std::shared_ptr<SaveFile> file;
};

TEST_F(CustomisationShopTest, EachGroupStacksItsCategoriesFromTheTop) {
    struct Case {
        std::string group;
        std::size_t count;
        float top, bottom;
    };
    // Both columns fit a step of 40 around a middle of 20: seven buttons span 140 down to -100
    // (six gaps, 240), four span 80 down to -40 (three gaps, 120).
    for (const Case& c : {Case{"GROUP_TOWN", 7, 140, -100}, Case{"GROUP_TAVERN", 4, 80, -40}}) {
        UIMenuChoosePurchase& menu = Open(c.group);
        ASSERT_EQ(menu.categoryButtons().size(), c.count);
        EXPECT_FLOAT_EQ(menu.categoryButtons().front().sceneObject->transform.LocalPosition().y, c.top);
        EXPECT_FLOAT_EQ(menu.categoryButtons().back().sceneObject->transform.LocalPosition().y, c.bottom);
        // A second setup is refused even for the same group.
        EXPECT_THROW(menu.SetupFor(c.group), std::logic_error);
        menu.Withdraw();
        Steps(2);
    }
    // The unknown group is tried on a menu not yet set up, so the refusal can only be about the
    // name and not about a repeated setup.
    UIMenuChoosePurchase& odd = uiSystem->RequestMenu<UIMenuChoosePurchase>();
    EXPECT_THROW(odd.SetupFor("GROUP_STABLES"), std::invalid_argument);
}

// Every category label's letters keep clear of both ends of their button in every language: the longest
// names shrink to fit rather than run up to the rim.
TEST_F(CustomisationShopTest, CategoryLabelsKeepClearOfTheirButtonsEnds) {
    if (!std::filesystem::exists("assets/fonts/latin.json")) GTEST_SKIP() << "no baked fonts beside the test";
    for (Language language : EnumValues<Language>()) {
        SCOPED_TRACE(EnumName(language));
        SpeakLanguage(language);
        for (const char* group : {"GROUP_TOWN", "GROUP_TAVERN"}) {
            UIMenuChoosePurchase& menu = Open(group);
            for (const TextButton& button : menu.categoryButtons())
                EXPECT_TRUE(LettersClearOfEnds(*button.text, *button.sceneObject, 30.f));  // the buttons are 30 high
            // Each pass starts from a new menu, so its labels are laid out in the language just
            // set.
            uiSystem->DestroyAllMenus();
            Steps(1);
        }
    }
}

TEST_F(CustomisationShopTest, AnUnboughtSkyIsOfferedOnTheFirstLeaveAndPutBackOnTheSecond) {
    UIMenuChoosePurchase& menu = Open("GROUP_TOWN");
    menu.ShowCustomizationCategory("TOWN_SKY");
    // Opening a category features a piece by itself; here it is also the one a revert returns to.
    ASSERT_TRUE(menu.featuredPurchase());
    EXPECT_EQ(menu.featuredPurchase()->id(), "SKY_1");
    EXPECT_EQ(menu.lastValidCustomizationForCategory(), "SKY_1");

    // Cleared so the counts below start at the preview: one event for it, and a second for the
    // revert.
    log.events.clear();
    menu.SetFeaturedPurchase(Piece("SKY_3"));
    EXPECT_EQ(file->GetTownCustomizationSetting("TOWN_SKY"), "SKY_3");  // the preview is in the file at once
    EXPECT_EQ(log.Named(GlobalEvent::TOWN_CUSTOMIZATION_UPDATED).size(), 1u);

    menu.ClickBtnBack();
    EXPECT_TRUE(menu.offerShown());
    EXPECT_EQ(menu.curPurchaseCategory(), "TOWN_SKY");  // still on the piece
    EXPECT_EQ(menu.btnBuy().purchasePrice(), BigInteger(500'000));
    EXPECT_EQ(menu.btnBuy2().purchasePrice(), BigInteger(100));
    EXPECT_EQ(file->GetTownCustomizationSetting("TOWN_SKY"), "SKY_3");

    // With the offer already standing, leaving again declines it: the setting goes back to the
    // last valid piece and the category closes.
    menu.ClickBtnBack();
    EXPECT_FALSE(menu.offerShown());
    EXPECT_EQ(menu.curPurchaseCategory(), "");
    EXPECT_EQ(file->GetTownCustomizationSetting("TOWN_SKY"), "SKY_1");
    EXPECT_EQ(log.Named(GlobalEvent::TOWN_CUSTOMIZATION_UPDATED).size(), 2u);

    // Closing works the same way: first an offer, then the old sky and the menu goes.
    menu.ShowCustomizationCategory("TOWN_SKY");
    // The earlier refusal does not carry over: a newly featured unbought piece gets its own offer,
    // so two withdrawals are needed.
    menu.SetFeaturedPurchase(Piece("SKY_2"));
    menu.Withdraw();
    EXPECT_TRUE(menu.offerShown());
    EXPECT_TRUE(menu.IsVisible());
    menu.Withdraw();
    Steps(2);
    EXPECT_EQ(file->GetTownCustomizationSetting("TOWN_SKY"), "SKY_1");
    EXPECT_FALSE(uiSystem->GetActiveMenu<UIMenuChoosePurchase>());
}

TEST_F(CustomisationShopTest, FeaturingAnotherPieceHidesTheOfferAndAnOwnedOneLeavesFreely) {
    file->AddPurchase("SKY_4");
    UIMenuChoosePurchase& menu = Open("GROUP_TOWN");
    menu.ShowCustomizationCategory("TOWN_SKY");
    menu.SetFeaturedPurchase(Piece("SKY_3"));
    menu.ClickBtnBack();
    ASSERT_TRUE(menu.offerShown());
    // An owned piece becomes the new revert target as soon as it is featured, while SKY_5 below,
    // being unbought, leaves that target alone.
    menu.SetFeaturedPurchase(Piece("SKY_4"));
    EXPECT_FALSE(menu.offerShown());
    EXPECT_EQ(menu.lastValidCustomizationForCategory(), "SKY_4");
    menu.SetFeaturedPurchase(Piece("SKY_5"));
    menu.ClickBtnBack();
    menu.ClickBtnBack();
    // The revert goes to the last owned piece featured, not to the one the category opened on.
    EXPECT_EQ(file->GetTownCustomizationSetting("TOWN_SKY"), "SKY_4");
}

TEST_F(CustomisationShopTest, BuyingWithCapsKeepsThePieceAndReturnsToTheCategories) {
    file->AddCaps(150);
    UIMenuChoosePurchase& menu = Open("GROUP_TOWN");
    menu.ShowCustomizationCategory("TOWN_TREES");
    menu.SetFeaturedPurchase(Piece("TREELINE_6"));
    menu.ClickBtnBack();
    log.events.clear();
    // The purchase is announced with the piece already the category's own, the category still open.
    struct Probe : IGlobalEventListener {
        const UIMenuChoosePurchase* menu = nullptr;
        std::vector<std::string> seen;
        void ReceiveGlobalEvent(GlobalEventName inEvent, GameObject*, std::span<const std::string>) override {
            if (inEvent == GlobalEvent::PURCHASE_MADE)
                seen.push_back(menu->curPurchaseCategory() + " " + menu->lastValidCustomizationForCategory());
        }
    } probe;
    probe.menu = &menu;
    bus.AddListener(probe);
    // Emitting the validated signal goes straight to the menu's handling of the purchase. The
    // second button spends caps: 150 less 100 leaves 50.
    menu.btnBuy2().EPurchaseValidated.Emit(menu.btnBuy2());
    // The probe is a local, so it must leave the bus before the test ends.
    bus.RemoveListener(probe);
    EXPECT_EQ(probe.seen, std::vector<std::string>{"TOWN_TREES TREELINE_6"});
    EXPECT_TRUE(file->PurchaseIsMaxed("TREELINE_6"));
    EXPECT_EQ(file->GetCaps(), 50);
    EXPECT_EQ(log.Named(GlobalEvent::PURCHASE_MADE), std::vector<std::string>{"PURCHASE_MADE TREELINE_6"});
    EXPECT_EQ(menu.curPurchaseCategory(), "");
    EXPECT_EQ(file->GetTownCustomizationSetting("TOWN_TREES"), "TREELINE_6");
    // One withdrawal is enough now, since the featured piece is owned and there is nothing to
    // offer.
    menu.Withdraw();
    Steps(2);
    EXPECT_EQ(file->GetTownCustomizationSetting("TOWN_TREES"), "TREELINE_6");
}

TEST_F(CustomisationShopTest, StoolsAndTablesWaitForEnoughOfThemBought) {
    struct Case {
        std::string category;
        std::string purchase;
        int owned;
        std::string refusal;
    };
    const Case cases[] = {
        {.category = "TAVERN_STOOLS", .purchase = "STOOLS", .owned = 4, .refusal = "NEED_MORE_STOOLS_TO_CUSTOMIZE"},
        {.category = "TAVERN_TABLES", .purchase = "TABLES", .owned = 2, .refusal = "NEED_MORE_TABLES_TO_CUSTOMIZE"},
    };
    UIMenuChoosePurchase& menu = Open("GROUP_TAVERN");
    for (const Case& c : cases) {
        // Counting from the level the file already has stops the total one short of the gate: four
        // stools of five, two tables of three.
        for (int i = file->GetPurchaseLevel(c.purchase); i < c.owned; ++i) file->AddPurchase(c.purchase);
        menu.ShowCustomizationCategory(c.category);
        EXPECT_EQ(menu.curPurchaseCategory(), "") << c.category;
        EXPECT_EQ(uiSystem->DialogBox().Message(), locale.Get(c.refusal, {c.category == "TAVERN_STOOLS" ? "5" : "3"}));
        uiSystem->DialogBox().PressOk();
        // This one more purchase reaches the gate, and the same call now opens the category.
        file->AddPurchase(c.purchase);
        menu.ShowCustomizationCategory(c.category);
        EXPECT_EQ(menu.curPurchaseCategory(), c.category);
        // Leaving clears the category, which the next case relies on when it expects an empty one
        // after its refusal.
        menu.ClickBtnBack();
    }
    for (const char* open : {"TAVERN_COUNTER", "TAVERN_FLOOR"}) {
        menu.ShowCustomizationCategory(open);
        EXPECT_EQ(menu.curPurchaseCategory(), open);
        menu.ClickBtnBack();
    }
}

TEST_F(CustomisationShopTest, TheGuildsSkyIsListedOnlyOnceEarnedAndThenOwned) {
    UIMenuChoosePurchase& menu = Open("GROUP_TOWN");
    menu.ShowCustomizationCategory("TOWN_SKY");
    EXPECT_FALSE(Listed(menu, "SKY_LOW_REZ"));
    menu.ClickBtnBack();

    file->AddPurchase("ADVENTURE_GUILD", true);
    file->SetGameStat(GameStat::HIGHEST_DUNGEON_LEVEL, 9'000);
    // The category is opened again so the list reflects the new level. Reaching 9,000 brings in
    // SKY_LOW_REZ but not yet SKY_LOWEST_REZ.
    menu.ShowCustomizationCategory("TOWN_SKY");
    EXPECT_TRUE(Listed(menu, "SKY_LOW_REZ"));
    EXPECT_FALSE(Listed(menu, "SKY_LOWEST_REZ"));
    // Nothing here buys the sky: meeting the guild's condition is what makes it owned, so a single
    // press of back leaves with it kept.
    EXPECT_TRUE(file->PurchaseIsMaxed("SKY_LOW_REZ"));
    menu.SetFeaturedPurchase(Piece("SKY_LOW_REZ"));
    menu.ClickBtnBack();
    EXPECT_FALSE(menu.offerShown());
    EXPECT_EQ(file->GetTownCustomizationSetting("TOWN_SKY"), "SKY_LOW_REZ");
}

TEST_F(CustomisationShopTest, NothingAnswersWhileTheSidebarSlidesIn) {
    // Open is not used because it would wait until the slide is over.
    UIMenuChoosePurchase& menu = uiSystem->RequestMenu<UIMenuChoosePurchase>();
    menu.SetupFor("GROUP_TAVERN");
    Steps(2);
    ASSERT_TRUE(menu.introTweenActive());
    menu.ShowCustomizationCategory("TAVERN_FLOOR");
    EXPECT_EQ(menu.curPurchaseCategory(), "");
    // A withdrawal during the slide is dropped, not postponed: thirty steps later the menu is
    // still active and answers normally.
    menu.Withdraw();
    Steps(30);
    EXPECT_FALSE(menu.introTweenActive());
    EXPECT_TRUE(uiSystem->GetActiveMenu<UIMenuChoosePurchase>());
    menu.ShowCustomizationCategory("TAVERN_FLOOR");
    EXPECT_EQ(menu.curPurchaseCategory(), "TAVERN_FLOOR");
}

}  // namespace
}  // namespace brim::test
