/*
 * Runs a chef's menu as a two-state screen: the mode string says whether the next press of the
 * main button opens the strip of meals or commits a choice. Awake builds what needs no chef, then
 * SetChefCharacterData binds one and builds the places and the strip. A pick from the strip waits
 * in potentialMeal until the commit writes it to the chef's own list, which Cleanup copies to the
 * class record in the save. The flags transitioning and fullyShown keep cell clicks and pointer
 * scrolling out while the strip moves.
 */
#include "menus/chef/UIMenuChefMenu.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/context/GameContext.h"
#include "core/ids/MealId.h"
#include "core/locale/Locale.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "menus/chef/CellViewMealData.h"
#include "menus/items/UIMenuItemCompendium.h"
#include "model/characters/ClassData.h"
#include "model/characters/ClassTraits.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/meals/MealData.h"
#include "persistence/save/SaveFile.h"
#include "progression/mastery/MasteryReward.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/input/CursorController.h"
#include "ui/lists/ListScrollerManager.h"
#include "ui/system/UISystem.h"
#include "ui/widgets/UISpriteAnimator.h"

namespace brim {

namespace {

constexpr float kFirstSlotX = -225;
constexpr float kSlotStep = 150;
constexpr float kSlotSize = 75;
constexpr float kArrowAboveSlot = 32;
constexpr Color kInfoColor = Color::FromBytes(0xFF, 0xEB, 0x04);
constexpr std::string_view kEmptyMeal = MealId::MEAL_0;

UIBuilder& Builder() { return *GameServices::Get().uiBuilder; }
Locale& Texts() { return *GameServices::Get().locale; }

bool WithMouse() { return GameContext::curInteractionMode == InteractMode::MOUSE; }

// Centre of a place, counted from 0: place 0 sits at -225 and place 3 at -225 + 150 * 3 = 225, so
// a row of four is centred on the menu.
float SlotX(int inIndex) { return kFirstSlotX + kSlotStep * static_cast<float>(inIndex); }

}  // namespace

void UIMenuChefMenu::Awake() {
    UIManager::Awake();
    AddBacking(0.8f);
    AddCloseButton();
    AddTitle("CHEFS_MENU", false, -263, 127);
    // The words stand on a board, not on whatever the shade lets through from behind.
    textBoard = &Builder().AddPanelTo(gameObject, SHELF_PANEL, TEXT_BOARD_CENTRE.x, TEXT_BOARD_CENTRE.y,
                                      TEXT_BOARD_SIZE.x, TEXT_BOARD_SIZE.y);
    textBoard->gameObject.SetName("Img Text Board");
    textBoard->SetRaycastTarget(false);

    mealName = &Builder().AddTextBoxTo(
        gameObject, {.x = -250, .y = -20, .width = 380, .height = 25, .size = 25, .align = TextAlignment::Left});
    mealName->gameObject.SetName("Txt Meal Name");
    UIBuilder::AllowAutosize(*mealName);
    mealDesc = &Builder().AddTextBoxTo(
        gameObject, {.x = -250, .y = -70, .width = 380, .height = 50, .size = 20, .align = TextAlignment::Left});
    mealDesc->gameObject.SetName("Txt Meal Desc");
    mealDesc->SetWrap(true);
    UIBuilder::AllowAutosize(*mealDesc, true);

    mode = "CHANGE";
    changeAndSelect = Builder().AddTextButtonTo(
        gameObject, Texts().Get(mode),
        {.x = 206, .y = -29, .width = 110, .height = 30, .size = 25, .labelInset = TextButtonOptions::CLEAR_OF_RIM});
    changeAndSelect.sceneObject->SetName("Btn Change And Select Meal");
    connections += changeAndSelect.button->onClick.Connect([this] { ClickBtnChangeAndSelectMeal(); });

    UIText& info = Builder().AddTextBoxTo(gameObject, {.x = -250,
                                                       .y = -135,
                                                       .width = 380,
                                                       .height = 60,
                                                       .size = 20,
                                                       .align = TextAlignment::Left,
                                                       .color = kInfoColor});
    info.gameObject.SetName("Txt Chef Info");
    chefInfo = &info;
    info.SetWrap(true);
    UIBuilder::AllowAutosize(info, true);
    info.SetText(Texts().Get("CHEF_INFO"));

    ingredients = Builder().AddTextButtonTo(
        gameObject, Texts().Get("INGREDIENTS"),
        {.x = 206, .y = -103, .width = 110, .height = 30, .size = 25, .labelInset = TextButtonOptions::CLEAR_OF_RIM});
    ingredients.sceneObject->SetName("Btn Ingredients");
    connections += ingredients.button->onClick.Connect([this] { ClickBtnIngredients(); });
}

// The character is checked before anything is changed, so a rejected one leaves the menu unbound
// and a later call can still succeed. A null pointer is rejected in the same way as a class
// without the cooking trait.
void UIMenuChefMenu::SetChefCharacterData(std::shared_ptr<PlayerCharacterData> inChef) {
    if (chef) return;
    if (!inChef || !HasClassTrait(*inChef, ClassTrait::COOKS_FOR_PARTY))
        throw std::invalid_argument("cannot open the chef menu for a non-chef character");
    chef = std::move(inChef);

    // The light meals are on every chef's menu; the rest are earned with the class's mastery.
    allowed = {"MEAL_0", "MEAL_1", "MEAL_2"};
    const SaveFile* file = GameServices::CurrentFile();
    const ClassData* record = file ? file->GetClassData(chef->id()) : nullptr;
    // Without a save file, or a record for the class in it, mastery counts as 1.
    const std::int32_t mastery = record ? record->masteryLevel() : 1;
    for (const MasteryReward& reward :
         MasteryReward::GetEarnedRewardsForClass(chef->id(), mastery, MasteryRewardType::CHEF_MEAL))
        allowed.push_back(reward.id());

    // A reference, not a copy: the default menu and the filled-in ids land in the chef's own data.
    // An empty id becomes MEAL_0 because the entries are later looked up through GetMeal.
    std::vector<std::string>& menu = chef->chefMenuChoices();
    if (menu.empty()) menu = MealData::GenerateDefaultChefMenu();
    for (std::string& meal : menu)
        if (meal.empty()) meal = std::string(kEmptyMeal);

    // The places stand on a shelf of their own, the one the strip of choices covers when it rises, so
    // that nothing behind the dim shows between them.
    shelf = &Builder().AddPanelTo(gameObject, SHELF_PANEL, 0, SHELF_Y, SHELF_SIZE.x, SHELF_SIZE.y);
    shelf->gameObject.SetName("Img Shelf");
    shelf->SetRaycastTarget(false);
    for (int i = 0; i < static_cast<int>(menu.size()); ++i) {
        Button& button = Builder().AddPanelButtonTo(gameObject, 5, SlotX(i), SLOTS_Y, kSlotSize, kSlotSize);
        button.gameObject.SetName("Btn Meal " + std::to_string(i + 1));
        connections += button.onClick.Connect([this, i] { ClickMealButtonIndex(i); });
        slotButtons.push_back(&button);
        UIImage& image = Builder().AddInvisibleImageTo(gameObject, SlotX(i), SLOTS_Y, "meal" + std::to_string(i));
        image.SetRaycastTarget(false);
        slotImages.push_back(&image);
    }

    arrow = &Builder().AddAnimatedSpriteTo(gameObject, SlotX(0), SLOTS_Y + kArrowAboveSlot);
    arrow->gameObject.SetName("Highlight Arrow");
    arrow->CreateAnimation("ui", "arrow_select_3", 3, 1.f / 12.f, AnimLoop::FORWARD);
    arrow->transform.SetLocalRotation(-90);

    choices = &Builder().AddElementTo(gameObject, "meal choices", 0, CHOICES_HIDDEN_Y).gameObject;
    list = &Builder().AddListScrollRectTo(*choices, 0, 0, true);
    list->SetGenericBackingAndSize();
    list->SetScrollableAreaSize(600, static_cast<int>(CELL_SIZE));
    list->SetCellSpacing(10);
    list->rectTransformScrollbar->gameObject.SetActive(false);  // dragged, or scrolled by where the pointer rests
    list->SetDelegate(this);
    // With a mouse the list's own scrolling is off, since Update moves the strip by pointer
    // position instead.
    if (WithMouse()) list->DisableScrolling();
    choices->SetActive(false);

    UpdateMealSprites();
    // Selecting the first place fills curMeal, which the change button dereferences without a
    // check.
    ClickMealButtonIndex(0);
}

ListScroller& UIMenuChefMenu::scroller() const { return *list->listScroller; }

void UIMenuChefMenu::UpdateMealSprites() {
    const std::vector<std::string>& menu = chef->chefMenuChoices();
    for (std::size_t i = 0; i < slotImages.size() && i < menu.size(); ++i) {
        slotImages[i]->SetSprite(Builder().GetUISprite(CellViewMealData::MenuPictureOf(MealData::GetMeal(menu[i]))));
        slotImages[i]->SetNativeSize();
    }
}

void UIMenuChefMenu::ClickMealButtonIndex(int inIndex) {
    curIndex = inIndex;
    arrow->transform.SetLocalPosition(glm::vec2(SlotX(inIndex), SLOTS_Y + kArrowAboveSlot));
    curMeal = &MealData::GetMeal(chef->chefMenuChoices()[static_cast<std::size_t>(inIndex)]);
    ShowMealData(*curMeal);
}

void UIMenuChefMenu::ShowMealData(const MealData& inMeal) {
    mealName->SetText(inMeal.name());
    mealDesc->SetText(inMeal.GetDescription());
}

// Kept apart from the place buttons because the two groups come back at different times: these as
// soon as the strip stops moving, the places only once it is hidden again.
void UIMenuChefMenu::SetMenuButtonsInteractable(bool inOn) {
    changeAndSelect.button->SetInteractable(inOn);
    ingredients.button->SetInteractable(inOn);
    if (btnClose) btnClose->SetInteractable(inOn);
}

void UIMenuChefMenu::SetSlotButtonsInteractable(bool inOn) {
    for (Button* button : slotButtons) button->SetInteractable(inOn);
}

void UIMenuChefMenu::ClickBtnChangeAndSelectMeal() {
    // The button is wired in Awake, before a chef is bound; until then choices, list and curMeal
    // are still null.
    if (!chef) return;
    // Off until the tween completes, so that a second press cannot start the opposite move
    // halfway.
    SetMenuButtonsInteractable(false);
    if (mode == "CHANGE") {
        // curIndex has to stay put while the strip is open, as the commit writes to that place.
        SetSlotButtonsInteractable(false);
        transitioning = true;
        // Set before ReloadData, because GetCellView compares against it to decide which cell
        // carries the arrow. It also means that SELECT without a new pick writes the same meal
        // back.
        potentialMeal = curMeal;
        choices->SetActive(true);
        // Opens the strip near the current meal. With 5 allowed meals, the one at position 2 gives
        // (2 + 1) / 5 = 0.6 and the last gives 1; the first, or an id that is not in the list,
        // gives 0.
        const auto found = std::find(allowed.begin(), allowed.end(), curMeal->id());
        const int position = found == allowed.end() ? 0 : static_cast<int>(found - allowed.begin());
        const float normalized =
            position == 0 ? 0.f : static_cast<float>(position + 1) / static_cast<float>(allowed.size());
        list->ReloadData(std::min(normalized, 1.f));
        if (WithMouse())
            scroller().SetNormalizedScrollPosition(std::min(scroller().NormalizedScrollPosition() + 0.01f, 1.f));
        maxScrollX = scroller().ScrollSize();
        Tween().LocalMoveY(*choices, SLOTS_Y, STRIP_SECONDS).Ease(Ease::OUT_CUBIC).OnComplete([this] {
            OnMealChoicesFullyShown();
        });
        mode = "SELECT";
    } else {
        transitioning = true;
        // Cleared at once rather than when the tween ends, so that Update stops scrolling while
        // the strip leaves.
        fullyShown = false;
        Tween().LocalMoveY(*choices, CHOICES_HIDDEN_Y, STRIP_SECONDS).Ease(Ease::IN_CUBIC).OnComplete([this] {
            OnMealChoicesFullyHidden();
        });
        mode = "CHANGE";
        if (potentialMeal) {
            chef->chefMenuChoices()[static_cast<std::size_t>(curIndex)] = potentialMeal->id();
            // The place now holds the meal just chosen: changing it again starts from that one.
            curMeal = potentialMeal;
        }
        UpdateMealSprites();
        potentialMeal = nullptr;
    }
    changeAndSelect.text->SetText(Texts().Get(mode));
}

void UIMenuChefMenu::OnMealChoicesFullyShown() {
    transitioning = false;
    SetMenuButtonsInteractable(true);
    fullyShown = true;
}

// The strip is deactivated only here so that it stays visible throughout its move, and the places
// take clicks again just when it no longer covers them.
void UIMenuChefMenu::OnMealChoicesFullyHidden() {
    transitioning = false;
    SetMenuButtonsInteractable(true);
    choices->SetActive(false);
    SetSlotButtonsInteractable(true);
}

void UIMenuChefMenu::ClickBtnIngredients() {
    // The pantry: the compendium on the resources alone, without its tabs.
    auto& compendium = GameServices::Get().uiSystem->RequestMenu<UIMenuItemCompendium>();
    compendium.ShowItemsForType(ItemType::RESOURCE);
    compendium.RemoveItemTypePanel();
}

int UIMenuChefMenu::GetNumberOfCells(ListScroller&) { return static_cast<int>(allowed.size()); }

float UIMenuChefMenu::GetCellViewSize(ListScroller&, int) { return CELL_SIZE; }

CellView& UIMenuChefMenu::GetCellView(ListScroller& inScroller, int inDataIndex, int) {
    auto& cell = static_cast<CellViewMealData&>(inScroller.GetCellView(CellViewMealData::Template()));
    cell.gameObject.SetName("Cell " + std::to_string(inDataIndex));
    const MealData& meal = MealData::GetMeal(allowed[static_cast<std::size_t>(inDataIndex)]);
    // Passing true drops the listener left from the cell's earlier use, so that one click is
    // reported once. It has to come before the Connect below, or the new listener would go too.
    cell.SetMealData(meal, true);
    // Compared by address, which relies on GetMeal returning the same object for the same id. The
    // arrow is set either way, as a reused cell may still carry it from another meal.
    if (&meal == potentialMeal)
        cell.HighlightWithArrow();
    else
        cell.Dehighlight();
    connections += cell.ESelected.Connect([this](CellViewMealData& inCell) { OnCellSelected(inCell); });
    return cell;
}

void UIMenuChefMenu::OnCellSelected(CellViewMealData& inCell) {
    // Clicks during the move are ignored: on the way out the choice has already been committed and
    // potentialMeal reset.
    if (transitioning || !inCell.targetMealData()) return;
    // The old arrow goes first, through the cells' RefreshCellView, and then the new one is lit;
    // the other order would clear both.
    scroller().RefreshActiveCellViews();
    inCell.HighlightWithArrow();
    potentialMeal = inCell.targetMealData();
    ShowMealData(*potentialMeal);
}

void UIMenuChefMenu::Update() {
    UIManager::Update();
    if (!WithMouse() || !fullyShown || !list) return;
    CursorController* cursor = GameServices::Get().cursorController;
    if (!cursor) return;
    const glm::vec2 away = cursor->GetNormalizedDistanceFromCenterOfScreen();
    // The pointer scrolls the strip only from a band: y between 0.1 and 0.6, and x more than 0.3
    // to either side, so resting near the middle leaves it still.
    if (away.y <= 0.1f || away.y >= 0.6f || std::abs(away.x) <= 0.3f) return;
    // Multiplying by the absolute value keeps the direction while the step grows with the square:
    // 0.5 gives 7.5, -0.5 gives -7.5 and 0.9 gives 24.3 per call.
    const float next = scroller().ScrollPosition() + away.x * std::abs(away.x) * 30.f;
    scroller().SetScrollPosition(std::clamp(next, 0.f, maxScrollX));
}

void UIMenuChefMenu::Cleanup() {
    UIManager::Cleanup();
    // Has to come before chef.reset(). A meal picked in the strip but not confirmed with SELECT is
    // not in chefMenuChoices, so closing drops it.
    if (chef && !chef->chefMenuChoices().empty())
        if (SaveFile* file = GameServices::CurrentFile())
            if (ClassData* record = file->GetClassData(chef->id())) record->CopyChefMenuChoicesFromClass(*chef);
    chef.reset();
    if (arrow) arrow->Cleanup();
    if (list) list->Cleanup();
    // With list null, Update returns before it touches the scroller.
    list = nullptr;
}

}  // namespace brim
