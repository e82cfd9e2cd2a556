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

class UIPanelEnemyInfo : public Component {
public:
    // Where each enemy's picture stands in the window, so that its head is in view; (0, 0) for the rest.
    static glm::vec2 PortraitOffset(std::string_view inEnemyId);

    void SetArea(AdventureArea inArea);
    void SetEnemy(const EnemyCharacterData& inEnemy);
    void ClearDropIcons();
    void Cleanup();

    const EnemyCharacterData* targetEnemy() const { return enemy; }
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
