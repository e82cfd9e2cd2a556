#pragma once
// UIPanelItemType: the strip of item-type tabs down the left edge of the item browser and the item
// compendium, one per type, centred on its owner. A press highlights the tab and tells the owner which
// type to list; in the browser's craft mode a tab wears a "new" badge while it holds a recipe the
// player has not looked at.

#include <vector>

#include "base/Signal.h"
#include "engine/scene/Component.h"
#include "model/items/ItemType.h"

namespace brim {

class UIImage;
class UINewIndicator;

class UIPanelItemType : public Component {
public:
    static constexpr float TAB_STEP = 47;
    // The tabs stand out from the screen's left edge far enough to hold a "NEW" badge of any language
    // (the Russian word is half as long again as the English) on their visible part.
    static constexpr float TAB_X = -25;
    // The chosen tab slides out as far as its icon's badge may go before it meets the list's frame.
    static constexpr float HIGHLIGHTED_TAB_X = -16;
    static constexpr float NEW_BADGE_X = 50;  // on the tab, its box ending where the tab ends
    // Beside a book, which wears no badges, the tabs stand back so that the chosen one, slid out, still
    // stops short of the book's cover.
    static constexpr float BOOKSIDE_TAB_X = -45;
    static constexpr float HIGHLIGHT_SLIDE = HIGHLIGHTED_TAB_X - TAB_X;
    // A type's icon is centred so far along its tab, on a round badge this many pixels across: two rings
    // of a pixel each round a navy field wide enough that no icon's drawn pixel reaches the rings (the
    // shield's and the armour's corners stand fifteen pixels from the middle), and no taller than the tab.
    static constexpr float ICON_X = 70;
    static constexpr float BADGE_ACROSS = 36;
    static constexpr float BADGE_FIELD_ACROSS = BADGE_ACROSS - 4;

    Signal<ItemType> ETypeUpdated;

    void SetAllowedTypes(std::vector<ItemType> inTypes);
    // Where the tabs stand out from the edge (TAB_X unless told); set before the tabs are built.
    void SetTabX(float inX) { tabX = inX; }
    void SetHighlightedType(ItemType inType);
    void MarkTypesAsNewIfTheyContainUnseenCraftingRecipes();
    void Cleanup();

    const std::vector<ItemType>& allowedTypes() const { return types; }
    const std::vector<UIImage*>& buttonImages() const { return tabs; }
    const std::vector<UIImage*>& buttonIcons() const { return icons; }
    const std::vector<UINewIndicator*>& newIndicators() const { return badges; }

private:
    void Press(ItemType inType);

    float tabX = TAB_X;
    std::vector<ItemType> types;
    std::vector<UIImage*> tabs;
    std::vector<UIImage*> icons;
    std::vector<UINewIndicator*> badges;
    ConnectionSet clicks;
};

}  // namespace brim
