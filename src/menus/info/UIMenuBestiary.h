#pragma once
// UIMenuBestiary: the book of enemies. Its first spread lists the adventure areas, the castle's and then
// the primal dungeon's; an area turns to a spread with its enemies down the left page and the chosen one
// on the right (UIPanelEnemyInfo). Enemies the file has never defeated are question marks. The page
// corner on the left turns back to the areas.
//
// Opened by type from the info book, no setter; it only reads the file in play.

#include <string>
#include <vector>

#include "engine/canvas/ListScroller.h"
#include "model/items/AdventureArea.h"
#include "ui/system/UIManager.h"

namespace brim {

class Button;
class CellViewGeneric;
class EnemyCharacterData;
class ListScrollerManager;
class UIPanelEnemyInfo;
class UISpriteAnimator;

class UIMenuBestiary : public UIManager, public IListDataSource {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuBestiary";
    static constexpr float CELL_HEIGHT = 35;

    void ShowAreaSelect();
    void ShowEnemiesForArea(AdventureArea inArea);
    void SetFeaturedEnemy(const EnemyCharacterData& inEnemy);
    void ClickBtnBack();
    void OnCellSelected(CellViewGeneric& inCell);
    void Cleanup() override;

    int GetNumberOfCells(ListScroller& inScroller) override;
    float GetCellViewSize(ListScroller& inScroller, int inDataIndex) override;
    CellView& GetCellView(ListScroller& inScroller, int inDataIndex, int inCellIndex) override;

    const std::string& currentlyShowing() const { return showing; }
    AdventureArea curArea() const { return area; }
    const std::vector<const EnemyCharacterData*>& enemies() const { return listed; }
    UIPanelEnemyInfo& enemyPanel() const { return *panel; }
    const std::vector<AdventureArea>& areas() const { return areaOrder; }

protected:
    void Awake() override;

private:
    std::string showing;
    AdventureArea area = AdventureArea::NONE;
    std::vector<const EnemyCharacterData*> listed;
    std::vector<AdventureArea> areaOrder;
    GameObject* areaSpread = nullptr;
    GameObject* enemySpread = nullptr;
    ListScrollerManager* list = nullptr;
    UIPanelEnemyInfo* panel = nullptr;
    UISpriteAnimator* pageTurn = nullptr;
    Button* back = nullptr;
};

}  // namespace brim
