#pragma once
// UIMenuCustomizeStructures: the carpenter's restyling of the buildings themselves. The town stays in
// view behind a dark veil; the building in focus is lifted above the veil, the street scrolls to it, and
// each look picked is put on it at once. A look for sale has to be bought before the player may turn to
// another building or leave; the look is stored on the building when he does.
//
// Opened by type, no setter; it needs the town of the town module, whose street and input it takes over
// while open and gives back when it closes.

#include <string>
#include <vector>

#include "model/loot/LootBundle.h"
#include "ui/builder/TextButton.h"
#include "ui/system/UIManager.h"

namespace brim {

class Town;
class TownStructureSprite;
class UIButtonBuy;
class UISelectionBox;
class SpriteRenderer;

class UIMenuCustomizeStructures : public UIManager {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuCustomizeStructures";

    void FocusStruct(int inIndex);
    void FocusTheme(const std::string& inTheme);
    void ClickBtnDefault();
    void OnStructurePicked();
    void SaveCurThemeToFile();
    void Withdraw() override;
    void Cleanup() override;

    const std::vector<TownStructureSprite*>& builtStructures() const { return structures; }
    TownStructureSprite* curStructure() const { return focused; }
    const std::vector<std::string>& availableThemes() const { return themes; }
    const std::string& curTheme() const { return theme; }
    bool curThemeIsLocked() const { return locked; }
    UISelectionBox& slctStructure() const { return *structurePicker; }
    UISelectionBox& slctTheme() const { return *themePicker; }
    UIButtonBuy& btnBuy() const { return *buy; }
    UIButtonBuy& btnBuy2() const { return *buy2; }
    UIText& txtCantCustomizeWarning() const { return *warning; }

protected:
    void Awake() override;

private:
    struct Lifted {
        SpriteRenderer* renderer;
        int layer;
        int order;
    };
    void Lower();
    void OnPurchaseChoiceValidated(UIButtonBuy& inButton);

    Town* town = nullptr;
    std::vector<TownStructureSprite*> structures;
    int structIndex = -1;
    TownStructureSprite* focused = nullptr;
    std::vector<Lifted> lifted;
    std::vector<std::string> themes;
    std::string theme;
    bool locked = false;
    std::string linkedPurchase;
    UISelectionBox* structurePicker = nullptr;
    UISelectionBox* themePicker = nullptr;
    TextButton btnDefault;
    UIButtonBuy* buy = nullptr;
    UIButtonBuy* buy2 = nullptr;
    LootBundle capsMaxOutRequirement;
    UIText* warning = nullptr;
    bool listening = false;
};

}  // namespace brim
