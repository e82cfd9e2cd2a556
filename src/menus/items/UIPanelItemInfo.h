#pragma once
// UIPanelItemInfo: the right-hand page of the item compendium, one item of the catalogue as the player
// knows it. An item never seen stays a row of question marks; a seen one shows its picture, name,
// rarity and type, its hp, attack and mp, its other stats and description, arrows through its levels,
// and, for a resource the chef may cook with, whether he may. That tick goes straight to the file and is
// announced, so that the page's owner can follow it.

#include <vector>

#include "base/Signal.h"
#include "core/context/GameContext.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "ui/util/SceneColor.h"

namespace brim {

class Button;
class Item;
class UICheckbox;
class UIIconLoot;
class UIText;

class UIPanelItemInfo : public Component {
public:
    // The page's ink; the Chinese and Korean faces are drawn light and read better in white.
    static constexpr Color PAPER_INK = ToColor(GameContext::COLOR_PAPER_INK);

    Signal<> EChefIngredientUpdated;

    void SetItem(const Item* inItem);
    void ClickBtnItemLevelDown() { AugmentItemLevelIndex(-1); }
    void ClickBtnItemLevelUp() { AugmentItemLevelIndex(1); }
    void AugmentItemLevelIndex(int inStep);
    void ShowLevelButtons();
    void HideLevelButtons();
    void OnChkUseAsIngredientChanged();
    void Cleanup();

    const Item* targetItem() const { return target; }
    const std::vector<const Item*>& itemLevelVariants() const { return variants; }
    UIIconLoot* iconLoot() const { return icon; }
    UIText& txtName() const { return *name; }
    UIText& txtRarity() const { return *rarity; }
    UIText& txtHp() const { return *hp; }
    UIText& txtAtk() const { return *atk; }
    UIText& txtMp() const { return *mp; }
    UIText& txtStatsAndInfo() const { return *statsAndInfo; }
    Button& btnItemLevelDown() const { return *levelDown; }
    Button& btnItemLevelUp() const { return *levelUp; }
    UICheckbox& chkUseAsIngredient() const { return *ingredient; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool CanBeChefIngredient(const Item& inItem) const;

    const Item* target = nullptr;
    std::vector<const Item*> variants;
    UIIconLoot* icon = nullptr;
    UIText* name = nullptr;
    UIText* rarity = nullptr;
    UIText* hp = nullptr;
    UIText* atk = nullptr;
    UIText* mp = nullptr;
    UIText* statsAndInfo = nullptr;
    Button* levelDown = nullptr;
    Button* levelUp = nullptr;
    UICheckbox* ingredient = nullptr;
    ConnectionSet connections;
};

}  // namespace brim
