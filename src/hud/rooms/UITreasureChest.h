#pragma once
// UITreasureChest: one chest of the treasure room (and the bonus chest of a lucky path). Closed it glints;
// unlocked it shows a padlock that drops, flashes and falls away while the chest rattles; opened it throws
// its lid back and shows what was inside, as a loot icon and a line of text, with a burst of colour.

#include <optional>

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "model/loot/Loot.h"

namespace brim {

class Button;
class SpriteAnimator;
class UIIconLoot;
class UIImage;
class UIText;

class UITreasureChest : public Component {
public:
    void Unlock();
    void Open();
    void Disable();
    void Cleanup();

    std::optional<Loot> targetLoot;
    bool isLocked() const { return locked; }
    bool isDisabled() const { return disabled; }
    Button& btnMain() const { return *button; }
    SpriteAnimator& animChest() const { return *chest; }
    UIImage* imgLock() const { return lock; }
    UIText& txtLootInfo() const { return *lootInfo; }
    UIIconLoot* lootIcon() const { return icon; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void DropLock();
    void StartRattle();

    UIImage* lock = nullptr;
    SpriteAnimator* chest = nullptr;
    bool flashLock = false;
    float flashLockTimer = 0;
    int lockFlashCount = 0;
    Color lockFade{1, 1, 1, 0.3f};
    bool shakeChest = false;
    float chestShakeTimer = 0;
    int chestShakeCount = 0;
    glm::vec2 origin{0};
    UIText* lootInfo = nullptr;
    UIIconLoot* icon = nullptr;
    Button* button = nullptr;
    bool locked = true;
    bool disabled = false;
};

}  // namespace brim
