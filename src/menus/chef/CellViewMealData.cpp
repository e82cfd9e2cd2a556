/*
 * Builds one clickable picture cell and binds a meal to it. Awake creates the parts and has to run
 * before SetMealData, which fills them in; a click then passes the cell itself out through
 * ESelected. The click does not move the arrow: that is left to the listener. The arrow's active
 * state is the sole record of highlighting, so there is no separate flag to keep in step.
 */
#include "menus/chef/CellViewMealData.h"

#include "core/ids/MealId.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/SizedCellTemplate.h"
#include "engine/canvas/UIImage.h"
#include "engine/scene/GameObject.h"
#include "model/meals/MealData.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/widgets/UISpriteAnimator.h"

namespace brim {

const CellTemplate& CellViewMealData::Template() {
    static const CellTemplate cellTemplate = SizedCellTemplate<CellViewMealData>(TEMPLATE_NAME, glm::vec2(CELL_SIZE));
    return cellTemplate;
}

void CellViewMealData::Awake() {
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    SizeCellIfUnsized(gameObject, {CELL_SIZE, CELL_SIZE});
    backing = &builder.AddPanelTo(gameObject, 9, 0, 0, 78, 78);
    backing->gameObject.SetName("Backing");
    picture = &builder.AddImageTo(gameObject, builder.InvisibleSprite(), 0, 0, false);
    picture->gameObject.SetName("meal sprite");
    button = &builder.AddButtonComponentTo(gameObject, true);
    click = button->onClick.Connect([this] { ESelected(*this); });
    arrow = &builder.AddSelectionArrowTo(gameObject, 0, 35, true);
}

void CellViewMealData::OnDestroy() {
    if (arrow) arrow->Cleanup();
    click.Disconnect();
    meal = nullptr;
    ESelected.DisconnectAll();
}

std::string CellViewMealData::MenuPictureOf(const MealData& inMeal) {
    return inMeal.id() == MealId::MEAL_0 ? EMPTY_PLACE_SPRITE : inMeal.GetSprite();
}

// Keeps only the meal's address, so the meal must outlive its stay in the cell. A caller that
// passes true for inClearSubscribers has to connect its own listener after this call, not before.
void CellViewMealData::SetMealData(const MealData& inMeal, bool inClearSubscribers) {
    if (inClearSubscribers) ESelected.DisconnectAll();
    meal = &inMeal;
    picture->SetSprite(GameServices::Get().uiBuilder->GetUISprite(MenuPictureOf(inMeal)));
    picture->SetNativeSize();
}

void CellViewMealData::HighlightWithArrow() { arrow->gameObject.SetActive(true); }

void CellViewMealData::Dehighlight() { arrow->gameObject.SetActive(false); }

bool CellViewMealData::highlighted() const { return arrow->gameObject.ActiveSelf(); }

}  // namespace brim
