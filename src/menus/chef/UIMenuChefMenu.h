#pragma once
// UIMenuChefMenu: what one hired chef will cook in battle, four places in the order he serves them. The
// player picks a place, presses "CHANGE", picks a meal from the strip of those he may cook (the light ones
// from the start, more as the chef's mastery grows) and presses "SELECT" to put it there. On closing,
// the chef class remembers the menu for the next chef hired.
//
// Opened from the chef's party panel: RequestMenu, then SetChefCharacterData.

#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/ListScroller.h"
#include "ui/builder/TextButton.h"
#include "ui/system/UIManager.h"

namespace brim {

class Button;
class CellViewMealData;
class ListScrollerManager;
class MealData;
class PlayerCharacterData;
class UIImage;
class UISpriteAnimator;
class UIText;

class UIMenuChefMenu : public UIManager, public IListDataSource {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuChefMenu";
    static constexpr float SLOTS_Y = 65;
    static constexpr float CHOICES_HIDDEN_Y = 450;
    static constexpr float STRIP_SECONDS = 0.2f;
    static constexpr float CELL_SIZE = 85;
    // The shelf under the four places: from below their frames to above their arrow, and wider than
    // the row by a frame's width each side.
    static constexpr int SHELF_PANEL = 8;
    static constexpr float SHELF_Y = 65;
    static constexpr glm::vec2 SHELF_SIZE = {564, 102};
    // The board under the meal's name, its line and the chef's rule, the shelf's kind: from under the
    // shelf to above the currency strip in the corner, and from left of the words to right of the
    // widest line they may wrap to. The buttons beside it carry frames of their own.
    static constexpr glm::vec2 TEXT_BOARD_CENTRE = {-59, -64.5f};
    static constexpr glm::vec2 TEXT_BOARD_SIZE = {410, 151};

    // Binds once; a second call does nothing. A character of another class is a programming error.
    void SetChefCharacterData(std::shared_ptr<PlayerCharacterData> inChef);

    void ClickMealButtonIndex(int inIndex);
    void ShowMealData(const MealData& inMeal);
    void UpdateMealSprites();
    void ClickBtnChangeAndSelectMeal();
    void ClickBtnIngredients();
    void OnCellSelected(CellViewMealData& inCell);

    int GetNumberOfCells(ListScroller& inScroller) override;
    float GetCellViewSize(ListScroller& inScroller, int inDataIndex) override;
    CellView& GetCellView(ListScroller& inScroller, int inDataIndex, int inCellIndex) override;

    const PlayerCharacterData* chefData() const { return chef.get(); }
    const std::vector<std::string>& allowedMeals() const { return allowed; }
    const std::vector<Button*>& mealButtons() const { return slotButtons; }
    const std::vector<UIImage*>& mealImages() const { return slotImages; }
    UIImage& imgShelf() const { return *shelf; }
    UIImage& imgTextBoard() const { return *textBoard; }
    UIText& txtChefInfo() const { return *chefInfo; }
    ListScrollerManager& strip() const { return *list; }
    int curMealIndex() const { return curIndex; }
    const MealData* curMealData() const { return curMeal; }
    const MealData* potentialMealData() const { return potentialMeal; }
    const std::string& menuMode() const { return mode; }
    UIText& txtMealName() const { return *mealName; }
    UIText& txtMealDesc() const { return *mealDesc; }
    const TextButton& btnChangeAndSelectMeal() const { return changeAndSelect; }
    const TextButton& btnIngredients() const { return ingredients; }
    GameObject& objMealChoices() const { return *choices; }
    ListScroller& scroller() const;
    UISpriteAnimator& animHighlightArrow() const { return *arrow; }
    bool transitionTweenIsActive() const { return transitioning; }
    bool scrollerIsFullyVisible() const { return fullyShown; }

    void Cleanup() override;

protected:
    void Awake() override;
    void Update() override;

private:
    void SetMenuButtonsInteractable(bool inOn);
    void SetSlotButtonsInteractable(bool inOn);
    void OnMealChoicesFullyShown();
    void OnMealChoicesFullyHidden();

    std::shared_ptr<PlayerCharacterData> chef;
    std::vector<std::string> allowed;
    std::vector<Button*> slotButtons;
    std::vector<UIImage*> slotImages;
    UIImage* shelf = nullptr;
    UIImage* textBoard = nullptr;
    UIText* chefInfo = nullptr;
    int curIndex = 0;
    const MealData* curMeal = nullptr;
    const MealData* potentialMeal = nullptr;
    UIText* mealName = nullptr;
    UIText* mealDesc = nullptr;
    UISpriteAnimator* arrow = nullptr;
    TextButton changeAndSelect;
    TextButton ingredients;
    std::string mode = "CHANGE";
    GameObject* choices = nullptr;
    ListScrollerManager* list = nullptr;
    float maxScrollX = 0;
    bool transitioning = false;
    bool fullyShown = false;
};

}  // namespace brim
