#include <gtest/gtest.h>

#include <filesystem>

#include "engine/canvas/Button.h"
#include "engine/canvas/ListScroller.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "menus/chef/CellViewMealData.h"
#include "menus/chef/UIMenuChefMenu.h"
#include "menus/items/UIMenuItemCompendium.h"
#include "menus/items/UIPanelItemType.h"
#include "menus/party/PartyMenusFixture.h"
#include "model/characters/ClassData.h"
#include "model/items/Item.h"
#include "model/meals/MealData.h"
#include "ui/GamePools.h"
#include "ui/WorldBox.h"
#include "ui/lists/ListScrollerManager.h"

namespace brim::test {
namespace {

class ChefMenuTest : public PartyMenusFixture {
protected:
    UIMenuChefMenu& Open(const std::shared_ptr<PlayerCharacterData>& inChef) {
        auto& menu = uiSystem->RequestMenu<UIMenuChefMenu>();
        menu.SetChefCharacterData(inChef);
        Steps(2);
        return menu;
    }
    // The strip's cell showing a meal, once the strip is in view.
    CellViewMealData& CellFor(UIMenuChefMenu& inMenu, std::string_view inMeal) {
        for (CellView* cell : inMenu.scroller().ActiveCellViews()) {
            auto& meal = static_cast<CellViewMealData&>(*cell);
            if (meal.targetMealData()->id() == inMeal) return meal;
        }
        throw std::runtime_error("no cell for " + std::string(inMeal));
    }
    GamePools pools;
    void OpenStripOn(UIMenuChefMenu& inMenu, int inSlot) {
        Click(*inMenu.mealButtons()[static_cast<std::size_t>(inSlot)]);
        Click(*inMenu.btnChangeAndSelectMeal().button);
        Seconds(0.3f);
    }
};

TEST_F(ChefMenuTest, ANewChefCooksTheDefaultMenuFromTheLightMeals) {
    auto chef = Member("chef");
    chef->chefMenuChoices().clear();  // a chef from a file older than menus
    auto& menu = Open(chef);
    EXPECT_EQ(menu.allowedMeals(), (std::vector<std::string>{"MEAL_0", "MEAL_1", "MEAL_2"}));
    EXPECT_EQ(chef->chefMenuChoices(), MealData::GenerateDefaultChefMenu());
    ASSERT_EQ(menu.mealButtons().size(), 4u);
    EXPECT_EQ(menu.txtMealName().GetText(), MealData::GetMeal("MEAL_1").name());

    auto gappy = Member("chef");
    gappy->chefMenuChoices() = {"MEAL_2", "", "MEAL_1", "MEAL_1"};
    auto& second = Open(gappy);
    EXPECT_EQ(gappy->chefMenuChoices()[1], "MEAL_0");
    second.ClickMealButtonIndex(1);
    EXPECT_EQ(second.curMealData()->id(), "MEAL_0");

    EXPECT_THROW(uiSystem->RequestMenu<UIMenuChefMenu>().SetChefCharacterData(Member("janitor")),
                 std::invalid_argument);
}

// The menu's own pieces: an empty place is laid with a clean plate (not the empty portrait that stands for
// no meal elsewhere), the four places and their arrow stand on a shelf that the strip covers when it
// rises, and each caption keeps clear of its button's frame.
TEST_F(ChefMenuTest, EmptyPlacesAreLaidAndThePlacesStandOnTheirShelf) {
    auto& menu = Open(Member("chef"));  // the default menu: two meals, then two empty places
    for (std::size_t i = 0; i < 4; ++i) {
        const UIImage& picture = *menu.mealImages()[i];
        ASSERT_NE(picture.GetSprite(), nullptr);
        EXPECT_EQ(picture.GetSprite()->name == CellViewMealData::EMPTY_PLACE_SPRITE, i >= 2) << "place " << i;
    }
    EXPECT_EQ(CellViewMealData::MenuPictureOf(MealData::GetMeal("MEAL_3")), MealData::GetMeal("MEAL_3").GetSprite());

    const WorldRect shelf = WorldBox(menu.imgShelf().gameObject);
    for (const Button* place : menu.mealButtons()) EXPECT_TRUE(Holds(shelf, WorldBox(place->gameObject)));
    const GameObject* arrow = menu.gameObject.Find("Highlight Arrow");
    ASSERT_NE(arrow, nullptr);
    // In the menu's own pixels: the arrow's 16 stand on the shelf.
    EXPECT_LE(arrow->transform.LocalPosition().y + 8.f, UIMenuChefMenu::SHELF_Y + UIMenuChefMenu::SHELF_SIZE.y / 2);
    for (const TextButton* each : {&menu.btnChangeAndSelectMeal(), &menu.btnIngredients()}) {
        const float half = each->sceneObject->GetComponent<RectTransform>()->SizeDelta().x / 2;
        const RectTransform& caption = each->text->Rect();
        EXPECT_GE(caption.transform.LocalPosition().x, -half + TextButtonOptions::CLEAR_OF_RIM);
        EXPECT_LE(caption.transform.LocalPosition().x + caption.SizeDelta().x, half - TextButtonOptions::CLEAR_OF_RIM);
    }

    OpenStripOn(menu, 2);
    const WorldRect strip = WorldBox(menu.strip().imgBacking->gameObject);
    EXPECT_TRUE(Holds(strip, shelf)) << "the shelf shows round the risen strip";
    EXPECT_EQ(CellFor(menu, "MEAL_0").imgMeal().GetSprite()->name, CellViewMealData::EMPTY_PLACE_SPRITE);
}

// The meal's name, its line and the chef's rule read on a board of their own in every language and for
// every meal, never on what the shade lets through; the board stands between the shelf and
// the close button and keeps clear of the buttons beside it.
TEST_F(ChefMenuTest, TheWordsStandOnABoardOfTheirOwnInEveryLanguage) {
    if (!std::filesystem::exists("assets/fonts/latin.json")) GTEST_SKIP() << "no baked fonts beside the test";
    const auto chef = Member("chef");
    for (Language language : EnumValues<Language>()) {
        SpeakLanguage(language);
        auto& menu = Open(chef);
        const WorldRect board = WorldBox(menu.imgTextBoard().gameObject);
        for (int each = 0; each < 12; ++each) {
            const std::string meal = "MEAL_" + std::to_string(each);
            menu.ShowMealData(MealData::GetMeal(meal));
            Steps(1);
            for (UIText* words : {&menu.txtMealName(), &menu.txtMealDesc(), &menu.txtChefInfo()})
                EXPECT_TRUE(Holds(board, InkBox(*words)))
                    << EnumName(language) << " " << meal << ": " << words->GetText();
        }
        EXPECT_FALSE(Overlap(board, WorldBox(menu.imgShelf().gameObject)));
        for (const TextButton* button : {&menu.btnChangeAndSelectMeal(), &menu.btnIngredients()})
            EXPECT_FALSE(Overlap(board, WorldBox(*button->sceneObject)));
        ASSERT_NE(menu.btnClose, nullptr);
        EXPECT_FALSE(Overlap(board, WorldBox(menu.btnClose->gameObject)));
        uiSystem->DestroyAllMenus();
        Steps(1);
    }
    locale.SetLanguage(Language::EN);
}

// The ingredients button opens the pantry: the compendium on the resources alone, without its tabs.
TEST_F(ChefMenuTest, IngredientsOpensTheCompendiumOnTheResourcesAlone) {
    pools.poolUILootIcons = CreateLootIconPool(world);
    services.pools = &pools;
    auto& menu = Open(Member("chef"));
    Click(*menu.btnIngredients().button);
    Steps(2);
    auto* compendium = uiSystem->GetActiveMenu<UIMenuItemCompendium>();
    ASSERT_NE(compendium, nullptr);
    EXPECT_FALSE(compendium->itemTypePanel().gameObject.ActiveSelf());
    ASSERT_FALSE(compendium->shownItemList().empty());
    for (const Item* item : compendium->shownItemList()) EXPECT_EQ(item->itemType(), ItemType::RESOURCE);
    uiSystem->DestroyAllMenus();
    Steps(1);
}

TEST_F(ChefMenuTest, MasteryAddsTheMealsItHasEarned) {
    auto chef = Member("chef");
    ClassData& record = *file->GetClassData("chef");
    record.IncreaseMasteryXp(1e15);
    record.CalculateMasteryLevelAndStatBoost();
    ASSERT_GE(record.masteryLevel(), 9);
    auto& menu = Open(chef);
    const std::vector<std::string> first = {"MEAL_0", "MEAL_1", "MEAL_2", "MEAL_3", "MEAL_4"};
    ASSERT_GE(menu.allowedMeals().size(), first.size());
    EXPECT_TRUE(std::equal(first.begin(), first.end(), menu.allowedMeals().begin()));
}

// Select writes the highlighted meal into the chosen place alone; changing that place again starts from
// the meal just put there, so selecting straight away keeps it.
TEST_F(ChefMenuTest, SelectPutsTheMealInItsPlaceAndChangingAgainStartsFromIt) {
    auto chef = Member("chef");
    chef->chefMenuChoices() = {"MEAL_1", "MEAL_2", "MEAL_0", "MEAL_0"};
    auto& menu = Open(chef);
    OpenStripOn(menu, 2);
    EXPECT_EQ(menu.menuMode(), "SELECT");
    ASSERT_TRUE(menu.scrollerIsFullyVisible());
    EXPECT_FALSE(menu.mealButtons()[0]->Interactable());
    EXPECT_TRUE(CellFor(menu, "MEAL_0").highlighted());

    Click(CellFor(menu, "MEAL_2").btnMain());
    EXPECT_EQ(menu.txtMealName().GetText(), MealData::GetMeal("MEAL_2").name());
    EXPECT_FALSE(CellFor(menu, "MEAL_0").highlighted());
    Click(*menu.btnChangeAndSelectMeal().button);
    EXPECT_EQ(chef->chefMenuChoices(), (std::vector<std::string>{"MEAL_1", "MEAL_2", "MEAL_2", "MEAL_0"}));
    EXPECT_EQ(menu.mealImages()[2]->GetSprite(), menu.mealImages()[1]->GetSprite());  // at once
    EXPECT_EQ(menu.curMealData()->id(), "MEAL_2");

    // A touch on a cell while the strip slides away changes nothing.
    Click(CellFor(menu, "MEAL_1").btnMain());
    Seconds(0.3f);
    EXPECT_EQ(menu.menuMode(), "CHANGE");
    EXPECT_FALSE(menu.objMealChoices().ActiveSelf());
    EXPECT_TRUE(menu.mealButtons()[0]->Interactable());

    Click(*menu.btnChangeAndSelectMeal().button);
    Seconds(0.3f);
    EXPECT_TRUE(CellFor(menu, "MEAL_2").highlighted());
    Click(*menu.btnChangeAndSelectMeal().button);
    Seconds(0.3f);
    EXPECT_EQ(chef->chefMenuChoices()[2], "MEAL_2");
}

TEST_F(ChefMenuTest, ClosingTeachesTheChefClassTheMenuButNotAHalfMadeChoice) {
    auto chef = Member("chef");
    chef->chefMenuChoices() = {"MEAL_1", "MEAL_2", "MEAL_0", "MEAL_0"};
    auto& menu = Open(chef);
    OpenStripOn(menu, 0);
    Click(CellFor(menu, "MEAL_2").btnMain());
    Click(*menu.btnChangeAndSelectMeal().button);
    Seconds(0.3f);
    OpenStripOn(menu, 3);
    Click(CellFor(menu, "MEAL_1").btnMain());  // highlighted, never selected
    menu.Withdraw();
    Seconds(1);
    const std::vector<std::string> kept = {"MEAL_2", "MEAL_2", "MEAL_0", "MEAL_0"};
    EXPECT_EQ(chef->chefMenuChoices(), kept);
    ASSERT_NE(file->GetClassData("chef")->chefMenuChoices(), nullptr);
    EXPECT_EQ(*file->GetClassData("chef")->chefMenuChoices(), kept);
}

}  // namespace
}  // namespace brim::test
