// The item browser as the player meets it: what it lists and in which order, what each operation does
// to the file, the guards on a second press, and the smaller screens around it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <glm/geometric.hpp>
#include <set>
#include <sstream>

#include "core/context/GameContext.h"
#include "core/ids/GameStat.h"
#include "engine/assets/Image.h"
#include "engine/assets/TexturePage.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvents.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "menus/MenusFixture.h"
#include "menus/items/UIMenuAnimatePlatingResult.h"
#include "menus/items/UIMenuChoosePlating.h"
#include "menus/items/UIMenuItemsNew.h"
#include "menus/items/UIMenuLootTooltip.h"
#include "menus/items/UIMenuRecipeBreakdown.h"
#include "menus/items/UIPanelItemOperations.h"
#include "menus/items/UIPanelItemType.h"
#include "menus/items/UIPanelLootTooltip.h"
#include "model/crafting/CraftingRecipe.h"
#include "model/items/EnhancedItem.h"
#include "model/items/PlatingData.h"
#include "ui/GamePools.h"
#include "ui/WorldBox.h"
#include "ui/dialogs/UIDialogBox.h"
#include "ui/lists/CellViewGeneric.h"
#include "ui/lists/ListScrollerManager.h"
#include "ui/util/SceneColor.h"
#include "ui/widgets/UIButtonBuy.h"
#include "ui/widgets/UIIconLoot.h"
#include "ui/widgets/UIItemSprite.h"
#include "ui/widgets/UINewIndicator.h"
#include "ui/widgets/UISelectionBox.h"

namespace brim::test {

namespace {

using Mode = ItemMenuOperationMode;

std::string Read(const std::filesystem::path& inPath) {
    std::ifstream in(SourceDir() / inPath);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ItemBrowserTest : public MenusFixture {
protected:
    ItemBrowserTest() {
        // The game's own items: the crystals, the plating materials and what they are made into.
        Item::ClearCatalogue();
        Item::LoadFromJsonText(Read("data/item_data.json"), "item_data.json");
        PlatingData::CreatePlatingData();
        CraftingRecipe::CreateRecipes();
        pools.poolUILootIcons = CreateLootIconPool(world);
        services.pools = &pools;
        saves->LoadFileForPlay(saves->GetFile(1));
        file = saves->GetCurrentFile();
        file->items.clear();
        file->party.clear();
    }

    // The next test of this process finds the small table the other menu tests were built on.
    ~ItemBrowserTest() override {
        uiSystem->DestroyAllMenus();
        Steps(1);
        Item::ClearCatalogue();
        Item::LoadFromJsonText(Read("tests/persistence/save/fixtures/items.json"), "items.json");
    }

    UIMenuItemsNew& Open(Mode inMode, const Item::List& inList, const std::vector<ItemType>& inTypes) {
        UIMenuItemsNew& menu = uiSystem->RequestMenu<UIMenuItemsNew>();
        menu.SetOperationMode(inMode);
        menu.SetItemList(inList);
        menu.SetAllowedItemTypes(inTypes);
        Steps(2);
        return menu;
    }

    std::shared_ptr<Item> Plated(std::string_view inLevel10, Rarity inRarity) {
        std::shared_ptr<EnhancedItem> plated =
            Item::GetItem(inLevel10).GetEnhancedCopy("9", file->GetNextEnchantedItemId());
        plated->SetRarity(inRarity);
        plated->SetPlating("9", 1);
        file->AddEnhancedItem(plated);
        return plated;
    }

    GamePools pools;
    std::shared_ptr<SaveFile> file;
};

// The operations panel's button puts an item on, but sets a gem in its socket, in every language; and a
// browser opened again for equipment says equip once more.
TEST_F(ItemBrowserTest, TheButtonSetsAGemAndEquipsAnythingElse) {
    for (Language language : {Language::EN, Language::DE, Language::FR, Language::RU, Language::KO}) {
        SCOPED_TRACE(std::string(EnumName(language)));
        locale.SetLanguage(language);
        for (const auto& [mode, id] : {std::pair{Mode::SLOT_GEMS, "SET_GEM"}, std::pair{Mode::EQUIP, "EQUIP"}}) {
            UIMenuItemsNew& menu = Open(mode, file->items, UIMenuItemsNew::EquipmentTypes());
            const GameObject* button = menu.gameObject.FindDescendant("Btn Equip");
            ASSERT_TRUE(button);
            ASSERT_TRUE(button->GetComponentInChildren<UIText>(true));
            EXPECT_EQ(button->GetComponentInChildren<UIText>(true)->GetText(), locale.Get(id)) << id;
            uiSystem->DestroyAllMenus();
            Steps(1);
        }
    }
    locale.SetLanguage(Language::EN);
    EXPECT_NE(locale.Get("SET_GEM"), locale.Get("EQUIP"));
}

TEST_F(ItemBrowserTest, TheModeTabsShareOneSizeNoLessThanThreeQuartersOfTheirOwn) {
    if (!std::filesystem::exists("assets/fonts/latin.json")) GTEST_SKIP() << "no baked fonts beside the test";
    services.fonts.mainFont = Font::LoadWithOutline("assets/fonts", "latin");
    for (Language language : {Language::EN, Language::DE, Language::RU, Language::FR}) {
        locale.SetLanguage(language);
        UIMenuItemsNew& menu = Open(Mode::CRAFT, file->items, UIMenuItemsNew::EquipmentTypes());
        std::vector<float> sizes;
        for (std::string_view tab : {"Btn Quick CRAFT", "Btn Quick BUY", "Btn Quick SELL", "Btn Quick LEVEL_UP"}) {
            GameObject* button = menu.gameObject.FindDescendant(tab);
            ASSERT_NE(button, nullptr) << tab;
            UIText& label = *button->GetComponentsInChildren<UIText>().front();
            sizes.push_back(label.Layout().fontSize);
            EXPECT_GE(sizes.back(), 0.75f * 30) << EnumName(language) << ": " << label.GetText();
            EXPECT_EQ(label.Spill(), glm::vec2(0.f)) << EnumName(language) << ": " << label.GetText();
        }
        EXPECT_EQ(std::set<float>(sizes.begin(), sizes.end()).size(), 1u) << EnumName(language);
        uiSystem->DestroyAllMenus();
        Steps(1);
    }
    locale.SetLanguage(Language::EN);
}

// The buy button stands between the item's card and the line under it ("Vorrätig: 22"), its caption clear
// of the card and the line clear of its panel, in every language and its own face, to buy and to sell.
TEST_F(ItemBrowserTest, TheBuyButtonKeepsClearOfTheCardAboveAndTheLineBelow) {
    if (!std::filesystem::exists("assets/fonts/latin.json")) GTEST_SKIP() << "no baked fonts beside the test";
    std::shared_ptr<Item> stock = Item::GetItem("67").GetCopy();
    stock->quantity = 22;
    file->blacksmithInventory = {stock};
    file->AddItem("67", 3);
    for (Language language : EnumValues<Language>()) {
        SpeakLanguage(language);
        for (Mode mode : {Mode::BUY, Mode::SELL}) {
            UIMenuItemsNew& menu =
                Open(mode, mode == Mode::BUY ? file->blacksmithInventory : file->items, {ItemType::ALL});
            UIPanelItemOperations& panel = menu.itemOperationsPanel();
            UIButtonBuy& buy = panel.btnBuy();
            const RectTransform& card = *panel.panelItem().gameObject.GetComponent<RectTransform>();
            const RectTransform& box = *buy.gameObject.Find("Btn Buy")->GetComponent<RectTransform>();
            const float cardBottom = WorldBox(card).minY;
            const float boxBottom = WorldBox(box).minY;
            const std::string what = std::string(EnumName(language)) + " " + std::string(EnumName(mode));
            EXPECT_LT(InkBox(buy.txtBuy()).maxY, cardBottom) << what << ": " << buy.txtBuy().GetText();
            if (mode == Mode::BUY) {
                UIText& line = panel.txtExtraInfo();
                ASSERT_FALSE(line.GetText().empty()) << what;
                EXPECT_LT(InkBox(line).maxY, boxBottom) << what << ": " << line.GetText();
            }
            uiSystem->DestroyAllMenus();
            Steps(1);
        }
    }
    locale.SetLanguage(Language::EN);
}

TEST_F(ItemBrowserTest, TheListingSortsByRarityValueAndLevelAndCondensesLevels) {
    file->AddItem("12", 1);
    file->AddItem("12_3", 1);
    file->AddItem("12_2", 1);
    file->AddItem("3", 2);
    file->AddItem("13", 1);
    file->GetItem("3")->SetRarity(Rarity::MYTHIC);
    file->AddItem("99", 1);  // never for sale
    UIMenuItemsNew& menu = Open(Mode::SELL, file->items, UIMenuItemsNew::EquipmentTypes());

    ASSERT_EQ(menu.shownItemList().size(), 2u);
    EXPECT_EQ(menu.shownItemList()[0]->id(), "3");     // mythic before anything dearer
    EXPECT_EQ(menu.shownItemList()[1]->id(), "12_3");  // one row for the swords: the level that sorts first
    EXPECT_EQ(menu.featuredItem()->id(), "3");

    // Levels reached by the arrows, highest first and round again.
    menu.SetFeaturedItem(menu.shownItemList()[1]);
    UIPanelItemOperations& panel = menu.itemOperationsPanel();
    ASSERT_EQ(panel.itemLevelVariants().size(), 3u);
    panel.ClickBtnItemLevelUp();
    EXPECT_EQ(panel.targetItem()->id(), "12_2");
    panel.ClickBtnItemLevelUp();
    panel.ClickBtnItemLevelUp();
    EXPECT_EQ(panel.targetItem()->id(), "12_3");
    EXPECT_EQ(menu.featuredItem()->id(), "12_3");
}

TEST_F(ItemBrowserTest, SetUpOutOfOrderNamesTheMissingStep) {
    struct Case {
        std::function<void(UIMenuItemsNew&)> call;
        std::string message;
    };
    const Item::List none;
    const Case cases[] = {
        {.call = [&](UIMenuItemsNew& m) { m.SetItemList(none); },
         .message = "Cannot set an item/recipe list until an operation mode has been set"},
        {.call =
             [&](UIMenuItemsNew& m) {
                 m.SetOperationMode(Mode::SELL);
                 m.SetAllowedItemTypes({ItemType::GEM});
             },
         .message = "Cannot set allowed item types until an item or recipe list has been provided"},
        {.call =
             [&](UIMenuItemsNew& m) {
                 m.SetOperationMode(Mode::SELL);
                 m.SetItemList(none);
                 m.SetAllowedItemTypes({});
             },
         .message = "Did not specify at least one item type for allowed item types"},
        {.call =
             [&](UIMenuItemsNew& m) {
                 m.SetOperationMode(Mode::SELL);
                 m.SetItemList(none);
                 m.SetAllowedItemTypes({ItemType::GEM, ItemType::NONE});
             },
         .message = "Item type 'none' is not a valid choice when setting allowed item types "},
    };
    for (const Case& c : cases) {
        UIMenuItemsNew& menu = uiSystem->RequestMenu<UIMenuItemsNew>();
        try {
            c.call(menu);
            ADD_FAILURE() << "no error for: " << c.message;
        } catch (const std::exception& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
        menu.Withdraw();
        Steps(1);
    }
}

// Selling the last copy moves the panel on; the browser then features the sword's other level, and a
// second press meant for the old one is ignored until the lockout has run out.
TEST_F(ItemBrowserTest, SellingTheLastCopyMovesOnAndLocksTheButton) {
    file->AddItem("12_5", 1);
    file->AddItem("12_3", 1);
    file->AddItem("12", 1);
    UIMenuItemsNew& menu = Open(Mode::SELL, file->items, UIMenuItemsNew::EquipmentTypes());
    UIPanelItemOperations& panel = menu.itemOperationsPanel();
    ASSERT_EQ(menu.featuredItem()->id(), "12_5");
    panel.ClickBtnItemLevelUp();  // to level 3
    ASSERT_EQ(panel.targetItem()->id(), "12_3");
    panel.btnBuy().Press();
    EXPECT_FALSE(file->GetItem("12_3"));
    EXPECT_EQ(panel.targetItem()->id(), "12");  // variants run from the highest level down
    EXPECT_EQ(file->GetGameStat(GameStat::ITEMS_SOLD), 1u);

    panel.ClickBtnItemLevelDown();  // back to level 5, the browser's featured item
    panel.btnBuy().Press();
    ASSERT_FALSE(file->GetItem("12_5"));
    EXPECT_EQ(menu.featuredItem()->id(), "12");
    EXPECT_GT(panel.btnBuyLockoutTimer(), 0);
    panel.btnBuy().Press();
    EXPECT_TRUE(file->GetItem("12"));
    Seconds(1.6f);
    panel.btnBuy().Press();
    EXPECT_FALSE(file->GetItem("12"));
}

// Every row is one stretched panel (never the square repeated along it), and a plated piece's picture in
// its row wears the plating's colours as its tooltip does; a row reused for a plain piece is plain again.
TEST_F(ItemBrowserTest, ItemRowsStretchOnePanelAndShowAPlatedPictureInItsColours) {
    file->AddItem("3_10", 1);
    std::shared_ptr<Item> plated = Plated("12_10", Rarity::COMMON);
    const Color plating = ToColor(PlatingData::GetPlatingData("9").mappingColor());
    UIMenuItemsNew& menu = Open(Mode::PLATE, file->items, UIMenuItemsNew::EquipmentTypes());
    auto row = [this] {
        GameObject* found = world.Find("Cell 0");
        return found ? found->GetComponent<CellViewGeneric>() : nullptr;
    };
    struct Step {
        Mode mode;
        Color icon;
    };
    for (const Step& step :
         {Step{Mode::PLATE, Color::White()}, Step{Mode::DISMANTLE, plating}, Step{Mode::PLATE, Color::White()}}) {
        if (menu.operationMode() != step.mode) menu.slctPlatingFilter()->NextLabel();
        Steps(1);
        ASSERT_EQ(menu.operationMode(), step.mode);
        CellViewGeneric* cell = row();
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->imgBacking().Type(), ImageType::SLICED);
        EXPECT_EQ(cell->imgIcon().GetColor(), step.icon) << "row of " << menu.featuredItem()->id();
    }
    menu.slctPlatingFilter()->NextLabel();
    Steps(1);
    ASSERT_EQ(menu.featuredItem(), plated);
    UIItemSprite* tooltipPicture = menu.itemOperationsPanel().panelItem().iconLoot().itemSprite();
    ASSERT_NE(tooltipPicture, nullptr);
    EXPECT_EQ(tooltipPicture->imgMain().GetColor(), plating);
}

// A row's picture and the tooltip's keep whole pixels whatever the screen: drawn at a scale that gives every
// pixel of the picture the same whole number of screen pixels, and never turned part way (a sword too).
TEST_F(ItemBrowserTest, ItemPicturesKeepWholeEvenPixelsOnEveryScreen) {
    file->AddItem("12", 1);
    const float saved = GameContext::canvasScaleFactor;
    for (const float canvas : {2.f, 2.91f, 3.f, 1.7f}) {
        GameContext::canvasScaleFactor = canvas;
        UIMenuItemsNew& menu = Open(Mode::SELL, file->items, UIMenuItemsNew::EquipmentTypes());
        GameObject* found = world.Find("Cell 0");
        ASSERT_NE(found, nullptr);
        const Transform& icon = found->GetComponent<CellViewGeneric>()->imgIcon().transform;
        const float pixels = icon.LocalScale().x * canvas;
        EXPECT_NEAR(pixels, std::round(pixels), 1e-4f) << "canvas " << canvas;
        EXPECT_GE(std::round(pixels), 1.f);
        // The sword's icon fits the row: shown at its own size, never blown up past it.
        EXPECT_LE(std::round(pixels), std::ceil(canvas)) << "canvas " << canvas;
        EXPECT_EQ(std::fmod(icon.LocalRotation(), 90.f), 0.f) << "canvas " << canvas;
        UIItemSprite* tooltipPicture = menu.itemOperationsPanel().panelItem().iconLoot().itemSprite();
        ASSERT_NE(tooltipPicture, nullptr);
        EXPECT_EQ(std::fmod(tooltipPicture->transform.LocalRotation(), 90.f), 0.f);
        uiSystem->DestroyAllMenus();
        Steps(1);
    }
    GameContext::canvasScaleFactor = saved;
}

// After a dismantle the rarest plated item is featured; a double tap must not destroy it too.
TEST_F(ItemBrowserTest, ASecondTapAfterADismantleIsIgnored) {
    Plated("12_10", Rarity::COMMON);
    Plated("3_10", Rarity::COMMON);
    UIMenuItemsNew& menu = Open(Mode::PLATE, file->items, UIMenuItemsNew::EquipmentTypes());
    menu.slctPlatingFilter()->NextLabel();
    ASSERT_EQ(menu.operationMode(), Mode::DISMANTLE);
    UIPanelItemOperations& panel = menu.itemOperationsPanel();
    const std::shared_ptr<Item> first = menu.featuredItem();
    ASSERT_TRUE(first && first->IsPlated());

    panel.btnBuy().Press();
    EXPECT_EQ(file->GetNumPlatedItems(), 1);
    EXPECT_EQ(file->GetNumItemOwned(first->baseId() + "_10"), BigInteger(1));
    ASSERT_NE(menu.featuredItem(), first);
    EXPECT_EQ(menu.txtNumItemsPlated()->GetText(), "1/" + std::to_string(file->GetMaxPlatedItemSlots()));
    panel.btnBuy().Press();
    EXPECT_EQ(file->GetNumPlatedItems(), 1);
    Seconds(1.6f);
    panel.btnBuy().Press();
    EXPECT_EQ(file->GetNumPlatedItems(), 0);
}

TEST_F(ItemBrowserTest, BuyingAllTakesWhatFitsAtTheUnitPriceShown) {
    std::shared_ptr<Item> gems = Item::GetItem("67").GetCopy();
    gems->quantity = 40;
    gems->SetRarity(Rarity::RARE);
    gems->value = 20;
    file->blacksmithInventory = {gems};
    file->AddItem("67", 80);
    file->gold = 100000;
    UIMenuItemsNew& menu = Open(Mode::BUY, file->blacksmithInventory, {ItemType::ALL});
    UIPanelItemOperations& panel = menu.itemOperationsPanel();
    EXPECT_EQ(panel.availableBuyQuantities(), (std::vector<std::int32_t>{1, 5, 10, 25, UIPanelItemOperations::ALL}));
    panel.ClickBtnItemQuantityDown();  // wraps to "all"
    EXPECT_EQ(panel.btnBuy().txtBuy().GetText(), locale.Get("BUY_X", {locale.Get("ALL")}));
    EXPECT_EQ(panel.btnBuy().purchasePrice(), BigInteger(50 * 20 * 40));
    panel.btnBuy().Press();
    EXPECT_EQ(file->GetNumItemOwned("67"), BigInteger(99));
    EXPECT_EQ(file->GetGold(), BigInteger(100000 - 50 * 20 * 19));
    EXPECT_EQ(gems->quantity, 21);
    EXPECT_EQ(log.Named(GlobalEvent::ITEM_BOUGHT), std::vector<std::string>{"ITEM_BOUGHT 67"});
}

TEST_F(ItemBrowserTest, CraftAllAsksWithTheCountAndMakesThatMany) {
    CraftingRecipe& recipe = CraftingRecipe::CreateRecipeFor("67", 100);
    recipe.AddIngredient("8", 2);
    file->AddItem("8", 14);
    file->gold = 450;
    UIMenuItemsNew& menu = uiSystem->RequestMenu<UIMenuItemsNew>();
    menu.SetOperationMode(Mode::CRAFT);
    menu.SetRecipeList({&recipe});
    menu.SetAllowedItemTypes(UIMenuItemsNew::ListingTypes());
    EXPECT_FALSE(menu.btnCraftAll().sceneObject->ActiveSelf());
    menu.SetHighlightedItemType(ItemType::GEM);
    ASSERT_TRUE(menu.featuredItem());
    ASSERT_EQ(menu.featuredItem()->id(), "67");
    EXPECT_TRUE(file->HasSeenCraftingRecipeForItem(67));

    menu.ClickBtnCraftAll();
    EXPECT_EQ(uiSystem->DialogBox().Message(),
              locale.Get("CRAFT_ALL_CONFIRM", {Item::GetItem("67").name(), "4", "400"}));
    EXPECT_EQ(file->GetNumItemOwned("67"), BigInteger(0));  // nothing until the player says yes
    uiSystem->DialogBox().PressYes();
    EXPECT_EQ(file->GetNumItemOwned("67"), BigInteger(4));
    EXPECT_EQ(file->GetGold(), BigInteger(50));
    EXPECT_EQ(file->GetGameStat(GameStat::ITEMS_CRAFTED), 4u);
}

// The question's Yes, pressed as the player presses it, crafts as many as it said.
TEST_F(ItemBrowserTest, CraftAllYesAnswersARealClick) {
    CraftingRecipe& recipe = CraftingRecipe::CreateRecipeFor("67", 100);
    recipe.AddIngredient("8", 2);
    file->AddItem("8", 14);
    file->gold = 450;
    UIMenuItemsNew& menu = uiSystem->RequestMenu<UIMenuItemsNew>();
    menu.SetOperationMode(Mode::CRAFT);
    menu.SetRecipeList({&recipe});
    menu.SetAllowedItemTypes(UIMenuItemsNew::ListingTypes());
    menu.SetHighlightedItemType(ItemType::GEM);
    Steps(10);
    menu.ClickBtnCraftAll();
    Steps(30);
    GameObject* yes = world.Find("UIDialogBox/Dialog Panel/Btn Yes");
    ASSERT_TRUE(yes);
    Click(*yes->GetComponent<Button>());
    EXPECT_EQ(file->GetNumItemOwned("67"), BigInteger(4));
}

TEST_F(ItemBrowserTest, QuickSelectAsksOnceForAnotherModeAndCloses) {
    UIMenuItemsNew& menu = Open(Mode::SELL, file->items, UIMenuItemsNew::ListingTypes());
    menu.MakeQuickSelectRequest(Mode::SELL);
    EXPECT_TRUE(log.Named(GlobalEvent::BLACKSMITH_QUICKSELECT_REQUEST).empty());
    menu.MakeQuickSelectRequest(Mode::CRAFT);
    menu.MakeQuickSelectRequest(Mode::BUY);
    EXPECT_EQ(log.Named(GlobalEvent::BLACKSMITH_QUICKSELECT_REQUEST),
              std::vector<std::string>{"BLACKSMITH_QUICKSELECT_REQUEST CRAFT"});
    Seconds(0.1f);
    EXPECT_TRUE(uiSystem->GetActiveMenu<UIMenuItemsNew>());
    Seconds(0.3f);
    EXPECT_FALSE(uiSystem->GetActiveMenu<UIMenuItemsNew>());
}

// The tabs stand out from the screen's left edge; a tab's "NEW" badge, in any language, lies on the part
// that shows and keeps three quarters of its size.
TEST_F(ItemBrowserTest, ANewBadgeStaysOnTheShownPartOfItsTab) {
    if (!std::filesystem::exists("assets/fonts/latin.json")) GTEST_SKIP() << "no baked fonts beside the test";
    services.fonts.mainFont = Font::LoadWithOutline("assets/fonts", "latin");
    file->AddClassData("janitor");  // whose mop is a recipe the file has not seen
    for (Language language : {Language::EN, Language::RU, Language::DE, Language::FR, Language::ES, Language::PT}) {
        locale.SetLanguage(language);
        UIMenuItemsNew& menu = uiSystem->RequestMenu<UIMenuItemsNew>();
        menu.SetOperationMode(Mode::CRAFT);
        menu.SetRecipeList(CraftingRecipe::GetCraftableRecipesForFile(*file));
        // Shown first, the armour tab leaves the mop unseen on the weapons' tab.
        menu.SetAllowedItemTypes({ItemType::ARMOR, ItemType::WEAPON, ItemType::ACCESSORY});
        Steps(2);
        const auto& badges = menu.itemTypePanel().newIndicators();
        ASSERT_FALSE(badges.empty()) << "nothing new to craft";
        for (const UINewIndicator* badge : badges) {
            UIText& word = badge->txtNew();
            const GameObject& tab = *badge->gameObject.Parent();
            const float tabX = tab.transform.LocalPosition().x;
            const float tabEnd = tabX + tab.GetComponent<RectTransform>()->Size().x / 2;
            const float centre = tabX + badge->gameObject.transform.LocalPosition().x;
            const float half = word.Layout().contentSize.x / 2;
            EXPECT_GE(centre - half, -0.01f) << EnumName(language) << ": " << word.GetText() << " leaves the screen";
            EXPECT_LE(centre + half, tabEnd + 0.01f)
                << EnumName(language) << ": " << word.GetText() << " passes the tab";
            EXPECT_GE(word.Layout().fontSize, 0.75f * word.AutoSizeMax()) << EnumName(language);
        }
        uiSystem->DestroyAllMenus();
        Steps(1);
    }
    locale.SetLanguage(Language::EN);
}

TEST_F(ItemBrowserTest, TabsStandCentredAndTheHighlightedOneStandsOut) {
    struct Case {
        std::vector<ItemType> types;
        std::vector<float> ys;
    };
    const Case cases[] = {
        {.types = UIMenuItemsNew::EquipmentTypes(), .ys = {46, -1, -48}},
        {.types = UIMenuItemsNew::ListingTypes(), .ys = {115, 68, 21, -26, -73, -120}},
    };
    for (const Case& c : cases) {
        UIMenuItemsNew& menu = Open(Mode::SELL, file->items, c.types);
        const auto& tabs = menu.itemTypePanel().buttonImages();
        ASSERT_EQ(tabs.size(), c.ys.size());
        for (std::size_t i = 0; i < tabs.size(); ++i) EXPECT_FLOAT_EQ(tabs[i]->transform.LocalPosition().y, c.ys[i]);
        EXPECT_FLOAT_EQ(tabs[0]->transform.LocalPosition().x, UIPanelItemType::HIGHLIGHTED_TAB_X);
        EXPECT_FLOAT_EQ(tabs[1]->transform.LocalPosition().x, UIPanelItemType::TAB_X);
        menu.Withdraw();
        Steps(1);
    }
}

// A type's icon is centred past its tab's pointed end: on every tab, chosen or not, each of its drawn
// pixels stands inside the navy field of a round badge centred on it, clear of the rings; the badge keeps
// within the tab's height and, slid out with the chosen tab, clear of the list beside the strip; and a
// press on the badge past the tab's end picks the tab.
TEST_F(ItemBrowserTest, EveryTabIconStandsClearOfItsBadgesRingsAndTheBadgeIsPartOfTheTab) {
    UIMenuItemsNew& menu = Open(Mode::SELL, file->items, UIMenuItemsNew::ListingTypes());
    UIPanelItemType& strip = menu.itemTypePanel();
    const GameObject* frame = menu.scroller().gameObject.Find("Backing");
    ASSERT_NE(frame, nullptr);
    const WorldRect list = WorldBox(*frame);
    Canvas* canvas = menu.gameObject.GetComponentInParent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    for (ItemType chosen : UIMenuItemsNew::ListingTypes()) {
        strip.SetHighlightedType(chosen);
        Steps(1);
        for (std::size_t i = 0; i < strip.buttonImages().size(); ++i) {
            const UIImage& tab = *strip.buttonImages()[i];
            const UIImage& icon = *strip.buttonIcons()[i];
            SCOPED_TRACE(tab.gameObject.Name());
            const GameObject* badge = tab.gameObject.FindDescendant("Badge Rim");
            const GameObject* field = tab.gameObject.FindDescendant("Badge Field");
            ASSERT_TRUE(badge && field);
            const WorldRect round = WorldBox(*badge);
            const WorldRect whole = WorldBox(icon.gameObject);
            EXPECT_FLOAT_EQ(round.minX + round.maxX, whole.minX + whole.maxX) << "the badge is off the icon's middle";
            EXPECT_FLOAT_EQ(round.minY + round.maxY, whole.minY + whole.maxY) << "the badge is off the icon's middle";
            const WorldRect side = DrawnBox(tab);
            EXPECT_TRUE(round.minY >= side.minY && round.maxY <= side.maxY) << "the badge is taller than its tab";
            EXPECT_LE(round.maxX, list.minX + 0.001f) << "the badge reaches into the list";

            // A pixel belongs to the field when its middle lies within (across - 1) / 2 of the field's middle.
            const WorldRect ground = WorldBox(*field);
            const float perPixel = (whole.maxX - whole.minX) / static_cast<float>(icon.GetSprite()->width);
            const glm::vec2 middle((ground.minX + ground.maxX) / 2, (ground.minY + ground.maxY) / 2);
            const float reach = (ground.maxX - ground.minX - perPixel) / 2;
            const Sprite& sprite = *icon.GetSprite();
            ASSERT_TRUE(sprite.page);
            const Image& page = sprite.page->Pixels();
            ASSERT_FALSE(page.Empty());
            int outside = 0;
            for (int y = 0; y < sprite.rect.height; ++y) {
                for (int x = 0; x < sprite.rect.width; ++x) {
                    const std::size_t at =
                        (static_cast<std::size_t>(sprite.rect.y + y) * static_cast<std::size_t>(page.width) +
                         static_cast<std::size_t>(sprite.rect.x + x)) *
                        4;
                    if (page.rgba[at + 3] == 0) continue;
                    const glm::vec2 pixel(whole.minX + (static_cast<float>(sprite.offsetX + x) + 0.5f) * perPixel,
                                          whole.maxY - (static_cast<float>(sprite.offsetY + y) + 0.5f) * perPixel);
                    if (glm::length(pixel - middle) > reach + 0.01f) ++outside;
                }
            }
            EXPECT_EQ(outside, 0) << "pixels of the icon lie on the badge's rings";

            // Past the tab's drawn end, on the badge's middle row.
            const glm::vec2 pastEnd(side.maxX + (round.maxX - side.maxX) / 2, (round.minY + round.maxY) / 2);
            ASSERT_GT(round.maxX, side.maxX + 2 * perPixel) << "the badge does not pass the tab's end";
            std::vector<CanvasHit> hits;
            canvas->Pick(pastEnd, hits);
            ASSERT_FALSE(hits.empty()) << "nothing there takes a press";
            const auto top = std::max_element(hits.begin(), hits.end(), [](const CanvasHit& inA, const CanvasHit& inB) {
                return inA.drawIndex < inB.drawIndex;
            });
            EXPECT_EQ(EventSystem::HandlerOf<IPointerClickHandler>(&top->graphic->gameObject), &tab.gameObject)
                << "a press on the badge misses its tab";
        }
    }
}

// A tutorial arrow or a dialogue of the story closes an open tooltip: the arrow's control (the quest log,
// while a quest reward's tooltip is open) must be reachable while the pointer is held to it.
TEST_F(ItemBrowserTest, TheStoryTakingTheScreenClosesTheTooltip) {
    for (GlobalEventName event : {GlobalEvent::TUTORIAL_ARROW_REQUESTED, GlobalEvent::NPC_DIALOGUE_REQUESTED}) {
        UIMenuLootTooltip& tooltip = uiSystem->RequestMenu<UIMenuLootTooltip>();
        tooltip.SetTooltipTarget(Loot(LootType::CURRENCY, "GOLD", BigInteger(5)));
        Steps(2);
        bus.BroadcastEvent(event);
        Steps(2);
        EXPECT_FALSE(uiSystem->GetActiveMenu<UIMenuLootTooltip>()) << event.text();
    }
}

TEST_F(ItemBrowserTest, TheTooltipShowsPlatedNumbersRecipesAndAmounts) {
    UIMenuLootTooltip& gold = uiSystem->RequestMenu<UIMenuLootTooltip>();
    gold.SetTooltipTarget(Loot(LootType::CURRENCY, "GOLD", BigInteger(1234567)));
    EXPECT_EQ(gold.panelTooltip()->txtName().GetText(), "1,234,567 " + locale.Get("GOLD"));
    EXPECT_EQ(gold.panelTooltip()->txtNumOwned().GetText(), "");
    gold.Withdraw();

    UIMenuLootTooltip& recipe = uiSystem->RequestMenu<UIMenuLootTooltip>();
    recipe.SetTooltipTarget(Loot(LootType::CRAFTING_RECIPE, "13", BigInteger(1)));
    EXPECT_EQ(recipe.panelTooltip()->txtNumOwned().GetText(), locale.Get("RECIPE"));
    EXPECT_TRUE(recipe.btnItemRequirements().sceneObject);
    // The card stays solid, so the rows under it never read through; the screen behind it is dimmed.
    EXPECT_FLOAT_EQ(recipe.panelTooltip()->imgBacking().GetColor().a, 1.f);
    ASSERT_TRUE(recipe.backing);
    EXPECT_FLOAT_EQ(recipe.backing->GetColor().a, 0.85f);
    EXPECT_FLOAT_EQ(uiSystem->UIBridgeBackingAlpha(), 0.85f);  // and so from the step before the card shows
    recipe.ClickBtnItemRequirements();
    EXPECT_TRUE(uiSystem->GetActiveMenu<UIMenuRecipeBreakdown>());

    for (int i = 0; i < 7; ++i) file->GetNextEnchantedItemId();
    std::shared_ptr<Item> plated = Plated("12_10", Rarity::COMMON);
    ASSERT_EQ(plated->id(), "12_e_9_7");
    UIMenuItemsNew& menu = Open(Mode::PLATE, file->items, UIMenuItemsNew::EquipmentTypes());
    menu.slctPlatingFilter()->NextLabel();
    EXPECT_EQ(menu.itemOperationsPanel().panelItem().txtNumOwned().GetText(), "#7");
}

TEST_F(ItemBrowserTest, TheBreakdownListsItemRowsAndReddensShortfalls) {
    LootBundle ingredients;
    ingredients.AddGold(500);
    ingredients.AddLoot(LootType::ITEM, "8", 5);
    ingredients.AddLoot(LootType::ITEM, "116", 2);
    ingredients.AddLoot(LootType::ITEM, "9", 1);
    file->AddItem("8", 2);
    file->AddItem("116", 5);
    UIMenuRecipeBreakdown& menu = uiSystem->RequestMenu<UIMenuRecipeBreakdown>();
    menu.SetRequirementsBundle(ingredients);
    ASSERT_EQ(menu.lootIcons().size(), 3u);
    const float ys[] = {83, 28, -27};
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(menu.lootIcons()[i]->transform.LocalPosition().y, ys[i]);
    EXPECT_NE(menu.detailLines()[0]->GetText().find("<color=red>"), std::string::npos);
    EXPECT_EQ(menu.detailLines()[1]->GetText().find("<color=red>"), std::string::npos);
    EXPECT_TRUE(menu.detailLines()[2]->GetText().ends_with("."));
}

TEST_F(ItemBrowserTest, ClosingThePlatingChooserPricesWithTheChosenPlating) {
    file->AddItem("12_10", 1);
    UIMenuItemsNew& menu = Open(Mode::PLATE, file->items, UIMenuItemsNew::EquipmentTypes());
    UIPanelItemOperations& panel = menu.itemOperationsPanel();
    ASSERT_EQ(panel.platingType(), "9");
    UIMenuChoosePlating& chooser = uiSystem->RequestMenu<UIMenuChoosePlating>();
    EXPECT_EQ(chooser.platingButtons().size(), PlatingData::platingData().size() - 1);
    chooser.SetTargetPlating("30");
    chooser.Withdraw();
    EXPECT_EQ(log.Named(GlobalEvent::CHANGED_PLATING_TYPE), std::vector<std::string>{"CHANGED_PLATING_TYPE 30"});
    EXPECT_EQ(panel.platingType(), "30");
    EXPECT_EQ(panel.purchaseRequirements(), PlatingData::GetPlatingRequirement("30", Rarity::COMMON));
    EXPECT_EQ(panel.txtCurPlatingType().GetText(), locale.Get("PLATING_TYPE", {Item::GetItem("30").name()}));
}

// A plating shows its result, unless shift is held: then the plated piece simply takes the item's place.
TEST_F(ItemBrowserTest, PlatingShowsItsResultUnlessShiftIsHeld) {
    for (const bool shift : {false, true}) {
        SCOPED_TRACE(shift ? "shift held" : "no key held");
        Input keys;
        services.input = &keys;
        if (shift) {
            keys.Push(InputEvent::KeyDown(Key::RIGHT_SHIFT));
            keys.BeginStep();
        }
        file->AddItem("12_10", 1);
        file->AddLootBundle(PlatingData::GetPlatingRequirement("9", Item::GetItem("12_10").rarity()));
        const std::int32_t before = file->GetNumPlatedItems();
        UIMenuItemsNew& menu = Open(Mode::PLATE, file->items, UIMenuItemsNew::EquipmentTypes());
        ASSERT_EQ(menu.featuredItem()->id(), "12_10");
        menu.itemOperationsPanel().btnBuy().Press();
        EXPECT_EQ(file->GetNumPlatedItems(), before + 1);
        EXPECT_EQ(uiSystem->GetActiveMenu<UIMenuAnimatePlatingResult>() != nullptr, !shift);
        uiSystem->DestroyAllMenus();
        Steps(1);
        services.input = nullptr;
    }
}

}  // namespace

}  // namespace brim::test
