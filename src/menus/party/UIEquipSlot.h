#pragma once
// UIEquipSlot: one equipment slot of a party member's panel. Empty, it shows a faint picture of what the
// slot takes; filled, the item itself (a weapon turned as it would hang on a wall, armour nudged to sit
// in the square). The panel binds the slot's button to its own handler; the slot only draws.

#include <memory>

#include "base/Signal.h"
#include "engine/scene/Component.h"

namespace brim {

class Button;
class CursorDownUpListener;
class EquipmentSlot;
class Item;
class PlayerCharacterData;
class UIImage;
class UIItemSprite;

class UIEquipSlot : public Component {
public:
    static constexpr float slotTypeAlpha = 0.2f;

    // Once only: a second call raises std::logic_error.
    void SetCharacterAndSlot(std::shared_ptr<PlayerCharacterData> inCharacter, EquipmentSlot& inSlot);
    void UpdateGraphic();
    void Cleanup();

    const EquipmentSlot* targetSlot() const { return slot; }
    const PlayerCharacterData* targetCharacter() const { return character.get(); }
    const Item* targetItem() const { return item.get(); }
    Button& btnMain() const { return *button; }
    UIImage& imgSlotType() const { return *slotType; }
    UIItemSprite& itemSprite() const { return *sprite; }

protected:
    void Awake() override;

private:
    std::shared_ptr<PlayerCharacterData> character;
    EquipmentSlot* slot = nullptr;
    std::shared_ptr<Item> item;
    Button* button = nullptr;
    UIImage* mainPanel = nullptr;
    UIImage* slotType = nullptr;
    UIItemSprite* sprite = nullptr;
    CursorDownUpListener* cursorListener = nullptr;
    ConnectionSet connections;
};

}  // namespace brim
