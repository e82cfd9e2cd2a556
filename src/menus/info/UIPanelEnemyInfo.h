#pragma once
// UIPanelEnemyInfo: the right page of the bestiary. The enemy stands in a window cut into the page, in
// front of a faded picture of its home; below are its base hp and attack, what it drops (each drop a loot
// icon that opens its tooltip) and how many the file has defeated, and captured with the huntress. An
// enemy the file has never defeated shows nothing but the window and a line saying so.

#include <glm/vec2.hpp>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "model/items/AdventureArea.h"

namespace brim {

class EnemyCharacterData;
class UIIconLoot;
class UIImage;
class UIText;

struct Sprite;

class UIPanelEnemyInfo : public Component {
public:
    // Where an enemy's picture stands in the window at its own size, from the window's centre in the
    // page's pixels: for one too large for the window, so that its head is in view; (0, 0) for the rest.
    static glm::vec2 PortraitOffset(std::string_view inEnemyId);

    // How an enemy's picture stands in the window: its centre, its size, and the scale and the number of
    // screen pixels (at inCanvasScale screen pixels to the page's pixel) each of its pixels covers. It is
    // drawn at its own size, rounded to whole screen pixels, its frame centred on its offset; where that
    // would cut its drawn pixels at the window's edge it moves just enough to lie inside. A creature too
    // large for the window keeps its size too, on its offset, which puts its head in view: shrunk, its
    // pixels would be finer than the page's. Every pixel covers the same whole number of screen pixels
    // and the picture's corner falls on a whole screen pixel.
    struct PortraitPlacement {
        glm::vec2 position{0};
        glm::vec2 size{0};
        float scale = 1;
        int pixels = 1;
    };
    static PortraitPlacement PlacePortrait(const Sprite& inSprite, glm::vec2 inWindow, glm::vec2 inOversizeOffset,
                                           float inCanvasScale);

    void SetArea(AdventureArea inArea);
    void SetEnemy(const EnemyCharacterData& inEnemy);
    void ClearDropIcons();
    void Cleanup();

    const EnemyCharacterData* targetEnemy() const { return enemy; }
    UIImage& imgPortraitWindow() const { return *window; }
    UIImage& imgAreaBackground() const { return *backdrop; }
    UIImage& imgEnemySprite() const { return *portrait; }
    UIText& txtHp() const { return *hp; }
    UIText& txtAtk() const { return *atk; }
    UIText& txtDrops() const { return *drops; }
    UIText& txtDefeated() const { return *defeated; }
    const std::vector<UIIconLoot*>& dropIcons() const { return icons; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    const EnemyCharacterData* enemy = nullptr;
    UIImage* window = nullptr;
    UIImage* backdrop = nullptr;
    UIImage* portrait = nullptr;
    UIText* hp = nullptr;
    UIText* atk = nullptr;
    UIText* drops = nullptr;
    UIText* defeated = nullptr;
    std::vector<UIIconLoot*> icons;
};

}  // namespace brim
