/*
 * Drives the wardrobe, where a class's looks are chosen, and checks the class's record, the
 * widgets, the dialogs and the places of things on screen. Open shows the screen for a class,
 * OpenStrip also slides up the strip of pieces of one kind, and SetFeaturedItem tries a piece on.
 * Trying on writes to the class's record at once, even for a locked piece; confirming decides
 * whether the strip may close, and the party's members are dressed anew when the whole screen
 * closes. The loot icon pool has to be in services before a price is shown. Tests that change the
 * language, the interaction mode or the cursor put them back at their end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "core/context/GameContext.h"
#include "engine/assets/BundleManager.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CellView.h"
#include "engine/canvas/ListScroller.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "menus/classes/CellViewCosmeticItem.h"
#include "menus/classes/UIIconCosmetic.h"
#include "menus/classes/UIMenuClassData.h"
#include "menus/classes/UIMenuCustomizeClass.h"
#include "menus/info/UIMenuGameInfo.h"
#include "menus/party/PartyMenusFixture.h"
#include "model/characters/ClassData.h"
#include "model/cosmetics/CosmeticItem.h"
#include "progression/purchases/CosmeticPurchase.h"
#include "ui/GamePools.h"
#include "ui/WorldBox.h"
#include "ui/dialogs/UIDialogBox.h"
#include "ui/input/CursorController.h"
#include "ui/lists/ListScrollerManager.h"
#include "ui/widgets/UIButtonBuy.h"
#include "ui/widgets/UICharacterPortrait.h"
#include "ui/widgets/UIIconLoot.h"
#include "ui/widgets/UIItemSprite.h"
#include "ui/widgets/UISpriteAnimator.h"

namespace brim::test {
namespace {

class CustomizeClassTest : public PartyMenusFixture {
protected:
    // The buy button shows its price as loot icons.
    CustomizeClassTest() {
        // The padlocks and the pieces' pictures; empty atlases where the build has not baked them.
        for (const char* atlas : {"adventure", "character"}) {
            // An atlas that is not baked is linked empty under the same name, so lookups by name
            // still find an atlas. Tests that measure real pictures look for the same files and
            // skip themselves.
            const std::filesystem::path baked =
                std::filesystem::path("assets/atlases") / (std::string(atlas) + ".json");
            if (std::filesystem::exists(baked)) {
                bundles.LinkAtlas(atlas, SpriteAtlas::Load(baked.string()));
                continue;
            }
            AtlasLayout layout;
            layout.name = atlas;
            bundles.LinkAtlas(atlas, std::make_shared<SpriteAtlas>(std::move(layout),
                                                                   std::vector<std::shared_ptr<const TexturePage>>{}));
        }
        pools.poolUILootIcons = CreateLootIconPool(world);
        services.pools = &pools;
    }
    // This body runs before the member pools is destroyed, so services does not keep a pointer to
    // a pool that is gone.
    ~CustomizeClassTest() override { services.pools = nullptr; }

    UIMenuCustomizeClass& Open(std::string_view inClass) {
        if (!file->HasClassData(inClass)) file->AddClassData(inClass);
        // The file's first class is just a starting value for the pointer; the loop replaces it
        // with the class asked for, which the line above made sure exists. The record is shared
        // with the file, not copied, so what the menu writes can be read back through Miner().
        auto record = std::shared_ptr<ClassData>(file->GetAllClassData()[0]);
        for (const auto& each : file->GetAllClassData())
            if (each->characterId() == inClass) record = each;
        auto& menu = uiSystem->RequestMenu<UIMenuCustomizeClass>();
        menu.SetTargetClass(record);
        Steps(2);
        return menu;
    }
    UIMenuCustomizeClass& OpenStrip(std::string_view inClass, CosmeticItemType inType) {
        UIMenuCustomizeClass& menu = Open(inClass);
        menu.ShowCosmeticItems(inType);
        Steps(30);  // the slide
        return menu;
    }
    // Takes the first match in the strip's order, which is sorted by weight. Throwing makes a
    // strip without such a piece fail with a reason instead of a null reference later.
    static const CosmeticItem& FirstWith(const UIMenuCustomizeClass& inMenu, std::string_view inCondition) {
        for (const CosmeticItem* each : inMenu.curItemList())
            if (each->unlockCondition() == inCondition) return *each;
        throw std::runtime_error("no piece unlocked that way on the strip");
    }
    // Reads the open dialog and closes it, so a second call without a new dialog gives an empty
    // string. The message is copied before Withdraw, as the box may not outlive it, and the steps
    // on either side let a box come up and go away.
    std::string DialogText() {
        Steps(2);
        UIDialogBox* box = uiSystem->GetActiveDialogBox();
        if (!box) return "";
        std::string message = box->Message();
        box->Withdraw();
        Steps(2);
        return message;
    }
    // The miner must already be in the file; Open("miner") adds him, and tests that need him
    // earlier add him themselves.
    ClassData& Miner() { return *file->GetClassData("miner"); }

    GamePools pools;
};

// The strip's ends never show half a frame: a cell whole inside the window stands fully, one cut by the
// edge fades as it leaves and is gone once a quarter of it is cut away, on either end.
TEST_F(CustomizeClassTest, TheStripsEndsShowNoHalfFrames) {
    // The window runs from 0 to 100 and the cells are 80 wide, so a cell is gone once 20 of it is
    // cut. From -5 to 75, 5 is cut, a quarter of those 20, which leaves 0.75; from 30 to 110, 10
    // is cut, which leaves 0.5; from -20 to 60 exactly 20 is cut, which leaves 0. A cell that just
    // touches the edge, from 20 to 100, still stands fully.
    const struct {
        float min, max, alpha;
    } fades[] = {{0, 80, 1}, {20, 100, 1}, {-5, 75, 0.75f}, {-20, 60, 0}, {-60, 20, 0}, {30, 110, 0.5f}, {90, 170, 0}};
    for (const auto& each : fades)
        EXPECT_FLOAT_EQ(UIMenuCustomizeClass::EndFade(each.min, each.max, 0, 100), each.alpha) << each.min;

    UIMenuCustomizeClass& menu = OpenStrip("miner", CosmeticItemType::HAIR);
    Steps(1);
    const WorldRect window = WorldBox(*menu.scroller().rectTransformScroller);
    int whole = 0, gone = 0;
    for (CellView* cell : menu.scroller().listScroller->ActiveCellViews()) {
        const WorldRect box = WorldBox(cell->gameObject);
        const CanvasGroup* group = cell->gameObject.GetComponent<CanvasGroup>();
        const float alpha = group ? group->Alpha() : 1.f;
        // A cell without a group of its own counts as fully shown and open to taps.
        const bool takesTaps = !group || (group->Interactable() && group->BlocksRaycasts());
        const float width = box.maxX - box.minX;
        if (Holds(window, box)) {
            ++whole;
            EXPECT_FLOAT_EQ(alpha, 1.f) << cell->gameObject.Name();
            EXPECT_TRUE(takesTaps) << cell->gameObject.Name();
        } else if (box.minX < window.minX - width / 4 || box.maxX > window.maxX + width / 4) {
            // Being unseen is not enough: a cell at alpha 0 would still take taps if its group let
            // them through. Cells cut by less than a quarter fall in neither branch and are left
            // to the table above.
            ++gone;
            EXPECT_FLOAT_EQ(alpha, 0.f) << cell->gameObject.Name() << " shows half a frame at the strip's end";
            EXPECT_FALSE(takesTaps) << cell->gameObject.Name() << " takes a tap out of sight";
        }
    }
    // Without both kinds of cell in sight the loop would have proved nothing.
    EXPECT_GT(whole, 0);
    EXPECT_GT(gone, 0);
}

// With a mouse the strip runs toward the edge the pointer rests near; the cells it cuts (and those it
// brings in) fade on the very step they are cut, not a step late with the strip already past them.
TEST_F(CustomizeClassTest, TheStripFadesItsEndsOnTheStepThePointerScrollsIt) {
    // The mode is static and would carry over into later tests, so it is kept here and put back at
    // the end.
    const InteractMode was = GameContext::curInteractionMode;
    GameContext::SetInteractionMode(InteractMode::MOUSE);
    auto arrow = std::make_shared<Sprite>(Sprite{.name = "cursor", .width = 8, .height = 8});
    CursorController& cursor = CursorController::Create(world.Create("Cursor Canvas"), app.GetInput(), arrow, arrow);
    services.cursorController = &cursor;
    UIMenuCustomizeClass& menu = OpenStrip("miner", CosmeticItemType::HAIR);
    ListScroller& strip = *menu.scroller().listScroller;
    const float start = strip.ScrollPosition();
    // Pushed once; the pointer then rests there, and the strip has to keep running on its own
    // through the steps below.
    app.GetInput().Push(InputEvent::PointerMove({1250, 371}));  // near the right edge, level with the middle
    int cut = 0;
    for (int step = 0; step < 8; ++step) {
        // One step at a time, with the expected fade worked out from where the cell stands after
        // the step. A menu that set its fades before the strip moved would be wrong by one step's
        // travel.
        Steps(1);
        const WorldRect window = WorldBox(*menu.scroller().rectTransformScroller);
        for (CellView* cell : strip.ActiveCellViews()) {
            const WorldRect box = WorldBox(cell->gameObject);
            const CanvasGroup* group = cell->gameObject.GetComponent<CanvasGroup>();
            const float fade = UIMenuCustomizeClass::EndFade(box.minX, box.maxX, window.minX, window.maxX);
            // Counts the cells caught while fading or gone, so that a strip with no cut cells
            // cannot pass.
            cut += fade < 1.f ? 1 : 0;
            EXPECT_NEAR(group ? group->Alpha() : 1.f, fade, 1e-4f)
                << cell->gameObject.Name() << " on step " << step << " keeps the fade of where it stood before";
        }
    }
    EXPECT_GT(strip.ScrollPosition(), start + 100.f) << "the pointer at the edge runs the strip";
    EXPECT_GT(cut, 0);
    services.cursorController = nullptr;
    GameContext::SetInteractionMode(was);
}

// Cheaper pieces come first: the free ones, then those of a dimension, then the bought ones by price.
TEST_F(CustomizeClassTest, TheStripListsTheClassesPiecesFreeFirst) {
    UIMenuCustomizeClass& menu = OpenStrip("miner", CosmeticItemType::HAIR);
    ASSERT_TRUE(menu.scrollerIsFullyVisible());
    EXPECT_FALSE(menu.objCosmeticOptions().ActiveSelf());
    EXPECT_FALSE(menu.btnClose->gameObject.ActiveSelf());
    EXPECT_TRUE(menu.btnConfirmCosmetic().gameObject.ActiveSelf());
    ASSERT_FALSE(menu.curItemList().empty());
    // Neighbours may weigh the same; a piece may just never weigh less than the one before it.
    for (std::size_t i = 1; i < menu.curItemList().size(); ++i)
        EXPECT_LE(menu.curItemList()[i - 1]->GetSortingWeight(*file), menu.curItemList()[i]->GetSortingWeight(*file));
    // The strip opens on the piece the class is wearing.
    EXPECT_EQ(menu.featuredItem()->id(), Miner().hair);
    for (const CosmeticItem* each : menu.curItemList())
        EXPECT_NE(each->unlockCondition(), CosmeticItem::PERFECT_RELICS);  // not listed until earned
}

TEST_F(CustomizeClassTest, ALockedHairIsWornButTheStripWillNotLetGoOfIt) {
    UIMenuCustomizeClass& menu = OpenStrip("miner", CosmeticItemType::HAIR);
    const CosmeticItem& bought = FirstWith(menu, CosmeticItem::PURCHASE);
    // Trying on reaches both the record and the model on show at once, though the piece is not yet
    // paid for.
    menu.SetFeaturedItem(bought);
    EXPECT_EQ(Miner().hair, bought.id());
    EXPECT_EQ(menu.modelCharacterData()->hair, bought.id());
    EXPECT_TRUE(menu.btnBuy().gameObject.ActiveSelf());
    EXPECT_EQ(menu.btnBuy().purchasePrice(), GetLinkedPurchaseData(bought).GetNextLevelRequirement().amount);
    // Refused, and the strip stays up. The message depends on how the piece is unlocked: a shop
    // piece says it must be purchased, a piece of a dimension that it is not unlocked.
    menu.ClickBtnConfirmCosmetic();
    EXPECT_EQ(DialogText(), locale.Get("THING_NEEDS_PURCHASED"));
    EXPECT_TRUE(menu.scrollerIsFullyVisible());

    const CosmeticItem& far = FirstWith(menu, CosmeticItem::DIMENSION);
    menu.SetFeaturedItem(far);
    // A piece earned in a dimension has no price, so the buy button gives way to a line naming the
    // dimension.
    EXPECT_FALSE(menu.btnBuy().gameObject.ActiveSelf());
    EXPECT_EQ(menu.txtUnlockInfo().GetText(),
              locale.Get("COMPLETE_DIMENSION_X", {std::to_string(far.GetRequiredDimension())}));
    menu.ClickBtnConfirmCosmetic();
    EXPECT_EQ(DialogText(), locale.Get("THING_NOT_UNLOCKED"));

    // The default piece is unlocked, which clears the line and lets the next confirm close the
    // strip.
    menu.ClickBtnDefault();
    EXPECT_EQ(Miner().hair, PlayerCharacterData::GetDefaultCosmeticForClass("miner", CosmeticItemType::HAIR));
    EXPECT_EQ(menu.txtUnlockInfo().GetText(), "");
    menu.ClickBtnConfirmCosmetic();
    EXPECT_TRUE(menu.transitionTweenIsActive());
    menu.ClickBtnDefault();  // ignored while the strip slides away
    Steps(30);
    EXPECT_TRUE(menu.objCosmeticOptions().ActiveSelf());
    EXPECT_TRUE(menu.btnClose->gameObject.ActiveSelf());
    // The row's icon has to follow the hair that was chosen while the strip covered it.
    EXPECT_EQ(menu.icon(CosmeticItemType::HAIR)->targetItem()->id(), Miner().hair);
}

// The price button under the strip: its caption ("Kaufen", "Купить", "구매") stands clear of the strip's frame
// by a few pixels in every language and its own face.
TEST_F(CustomizeClassTest, TheBuyCaptionStandsClearOfTheStripInEveryLanguage) {
    if (!std::filesystem::exists("assets/fonts/latin.json")) GTEST_SKIP() << "no baked fonts beside the test";
    // World y grows upwards, so the smallest corner is the bottom edge.
    auto lowest = [](const RectTransform& inRect) {
        float y = 1e9f;
        for (glm::vec2 corner : inRect.WorldCorners()) y = std::min(y, corner.y);
        return y;
    };
    for (Language language : EnumValues<Language>()) {
        SpeakLanguage(language);
        UIMenuCustomizeClass& menu = OpenStrip("miner", CosmeticItemType::HAIR);
        menu.SetFeaturedItem(FirstWith(menu, CosmeticItem::PURCHASE));
        Steps(1);
        ASSERT_TRUE(menu.btnBuy().gameObject.ActiveSelf());
        UIText& caption = menu.btnBuy().txtBuy();
        const RectTransform& box = caption.Rect();
        // World units to one unit of the layout: the caption box's height in the world over its
        // own height. With a box 10 high that stands 20 high in the world the scale is 2, and the
        // gap of 3 asked for below is 6 in the world.
        const float scale = [&] {
            float top = -1e9f;
            for (glm::vec2 corner : box.WorldCorners()) top = std::max(top, corner.y);
            return (top - lowest(box)) / box.SizeDelta().y;
        }();
        const float captionTop = InkBox(caption).maxY;
        const float stripBottom = lowest(menu.scroller().imgBacking->Rect());
        EXPECT_GE((stripBottom - captionTop) / scale, 3.f) << EnumName(language) << ": " << caption.GetText();
        // The wardrobe is torn down so that the next round builds it anew in its own language.
        uiSystem->DestroyAllMenus();
        Steps(1);
    }
    locale.SetLanguage(Language::EN);
}

TEST_F(CustomizeClassTest, BuyingAPiecePaysForItAndUnlocksIt) {
    UIMenuCustomizeClass& menu = OpenStrip("miner", CosmeticItemType::HAIR);
    const CosmeticItem& bought = FirstWith(menu, CosmeticItem::PURCHASE);
    const BigInteger price = GetLinkedPurchaseData(bought).GetNextLevelRequirement().amount;
    menu.SetFeaturedItem(bought);

    // One gold short: the purchase must be refused with the gold untouched. The handler is called
    // directly, so the check has to be made there and not just by the button.
    file->gold = price - BigInteger(1);
    menu.OnPurchaseChoiceValidated(menu.btnBuy());
    EXPECT_EQ(DialogText(), locale.Get("NOT_ENOUGH_GOLD"));
    EXPECT_FALSE(bought.UnlockConditionSatisfiedBySaveFile(*file));
    EXPECT_EQ(file->gold, price - BigInteger(1));

    // Five more than the price, so that exactly five left shows the price was taken once and in
    // full.
    file->gold = price + BigInteger(5);
    menu.OnPurchaseChoiceValidated(menu.btnBuy());
    EXPECT_TRUE(bought.UnlockConditionSatisfiedBySaveFile(*file));
    EXPECT_EQ(file->gold, BigInteger(5));
    EXPECT_FALSE(menu.btnBuy().gameObject.ActiveSelf());
    Steps(2);
    // A cell that has no live view comes back null and is passed over.
    for (int i = 0; i < menu.scroller().listScroller->NumberOfCells(); ++i)
        if (auto* cell = static_cast<CellViewCosmeticItem*>(menu.scroller().listScroller->CellViewAt(i)))
            if (cell->targetItem() == &bought) {
                EXPECT_FALSE(cell->imgLock().gameObject.ActiveSelf());
            }
    // The same confirm that refuses a locked piece now lets the strip go, and the bought hair
    // stays on.
    menu.ClickBtnConfirmCosmetic();
    Steps(30);
    EXPECT_TRUE(menu.objCosmeticOptions().ActiveSelf());
    EXPECT_EQ(Miner().hair, bought.id());
}

// A shop piece tried on straight away, its strip never opened: the buy button is still hidden while its
// price is set, so the price's item icons are made under a holder that is not shown, and their pictures
// must be there all the same.
TEST_F(CustomizeClassTest, AShopPieceTriedOnDirectlyShowsItsPricesItems) {
    // Open and not OpenStrip: the strip has to stay shut for the buy button to be hidden when its
    // price is set.
    UIMenuCustomizeClass& menu = Open("miner");
    const CosmeticItem* priced = nullptr;
    for (const CosmeticItem& each : CosmeticItem::items()) {
        if (each.unlockCondition() != CosmeticItem::PURCHASE) continue;
        // Kept in a local so that the loot it holds stays alive while its entries are walked. The
        // search ends at the first shop piece with an item in its price.
        const PurchaseLevelRequirement price = GetLinkedPurchaseData(each).GetNextLevelRequirement();
        if (!price.includesLoot()) continue;
        for (const Loot& entry : price.loot->loot())
            if (entry.lootType() == LootType::ITEM) priced = &each;
        if (priced) break;
    }
    ASSERT_NE(priced, nullptr) << "no shop piece asks for items";
    menu.SetFeaturedItem(*priced);
    Steps(2);
    // Asked of the whole hierarchy, since a button active in itself under a hidden holder would
    // still not be seen.
    ASSERT_TRUE(menu.btnBuy().gameObject.ActiveInHierarchy());
    int pictures = 0;
    for (UIIconLoot* icon : menu.btnBuy().requirementIcons()) {
        // Parts of the price that are not items have no item picture to check.
        if (icon->targetLoot()->lootType() != LootType::ITEM) continue;
        ASSERT_NE(icon->itemSprite(), nullptr);
        EXPECT_EQ(icon->itemSprite()->targetItem()->id(), icon->targetLoot()->id());
        EXPECT_TRUE(icon->itemSprite()->imgMain().gameObject.ActiveInHierarchy());
        ++pictures;
    }
    EXPECT_GT(pictures, 0);
}

// Every picture on a strip, the padlock too, is drawn at a whole number of screen pixels to each of its
// pixels, the same across and down; only a plain swatch of colour is stretched to fill its panel.
TEST_F(CustomizeClassTest, TheStripsPicturesKeepWholeScreenPixels) {
    if (!std::filesystem::exists("assets/atlases/character.json") ||
        !std::filesystem::exists("assets/atlases/adventure.json"))
        GTEST_SKIP() << "the pieces' atlases are not baked";
    const float canvas = GameContext::canvasScaleFactor;
    auto expectWhole = [&](const UIImage& inImage, const std::string& inWhat) {
        const std::shared_ptr<const Sprite>& sprite = inImage.GetSprite();
        // The plain white and invisible sprites are the swatches that may be stretched, so they
        // are left out.
        if (!sprite || sprite == builder.WhiteSprite() || sprite == builder.InvisibleSprite()) return;
        // The size as laid out, scaled, over the sprite's own pixels gives layout units to a
        // sprite pixel, and the canvas scale turns that into screen pixels. At a canvas scale of 1
        // a 16 pixel sprite in a box of 48 gives 3 and passes; in a box of 40 it gives 2.5 and
        // fails.
        const glm::vec2 rect = inImage.Rect().SizeDelta() * glm::vec2(inImage.transform.LocalScale());
        glm::vec2 scale = rect / glm::vec2(static_cast<float>(sprite->width), static_cast<float>(sprite->height));
        // An image that keeps its aspect is drawn at the smaller of the two scales, so the check
        // for equal scales bites on those that do not keep it.
        if (inImage.PreserveAspect()) scale = glm::vec2(std::min(scale.x, scale.y));
        EXPECT_FLOAT_EQ(scale.x, scale.y) << inWhat << " " << sprite->name;
        EXPECT_NEAR(scale.x * canvas, std::round(scale.x * canvas), 1e-3) << inWhat << " " << sprite->name;
        EXPECT_GE(scale.x * canvas, 1.f - 1e-3f) << inWhat << " " << sprite->name;
    };
    // Mastered far enough to choose eyes and skin, and each strip turned to a piece still to be bought.
    if (!file->HasClassData("miner")) file->AddClassData("miner");
    // The XP for both rewards is added up, so the total is enough for either level. Without it the
    // strips for eyes and skin would not be unlocked.
    for (const MasteryRewardType reward : {MasteryRewardType::CHANGE_EYE_COLOR, MasteryRewardType::CHANGE_SKIN_COLOR})
        Miner().IncreaseMasteryXp(
            MasteryReward::GetXPRequiredForLevel(Miner().GetLevelRequiredForMasteryRewardType(reward)));
    Miner().CalculateMasteryLevelAndStatBoost();
    int locks = 0, pictures = 0;
    for (const CosmeticItemType type :
         {CosmeticItemType::HAIR, CosmeticItemType::ACCESSORY, CosmeticItemType::SKIN, CosmeticItemType::EYES}) {
        UIMenuCustomizeClass& menu = OpenStrip("miner", type);
        // The first turn looks at the strip as it opens, on the worn piece; the second turns it to
        // a shop piece, which brings other cells and their padlocks into view.
        for (int turn = 0; turn < 2; ++turn) {
            if (turn == 1) {
                menu.SetFeaturedItem(FirstWith(menu, CosmeticItem::PURCHASE));
                Steps(2);
            }
            for (int i = 0; i < menu.scroller().listScroller->NumberOfCells(); ++i) {
                auto* cell = static_cast<CellViewCosmeticItem*>(menu.scroller().listScroller->CellViewAt(i));
                if (!cell || !cell->targetItem()) continue;
                const std::string what = std::string(EnumName(type)) + " " + std::to_string(cell->targetItem()->id());
                expectWhole(cell->icnCosmetic().imgCosmetic(), what);
                ++pictures;
                if (cell->imgLock().gameObject.ActiveSelf()) {
                    expectWhole(cell->imgLock(), what + " padlock");
                    ++locks;
                }
            }
        }
        uiSystem->DestroyAllMenus();
        Steps(2);
    }
    // Both counts guard against passing with no picture or no padlock looked at.
    EXPECT_GT(pictures, 0);
    EXPECT_GT(locks, 0);
}

TEST_F(CustomizeClassTest, EyesAndSkinWaitForTheirMasteryLevel) {
    UIMenuCustomizeClass& menu = Open("miner");
    ASSERT_FALSE(Miner().HasUnlockedEyeCustomization());
    const std::int32_t level = Miner().GetLevelRequiredForMasteryRewardType(MasteryRewardType::CHANGE_EYE_COLOR);
    // Were the reward given at level 1, a new miner would have it already and there would be no
    // refusal to test.
    ASSERT_GT(level, 1);
    // The refusal is a dialog alone: the strip stays away and the row of buttons stays in place,
    // with a lock on the eyes.
    menu.ClickBtnEyes();
    EXPECT_EQ(DialogText(), locale.Get("CHANGE_COSMETIC_AT_LV_X", {std::to_string(level)}));
    EXPECT_FALSE(menu.objCosmeticItems().ActiveSelf());
    EXPECT_TRUE(menu.objCosmeticOptions().ActiveSelf());
    EXPECT_NE(menu.objCosmeticOptions().Find("Lock EYES"), nullptr);

    Miner().IncreaseMasteryXp(MasteryReward::GetXPRequiredForLevel(level));
    Miner().CalculateMasteryLevelAndStatBoost();
    // The screen is not reopened after the level rises, so the click itself has to look at the
    // class's mastery.
    menu.ClickBtnEyes();
    Steps(30);
    EXPECT_TRUE(menu.scrollerIsFullyVisible());
    EXPECT_EQ(menu.curCosmeticType(), CosmeticItemType::EYES);
}

TEST_F(CustomizeClassTest, TheDarkLordPicksAFaceInsteadOfPieces) {
    UIMenuCustomizeClass& menu = Open("dark_lord");
    // The dark lord's row has six faces to pick from and no icons for kinds of pieces.
    ASSERT_EQ(menu.lordButtons().size(), 6u);
    EXPECT_EQ(menu.icon(CosmeticItemType::HAIR), nullptr);
    ASSERT_NE(menu.imgDarkLordSkinHighlight(), nullptr);
    // The fourth face and then the second: neither is the first, and the marker has to move back
    // as well as forward.
    for (std::size_t i : {3u, 1u}) {
        Button& button = *menu.lordButtons()[i];
        button.onClick();
        EXPECT_EQ(file->darkLordSkin, UIMenuCustomizeClass::LORD_SKINS[i]);
        EXPECT_EQ(menu.imgDarkLordSkinHighlight()->transform.LocalPosition().x, button.transform.LocalPosition().x);
        // The marker is lined up with its button across and hangs a fixed distance below it.
        EXPECT_EQ(menu.imgDarkLordSkinHighlight()->transform.LocalPosition().y,
                  button.transform.LocalPosition().y - UIMenuCustomizeClass::MARKER_BELOW_LORD);
    }
}

// The wardrobe's pieces stand on boards of their own, not over the class book behind its dim: the two
// figures' windows on the stage, every button of the row with its caption, lock or marker on the shelf,
// and the two boards apart.
TEST_F(CustomizeClassTest, TheFiguresAndTheButtonsStandOnTheirOwnBoards) {
    // Both classes are tried because their rows differ: icons of pieces for the miner, faces for
    // the dark lord.
    for (const char* id : {"miner", "dark_lord"}) {
        SCOPED_TRACE(id);
        UIMenuCustomizeClass& menu = Open(id);
        const WorldRect stage = WorldBox(menu.imgStage().gameObject), shelf = WorldBox(menu.imgShelf().gameObject);
        for (bool large : {false, true}) EXPECT_TRUE(Holds(stage, WorldBox(menu.portrait(large).imgMask().gameObject)));
        // Either board may be the upper one here; the next check settles it, as the stage's lower
        // edge has to meet the shelf's upper edge.
        EXPECT_TRUE(shelf.maxY <= stage.minY || shelf.minY >= stage.maxY) << "the boards overlap";
        EXPECT_NEAR(stage.minY, shelf.maxY, 0.01f) << "the book shows between the boards";
        const GameObject& row = menu.objCosmeticOptions();
        int pieces = 0;
        for (std::size_t i = 0; i < row.ChildCount(); ++i) {
            const GameObject& piece = *row.Child(i);
            // The shelf is itself a child of the row, and a child without a RectTransform has no
            // box to hold.
            if (&piece == &menu.imgShelf().gameObject || !piece.GetComponent<RectTransform>()) continue;
            ++pieces;
            EXPECT_TRUE(Holds(shelf, WorldBox(piece))) << piece.Name() << " stands off the shelf";
        }
        // An empty row would pass the loop above without a single check.
        EXPECT_GE(pieces, 6);
        uiSystem->DestroyAllMenus();
        Steps(1);
    }
}

// Each kind's caption reads under its button, clear of the button's frame and of the next caption, and
// on the shelf, in every language; the plain skin's disc leaves its panel's rim showing all round.
TEST_F(CustomizeClassTest, TheKindsCaptionsAndTheSkinDiscStayInsideTheirFrames) {
    if (!std::filesystem::exists("assets/fonts/latin.json")) GTEST_SKIP() << "no baked fonts beside the test";
    const std::vector<CosmeticItemType> kinds = {CosmeticItemType::HAIR, CosmeticItemType::ACCESSORY,
                                                 CosmeticItemType::EYES, CosmeticItemType::SKIN};
    for (Language language : EnumValues<Language>()) {
        SpeakLanguage(language);
        UIMenuCustomizeClass& menu = Open("miner");
        const WorldRect shelf = WorldBox(menu.imgShelf().gameObject);
        // Gaps are measured in the world and divided by this, so the limits below are in the
        // shelf's own layout units whatever the screen's scale.
        const float unit = (shelf.maxY - shelf.minY) / menu.imgShelf().Rect().SizeDelta().y;  // world per pixel
        std::vector<WorldRect> captions;
        for (const CosmeticItemType kind : kinds) {
            const std::string what = std::string(EnumName(language)) + " " + std::string(EnumName(kind));
            GameObject* found = menu.objCosmeticOptions().Find("Txt " + std::string(EnumName(kind)));
            ASSERT_NE(found, nullptr) << what;
            UIText& caption = *found->GetComponent<UIText>();
            // A caption without glyphs has no ink to measure, and the gaps below would mean
            // nothing.
            ASSERT_FALSE(caption.Layout().glyphs.empty()) << what;
            const WorldRect words = InkBox(caption);
            const WorldRect frame = WorldBox(menu.icon(kind)->imgBacking().gameObject);
            // At least 2 units below the button's frame, and in the next check at least 4 above
            // the shelf's lower edge.
            EXPECT_GE((frame.minY - words.maxY) / unit, 2.f) << what << ": the caption runs into its button's frame";
            EXPECT_GE((words.minY - shelf.minY) / unit, 4.f) << what << ": the caption runs off the shelf";
            // The list grows as the kinds are gone through, so each pair of captions is compared
            // once.
            for (const WorldRect& other : captions) EXPECT_FALSE(Overlap(words, other)) << what;
            captions.push_back(words);
        }
        uiSystem->DestroyAllMenus();
        Steps(1);
    }
    locale.SetLanguage(Language::EN);

    // English is put back before this point, as skipping leaves the test at once.
    if (!std::filesystem::exists("assets/atlases/character.json")) GTEST_SKIP() << "the pieces' atlases are not baked";
    // Set before the wardrobe opens so that the icon is built with this skin. The miner is in the
    // file since the loop above opened him.
    Miner().skin = 1;
    UIMenuCustomizeClass& menu = Open("miner");
    const UIIconCosmetic& skin = menu.icon(CosmeticItemType::SKIN)->icnCosmetic();
    const UIImage& picture = skin.imgCosmetic();
    ASSERT_EQ(picture.GetSprite()->name, "skin_1");
    const WorldRect panel = WorldBox(skin.imgBacking().gameObject), shown = WorldBox(picture.gameObject);
    const float unit = (panel.maxX - panel.minX) / skin.imgBacking().Rect().SizeDelta().x;  // world per pixel
    const WorldRect drawn = DrawnBox(picture);
    // The longer side of what is drawn stands for the disc's width. The 8 units asked for are both
    // sides together, which is 4 on either side of a centred disc.
    const float disc = std::max(drawn.maxX - drawn.minX, drawn.maxY - drawn.minY);
    EXPECT_GE((panel.maxX - panel.minX - disc) / unit, 8.f) << "the disc fills its panel wall to wall";
    EXPECT_TRUE(Holds(panel, shown));
}

// The wardrobe's boards stand over the middle of the books it is opened from: the class book and the
// info book under it step back out of sight while the wardrobe is open, rows, portrait and buttons with
// them, and are whole again once it closes.
TEST_F(CustomizeClassTest, TheBooksBeneathStepBackWhileTheWardrobeStandsOverThem) {
    // Added before the book is opened, so that he is among the classes it lists.
    if (!file->HasClassData("miner")) file->AddClassData("miner");
    auto& info = uiSystem->RequestMenu<UIMenuGameInfo>();
    // Requested after the info book, so that the two lie one on the other as they do when the
    // wardrobe is reached in play.
    auto& book = uiSystem->RequestMenu<UIMenuClassData>();
    Steps(2);
    // Resolved for the part rather than read off a group of its own, so it does not matter which
    // object above it carries the fade.
    const auto seen = [](const GameObject& inPart) { return CanvasGroup::Resolve(inPart).alpha; };
    std::vector<const GameObject*> parts = {&book.scroller().listScroller->CellViewAt(0)->gameObject,
                                            &book.animClassPortrait().gameObject, &book.classDetails()};
    // The backing is left out because it is the dim over the street, which has to stay while the
    // pages on it fade.
    for (const GameObject* page : info.gameObject.Children())
        if (page != &info.backing->gameObject) parts.push_back(page);
    // Fully seen to begin with; otherwise the zeros below would not show that the wardrobe did it.
    for (const GameObject* part : parts) EXPECT_FLOAT_EQ(seen(*part), 1.f) << part->Name();
    book.ClickBtnCustomize();
    Steps(30);
    UIMenuCustomizeClass* wardrobe = uiSystem->GetActiveMenu<UIMenuCustomizeClass>();
    ASSERT_NE(wardrobe, nullptr);
    for (const GameObject* part : parts) EXPECT_FLOAT_EQ(seen(*part), 0.f) << part->Name();
    EXPECT_FLOAT_EQ(seen(wardrobe->imgStage().gameObject), 1.f);
    EXPECT_FLOAT_EQ(seen(info.backing->gameObject), 1.f) << "the street is dimmed as deeply as before";
    // They come back as soon as the wardrobe has gone, at the pace they left, not when it is cleared away.
    wardrobe->Withdraw();
    // After a single step the parts must be on their way back, and after twelve more they must be
    // whole.
    Steps(1);
    for (const GameObject* part : parts) EXPECT_GT(seen(*part), 0.f) << part->Name();
    Steps(12);
    for (const GameObject* part : parts) EXPECT_FLOAT_EQ(seen(*part), 1.f) << part->Name();
}

// Closing re-dresses the party's members of the class and says so, whether or not anything changed.
TEST_F(CustomizeClassTest, ClosingRedressesThePartysMembersOfTheClass) {
    auto member = Member("miner");
    auto nurse = Member("nurse");
    // Kept so that the end can show that a member of another class is not touched.
    const std::int32_t nurseHair = nurse->hair;
    {
        UIMenuCustomizeClass& menu = Open("miner");
        menu.Withdraw();
        // Withdrawn twice on purpose: the news of the change may still go out just once.
        menu.Withdraw();
        Steps(2);
        EXPECT_EQ(log.Named(GlobalEvent::CHAR_COSMETIC_CHANGED),
                  std::vector<std::string>{"CHAR_COSMETIC_CHANGED miner"});
    }
    UIMenuCustomizeClass& menu = OpenStrip("miner", CosmeticItemType::HAIR);
    const CosmeticItem* other = nullptr;
    // An empty condition marks a free piece, which confirm will accept. It has to differ from the
    // hair worn now, or the change could not be seen on the member.
    for (const CosmeticItem* each : menu.curItemList())
        if (each->unlockCondition().empty() && each->id() != Miner().hair) other = each;
    ASSERT_NE(other, nullptr);
    const CosmeticItem& free = *other;
    menu.SetFeaturedItem(free);
    EXPECT_NE(member->hair, free.id());  // not until the screen closes
    menu.ClickBtnConfirmCosmetic();
    Steps(30);
    menu.Withdraw();
    Steps(2);
    EXPECT_EQ(member->hair, free.id());
    EXPECT_EQ(nurse->hair, nurseHair);
    // One event for each of the two closings, though nothing was changed before the first.
    EXPECT_EQ(log.Named(GlobalEvent::CHAR_COSMETIC_CHANGED).size(), 2u);
}

}  // namespace
}  // namespace brim::test
