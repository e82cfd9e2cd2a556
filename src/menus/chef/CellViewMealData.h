#pragma once
// CellViewMealData: one meal in the chef's strip of choices: the meal's picture on a small panel, with an
// arrow above it while it is the one highlighted. The strip hands cells out again as it scrolls, so
// SetMealData may drop the listeners of the meal shown before.

#include <string>

#include "base/Signal.h"
#include "engine/canvas/CellView.h"

namespace brim {

class Button;
class MealData;
class UIImage;
class UISpriteAnimator;

class CellViewMealData : public CellView {
public:
    static constexpr const char* TEMPLATE_NAME = "cell_view_meal_data";
    static constexpr float CELL_SIZE = 85;
    static const CellTemplate& Template();
    // The picture of a meal on the chef's menu: its dish, or for the empty choice a clean plate laid
    // between fork and knife, in place of the empty portrait that stands for no meal elsewhere.
    static std::string MenuPictureOf(const MealData& inMeal);
    static constexpr const char* EMPTY_PLACE_SPRITE = "chef_menu_empty_place";

    Signal<CellViewMealData&> ESelected;

    void SetMealData(const MealData& inMeal, bool inClearSubscribers);
    void HighlightWithArrow();
    void Dehighlight();
    void RefreshCellView() override { Dehighlight(); }

    const MealData* targetMealData() const { return meal; }
    bool highlighted() const;
    Button& btnMain() const { return *button; }
    UIImage& imgMeal() const { return *picture; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    const MealData* meal = nullptr;
    UIImage* backing = nullptr;
    UIImage* picture = nullptr;
    Button* button = nullptr;
    UISpriteAnimator* arrow = nullptr;
    ScopedConnection click;
};

}  // namespace brim
