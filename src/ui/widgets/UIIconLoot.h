#pragma once
// UIIconLoot: the square icon of one loot entry in the menus: an item, a recipe or an amount of a
// currency, on a rarity backing in a rarity frame, with a level badge and an optional quantity (on a slot,
// set on a small dark chip in the lower right corner, over the frame's rim). Icons are
// pooled scene objects (30 for the whole run); a holder borrows one, sets it up and gives it back before
// the holder goes.

#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <utility>

#include "base/Signal.h"
#include "core/pools/ObjectPool.h"
#include "engine/scene/Color.h"
#include "model/loot/Loot.h"
#include "ui/pools/PooledComponent.h"

namespace brim {

class Button;
class Item;
class UIImage;
class UIItemSprite;
class UIText;

class UIIconLoot : public PooledComponent {
public:
    static constexpr int defaultPanelId = 7;
    static constexpr std::size_t POOL_SIZE = 30;
    // The loot tooltip is a menu of a higher tier; it sets how a tapped icon opens it.
    static inline std::function<void(const Loot&)> openTooltip;
    // Set by the pool: a holder that goes without giving the icon back takes it down with it, and the
    // pool must then let it go (and make another in its place).
    std::function<void()> leavePool;

    void SetLoot(const Loot& inLoot);
    void SetItem(const Item& inItem);
    void UnsetLoot();
    void ShowTotalQuantity();
    void HideQuantity();
    void AlignQuantityCenter();
    void SetQuantityColor(Color inColor);
    void HideBackingPanel();
    void UseQuestBacking();
    void EnableInteraction();
    void DisableInteraction();
    void EnableTooltip();
    void Hide();
    void Show();

    const std::optional<Loot>& targetLoot() const { return loot; }
    const Item* targetItem() const { return item; }
    Button* btnMain() const { return button; }
    UIImage& imgBacking() const { return *backing; }
    UIImage& imgLootSymbol() const { return *symbol; }
    UIImage& imgFrame() const { return *frame; }
    UIImage& imgLevel() const { return *levelBadge; }
    UIText& txtQuantity() const { return *quantity; }
    UIImage& imgQuantityChip() const { return *quantityChip; }
    UIItemSprite* itemSprite() const { return picture; }

protected:
    void Awake() override;
    void OnHandedOut() override;
    void OnReturned() override;
    void OnDestroy() override;

private:
    void RemovePicture();
    void FitQuantityChip();
    std::pair<glm::vec2, glm::vec2> DrawnBacking() const;

    std::optional<Loot> loot;
    const Item* item = nullptr;
    Button* button = nullptr;
    UIImage* backing = nullptr;
    UIImage* symbol = nullptr;
    UIImage* levelBadge = nullptr;
    UIImage* frame = nullptr;
    UIItemSprite* picture = nullptr;
    UIText* quantity = nullptr;
    UIImage* quantityChip = nullptr;
    UIImage* quantityChipField = nullptr;
    ConnectionSet clicks;
};

// The 30 icons, made on objects that survive scene loads; the pool does not grow.
std::unique_ptr<ObjectPool<UIIconLoot>> CreateLootIconPool(World& inWorld);

// Gives an icon back: the holders' one way to return what they borrowed.
void RecycleLootIcon(UIIconLoot& inIcon);

}  // namespace brim
