/*
 * Checks the relic screens against a save file: the layout of the bottles, their captions,
 * levelling a relic and choosing a new one. Relics are copied from the catalogue into the file, a
 * menu is opened over them, and after its buttons are used both the widgets and the file are read
 * back. The menus need the icon pool and a file in play before they are requested, which the
 * fixture sees to. Steps lets requests and presses take effect, while Seconds runs the longer
 * animations of the choice.
 */
#include <gtest/gtest.h>

#include "engine/canvas/Button.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "menus/MenusFixture.h"
#include "menus/relics/UIMenuChooseRelic.h"
#include "menus/relics/UIMenuRelic.h"
#include "menus/relics/UIMenuRelics.h"
#include "menus/relics/UIRelicTab.h"
#include "model/relics/Relic.h"
#include "ui/GamePools.h"
#include "ui/dialogs/UIDialogBox.h"
#include "ui/widgets/UIButtonBuy.h"
#include "ui/widgets/UIIconLoot.h"
#include "ui/widgets/UIRelicSprite.h"

namespace brim::test {
namespace {

// file is a borrowed pointer to the save in play, and pools is lent to the services by address.
class RelicMenusTest : public MenusFixture {
protected:
    RelicMenusTest() {
        const std::filesystem::path relics = "assets/atlases/relics.json";
        // The atlas is linked only where it is on disk, so the fixture can also be set up without
        // the pictures.
        if (std::filesystem::exists(relics)) bundles.LinkAtlas("relics", SpriteAtlas::Load(relics.string()));
        pools.poolUILootIcons = CreateLootIconPool(world);
        services.pools = &pools;
        // The file must be in play before the current file is asked for, as that is the one the
        // tests change.
        saves->LoadFileForPlay(saves->GetFile(1));
        file = saves->GetCurrentFile().get();
    }
    // Works on a copy, so setting a level leaves the catalogue's relic as it was. The file and the
    // caller share the same object: a level bought in a menu shows in the returned pointer.
    std::shared_ptr<Relic> Own(std::string_view inId, std::int32_t inLevel = 1) {
        auto relic = std::make_shared<Relic>(Relic::GetRelic(inId).GetCopy());
        relic->SetLevelWithoutTrackingAmountInvested(inLevel);
        file->AddRelic(relic);
        return relic;
    }
    // Drops the depth, as only the place on the screen is compared.
    static glm::vec2 At(const Component& inWidget) { return glm::vec2(inWidget.transform.LocalPosition()); }

    GamePools pools;
    SaveFile* file = nullptr;
};

// The row length grows with the count, and a short last row is centred under the others.
TEST_F(RelicMenusTest, BottlesStandInRowsOfFiveSixOrSeven) {
    struct Row {
        int count;
        std::vector<glm::vec2> some;  // first, last and where the second row begins
    };
    // Five bottles stand 120 apart in one row, from -240 to 240. Seven make a row of five and a
    // pair at -60 and 60. Twelve make two rows of six, 100 apart. Thirteen make seven, 85 apart,
    // over six. Fifteen need a third row, so the rows move closer, 92 apart instead of 137, and
    // the last bottle stands alone at 0.
    const Row rows[] = {
        {.count = 5, .some = {{-240, 35}, {240, 35}}},
        {.count = 7, .some = {{-240, 105}, {-60, -32}, {60, -32}}},
        {.count = 10, .some = {{-240, 105}, {240, -32}}},
        {.count = 12, .some = {{-250, 105}, {250, 105}, {-250, -32}}},
        {.count = 13, .some = {{-252, 105}, {258, 105}, {-210, -32}}},
        {.count = 15, .some = {{-252, 130}, {-252, 38}, {0, -54}}},
    };
    for (const Row& row : rows) {
        const auto grid = UIMenuRelics::GridFor(row.count);
        ASSERT_EQ(static_cast<int>(grid.size()), row.count);
        // The coordinates are compared exactly, without a tolerance, but the order of the bottles
        // in the grid does not matter.
        for (const glm::vec2& expected : row.some)
            EXPECT_TRUE(std::any_of(grid.begin(), grid.end(),
                                    [&](const auto& p) { return p.x == expected.x && p.y == expected.y; }))
                << row.count << " relics, no bottle at " << expected.x << "," << expected.y;
    }
    EXPECT_TRUE(UIMenuRelics::GridFor(0).empty());
}

// The caption under a bottle: "Lv." below a million, the bare number from there; gold at a relic's top,
// green at the last level there is, white otherwise, and the glass takes the same colour.
TEST_F(RelicMenusTest, ABottlesCaptionTellsItsLevelAndItsTop) {
    // The same three colours are expected on both the caption and the glass.
    const Color white = Color::White();
    const Color gold = {1.f, 0.92156863f, 0.015686275f, 1.f};
    const Color green = {0.f, 1.f, 0.f, 1.f};
    struct Case {
        std::string_view id;
        std::int32_t level;
        std::string caption;
        Color color;
    };
    // Relic 13 has its top at 100, so 99 is still white and 100 is gold. Relic 1 stays white even
    // at a million. 2,147,483,647 is the largest value the 32-bit level can hold, so nothing can
    // follow it.
    const Case cases[] = {
        {.id = "1", .level = 12345, .caption = locale.Get("LV_X", {"12,345"}), .color = white},
        {.id = "1", .level = 1'000'000, .caption = "1,000,000", .color = white},
        {.id = "13", .level = 99, .caption = locale.Get("LV_X", {"99"}), .color = white},
        {.id = "13", .level = 100, .caption = locale.Get("LV_X", {"100"}), .color = gold},
        {.id = "100", .level = 2'147'483'647, .caption = "2,147,483,647", .color = green},
    };
    auto& menu = uiSystem->RequestMenu<UIMenuRelics>();
    Steps(2);
    for (const Case& each : cases) {
        // The relic is not added to the file: the caption is worked out from the relic alone.
        auto relic = std::make_shared<Relic>(Relic::GetRelic(each.id).GetCopy());
        relic->SetLevelWithoutTrackingAmountInvested(each.level);
        UIRelicSprite& sprite = UIRelicSprite::AddTo(menu.gameObject, relic, 0, 0);
        sprite.ShowLevel();
        EXPECT_EQ(sprite.txtLevelInfo()->GetText(), each.caption) << each.id << " at " << each.level;
        EXPECT_EQ(sprite.txtLevelInfo()->GetColor(), each.color) << each.id << " at " << each.level;
        EXPECT_EQ(sprite.imgGlassEffect->GetColor(), each.color) << each.id << " at " << each.level;
    }
}

// Relics 1 and 2 belong to the first collection, 4 to the second, and the third has none here.
// They are added out of order, so a collection has to pick its own from the file's list.
TEST_F(RelicMenusTest, ACollectionShowsTheFilesOwnRelicsOfItsKind) {
    Own("1", 12);
    Own("4");
    Own("2", 1'500'000);
    auto& menu = uiSystem->RequestMenu<UIMenuRelics>();
    Steps(2);
    menu.ShowRelicsFromCollection(1);
    ASSERT_EQ(menu.relicSprites().size(), 2u);
    EXPECT_EQ(menu.relicSprites()[0]->txtLevelInfo()->GetText(), locale.Get("LV_X", {"12"}));
    EXPECT_EQ(menu.relicSprites()[1]->txtLevelInfo()->GetText(), "1,500,000");
    EXPECT_FALSE(menu.txtNoCharacterRelics().gameObject.ActiveSelf());
    // An empty collection clears the bottles of the one before and shows the notice in their
    // place.
    menu.ShowRelicsFromCollection(3);
    EXPECT_TRUE(menu.relicSprites().empty());
    EXPECT_TRUE(menu.txtNoCharacterRelics().gameObject.ActiveSelf());
    // Tabs are counted from 0 and collections from 1, so the tab at index 1 opens collection 2.
    // The notice has to go again when bottles return.
    Click(menu.collectionTabs()[1]->imgTab());
    EXPECT_EQ(menu.shownCollection(), 2);
    EXPECT_EQ(menu.relicSprites().size(), 1u);
    EXPECT_FALSE(menu.txtNoCharacterRelics().gameObject.ActiveSelf());
}

// Levelling in the detail screen pays, raises the file's own relic and rewrites the caption behind.
TEST_F(RelicMenusTest, LevellingARelicPaysAndTheCollectionFollows) {
    auto relic = Own("100", 1);
    // Enough for the first stride with some left over, so that the price taken can be told from an
    // emptied purse.
    file->essence = 100;
    auto& collection = uiSystem->RequestMenu<UIMenuRelics>();
    Steps(2);
    collection.ShowRelicsFromCollection(3);
    Click(*collection.relicSprites()[0]->button);
    auto* detail = uiSystem->GetActiveMenu<UIMenuRelic>();
    ASSERT_NE(detail, nullptr);
    Steps(2);
    ASSERT_NE(detail->btnLevelQuantityUp(), nullptr);  // no top level: strides on offer
    detail->ClickBtnLevelQuantityUp();
    // One stride up offers five levels at once. They cost 21 together, so the relic goes from 1 to
    // 6 and the essence from 100 to 79.
    EXPECT_EQ(detail->curEssenceLevelUpAmount(), 5);
    EXPECT_EQ(detail->btnLevelUpEssence()->purchasePrice(), BigInteger(21));
    detail->btnLevelUpEssence()->Press();
    Steps(2);
    EXPECT_EQ(relic->level(), 6);
    EXPECT_EQ(file->essence, BigInteger(79));
    // The collection was not asked to show its relics again: the bottle behind the detail screen
    // changed its own caption.
    EXPECT_EQ(collection.relicSprites()[0]->txtLevelInfo()->GetText(), locale.Get("LV_X", {"6"}));
    EXPECT_GT(detail->timeToGenerateSparklesAroundRelic(), 0.f);

    // The first press goes from 5 to the smallest stride, and the second goes past it to the
    // largest.
    detail->ClickBtnLevelQuantityDown();
    detail->ClickBtnLevelQuantityDown();
    EXPECT_EQ(detail->curEssenceLevelUpAmount(), 1000);  // wraps round
}

// With a top in reach the screen offers no strides and no payment in caps, and the essence button
// takes the middle.
TEST_F(RelicMenusTest, ARelicNearItsTopClimbsOneLevelAtATimeForEssenceAlone) {
    auto relic = Own("13", 98);  // tops out at 100
    file->essence = 10'000;
    auto& detail = uiSystem->RequestMenu<UIMenuRelic>();
    Steps(2);
    // Opened directly and not from a bottle, the screen has to be given its relic before the
    // purchase options can be made for it.
    detail.SetRelic(relic);
    detail.AddLevelPurchaseOptions();
    EXPECT_EQ(detail.btnLevelQuantityUp(), nullptr);
    EXPECT_FALSE(detail.btnLevelUpCaps()->gameObject.ActiveSelf());
    EXPECT_EQ(At(*detail.btnLevelUpEssence()).x, 0.f);
    // Each press buys one level: 98 to 99, then 99 to 100, where the button disappears.
    detail.btnLevelUpEssence()->Press();
    Steps(2);
    detail.btnLevelUpEssence()->Press();
    Steps(2);
    EXPECT_EQ(relic->level(), 100);
    EXPECT_FALSE(detail.btnLevelUpEssence()->gameObject.ActiveSelf());
}

// The group holds relics 1, 2, 3, 7 and 8. With the first two owned, 3, 7 and 8 are left, in that
// order.
TEST_F(RelicMenusTest, TheChoiceOffersOnlyUnownedRelicsAndGivesAFreshCopy) {
    Own("1", 7);
    Own("2");
    auto& choice = uiSystem->RequestMenu<UIMenuChooseRelic>();
    Steps(2);
    choice.DisplayRelicChoicesFromSet(Relic::group1RelicIds());
    ASSERT_EQ(choice.relicsAvailable().size(), 3u);
    EXPECT_EQ(choice.relicsAvailable()[0]->id(), "3");
    EXPECT_EQ(choice.relicsAvailable()[2]->id(), "8");
    // Three bottles stand 180 apart around the middle, so the outer ones are at -180 and 180.
    EXPECT_EQ(At(*choice.relicSprites()[0]).x, -180.f);
    EXPECT_EQ(At(*choice.relicSprites()[2]).x, 180.f);
    // The bottles cannot be pressed as soon as they are shown; 1.6 seconds later they are in place
    // and bobbing.
    EXPECT_FALSE(choice.relicSprites()[0]->button->Interactable());
    Seconds(1.6f);
    ASSERT_TRUE(choice.bottlesAreBobbing());

    // Closed without choosing: nothing is chosen and the bottles go on bobbing.
    choice.ShowInfoForRelic(*choice.relicsAvailable()[1]);
    Steps(2);
    // Index 1 is relic 7, the middle one, and its screen is closed here without the choose button.
    uiSystem->GetActiveMenu<UIMenuRelic>()->Withdraw();
    Steps(2);
    EXPECT_EQ(choice.menuConfirmRelic(), nullptr);
    EXPECT_TRUE(choice.bottlesAreBobbing());
    EXPECT_FALSE(file->HasRelic("7"));

    choice.ShowInfoForRelic(*choice.relicsAvailable()[1]);
    Steps(2);
    // Choosing takes two answers, the button on the relic's screen and Yes in the dialog. Only
    // then does the file get the relic.
    uiSystem->GetActiveMenu<UIMenuRelic>()->ClickBtnChoose();
    Steps(2);
    uiSystem->GetActiveDialogBox()->PressYes();
    Steps(2);
    ASSERT_TRUE(file->HasRelic("7"));
    // The copy given to the file starts at level 1, while the catalogue's relic stands at 0.
    EXPECT_EQ(file->GetRelic("7")->level(), 1);
    EXPECT_EQ(Relic::GetRelic("7").level(), 0);  // the catalogue's own stays untouched
    EXPECT_FALSE(choice.bottlesAreBobbing());
    // The event is held back when the relic is given and goes out once within the next 2.4
    // seconds, so a listener hears of the choice later than the file does.
    EXPECT_TRUE(log.Named(GlobalEvent::MAIN_RELIC_CHOSEN).empty());
    Seconds(2.4f);
    EXPECT_EQ(log.Named(GlobalEvent::MAIN_RELIC_CHOSEN).size(), 1u);
}

// Four of the group's five are owned, which leaves relic 8. Its place is set as soon as the
// choices are displayed, so no steps are needed before reading it.
TEST_F(RelicMenusTest, ALoneUnownedRelicStandsInTheMiddle) {
    for (std::string_view id : {"1", "2", "3", "7"}) Own(id);
    auto& choice = uiSystem->RequestMenu<UIMenuChooseRelic>();
    choice.DisplayRelicChoicesFromSet(Relic::group1RelicIds());
    ASSERT_EQ(choice.relicSprites().size(), 1u);
    EXPECT_EQ(At(*choice.relicSprites()[0]).x, 0.f);
}

}  // namespace
}  // namespace brim::test
