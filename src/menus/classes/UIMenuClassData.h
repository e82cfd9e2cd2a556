#pragma once
// UIMenuClassData: the class book. The left page lists every class the file has unlocked, in the order
// they joined; the right page shows the chosen one: its portrait (a tap opens its mastery rewards), its
// mastery level and bar, the button to its wardrobe, the script it fights with when left to itself and
// whether it may turn up in the tavern.
//
// The script and tavern choices live in the page's widgets and reach the class record only when the
// player turns to another class or closes the book, so that stepping through the scripts with the arrows
// changes nothing until he means it. Opened with RequestMenu alone: it reads the file in play.

#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/ListScroller.h"
#include "ui/system/UIManager.h"

namespace brim {

class CellViewGeneric;
class ClassData;
class CursorDownUpListener;
class ListScrollerManager;
class PlayerCharacterData;
class SaveFile;
class UICheckbox;
class UISelectionBox;
class UISpriteAnimator;

class UIMenuClassData : public UIManager, public IListDataSource {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuClassData";
    static constexpr float CELL_HEIGHT = 30;
    static constexpr float PROGRESS_BAR_WIDTH = 151;
    static constexpr float PROGRESS_BAR_HEIGHT = 16;
    static constexpr const char* DEFAULT_SCRIPT = "DEFAULT";

    void SetFeaturedClassData(std::shared_ptr<ClassData> inClass);
    void SaveCurrentClassPreference();
    bool SelectedNectarScriptIsDefault() const;

    void ClickBtnMastery();
    void ClickBtnCustomize();
    void OnBtnMasteryDown();
    void OnBtnMasteryUp();
    void OnCellSelected(CellViewGeneric& inCell);

    int GetNumberOfCells(ListScroller& inScroller) override;
    float GetCellViewSize(ListScroller& inScroller, int inDataIndex) override;
    CellView& GetCellView(ListScroller& inScroller, int inDataIndex, int inCellIndex) override;
    void Cleanup() override;

    const std::vector<std::shared_ptr<ClassData>>& classes() const { return classList; }
    const ClassData* featuredClass() const { return featured.get(); }
    ListScrollerManager& scroller() const { return *list; }
    GameObject& classDetails() const { return *details; }
    UISpriteAnimator& animClassPortrait() const { return *portrait; }
    UIText& txtClassLevel() const { return *level; }
    UIImage& imgMasteryProgressBarTop() const { return *progressFill; }
    UISelectionBox* slctScript() const { return scriptBox; }
    UICheckbox* chkCanSpawn() const { return canSpawn; }

protected:
    void Awake() override;

private:
    void BuildDetails();

    std::vector<std::shared_ptr<ClassData>> classList;
    std::shared_ptr<ClassData> featured;
    std::shared_ptr<PlayerCharacterData> featuredCharacter;
    ListScrollerManager* list = nullptr;
    GameObject* details = nullptr;
    UISpriteAnimator* portrait = nullptr;
    CursorDownUpListener* btnMasteryCursorListener = nullptr;
    UIText* level = nullptr;
    UIImage* progressFill = nullptr;
    UISelectionBox* scriptBox = nullptr;
    UICheckbox* canSpawn = nullptr;
};

}  // namespace brim
