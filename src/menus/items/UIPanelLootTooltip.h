#pragma once
// UIPanelLootTooltip: the card that describes one item or one loot line: its icon, name, rarity and
// type, the three basic stats, the further stats and description, and how many the player owns. The
// item operations panel holds two; the loot tooltip menu shows one. Its owner calls Cleanup before it
// goes, which gives the icon back to its pool.

#include <memory>
#include <optional>

#include "engine/scene/Component.h"
#include "model/loot/Loot.h"

namespace brim {

class Item;
class UIIconLoot;
class UIImage;
class UIPanelBasicStats;
class UIText;

class UIPanelLootTooltip : public Component {
public:
    // The item is shared so that its picture outlives a sale of its last copy.
    void SetItem(std::shared_ptr<const Item> inItem);
    void SetLoot(const Loot& inLoot);
    void UpdateNumOwned(bool inIncludeAllLevels);
    void Cleanup();

    const Item* featuredItem() const { return item.get(); }
    UIImage& imgBacking() const { return *backing; }
    UIIconLoot& iconLoot() const { return *icon; }
    UIText& txtName() const { return *name; }
    UIText& txtCategory() const { return *category; }
    UIPanelBasicStats& panelBasicStats() const { return *basicStats; }
    UIText& txtStatsAndInfo() const { return *statsAndInfo; }
    UIText& txtNumOwned() const { return *numOwned; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<const Item> item;
    UIImage* backing = nullptr;
    UIIconLoot* icon = nullptr;
    UIText* name = nullptr;
    UIText* category = nullptr;
    UIPanelBasicStats* basicStats = nullptr;
    UIText* statsAndInfo = nullptr;
    UIText* numOwned = nullptr;
};

}  // namespace brim
