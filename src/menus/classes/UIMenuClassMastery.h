#pragma once
// UIMenuClassMastery: a class's fifty mastery levels and what each grants, the levels reached lit, a
// tap on a row explaining its reward and the experience it takes. It only reads: mastery is earned on
// trips.
//
// Opened from the class book's mastery button: RequestMenu, then SetTargetClass.

#include <optional>
#include <vector>

#include "core/context/GameContext.h"
#include "engine/canvas/ListScroller.h"
#include "progression/mastery/MasteryReward.h"
#include "ui/system/UIManager.h"

namespace brim {

class CellViewMasteryLevel;
class ClassData;
class ListScrollerManager;
class UIImage;
class UIText;

class UIMenuClassMastery : public UIManager, public IListDataSource {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuClassMastery";
    static constexpr float ROW_HEIGHT = GameContext::GENERIC_LISTBOX_HEIGHT;
    static constexpr float MILESTONE_ROW_HEIGHT = 58.5f;

    void SetTargetClass(const ClassData& inClass);
    void OnCellSelected(CellViewMasteryLevel& inCell);

    int GetNumberOfCells(ListScroller& inScroller) override;
    float GetCellViewSize(ListScroller& inScroller, int inDataIndex) override;
    CellView& GetCellView(ListScroller& inScroller, int inDataIndex, int inCellIndex) override;

    const ClassData* targetClass() const { return target; }
    ListScroller& scroller() const;
    UIText& txtClassName() const { return *className; }
    UIText& txtMasteryInfo() const { return *masteryInfo; }
    UIImage& imgClassPortrait() const { return *portrait; }

    void Cleanup() override;

protected:
    void Awake() override;

private:
    const ClassData* target = nullptr;
    std::vector<std::optional<MasteryReward>> rewards;
    ListScrollerManager* list = nullptr;
    UIImage* portrait = nullptr;
    UIText* className = nullptr;
    UIText* masteryInfo = nullptr;
};

}  // namespace brim
