#pragma once
// UIItemSprite: the picture of one item on the interface, drawn in its plating's colours when it is
// plated. The loot icon uses it for items and recipes; equipment slots and the plating screens on their own.

#include <functional>
#include <memory>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/tween/Tweens.h"

namespace brim {

class Item;
class Material;
class UIImage;

class UIItemSprite : public Component {
public:
    // The materials of the plated look and of the white flash; set where the materials are loaded.
    static inline std::function<std::shared_ptr<const Material>(std::string_view)> findMaterial;

    void SetItem(const Item& inItem);
    // Gives any picture of inItem the item's look: its plating's material and colour when plated, else the
    // plain material in white. List rows that draw an item's sprite themselves dress it with this, so a
    // plated item shows its plating wherever its picture appears.
    static void DressPicture(UIImage& ioPicture, const Item& inItem);
    void ShowCursorDown();
    void ShowCursorUp();
    void Flash(float inSeconds);
    void Show();
    void Hide();

    const Item* targetItem() const { return item; }
    // The picture. It is made on first need, so that a sprite added under a holder not yet shown (whose
    // creation step waits until it is) takes an item and its settings all the same.
    UIImage& imgMain();

protected:
    void Awake() override { imgMain(); }

private:
    const Item* item = nullptr;
    UIImage* image = nullptr;
    TweenRef flash;
};

}  // namespace brim
