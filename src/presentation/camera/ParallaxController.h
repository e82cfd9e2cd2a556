#pragma once
// ParallaxController: turns a horizontal strip of identical sprites (the strip's children) into an endless
// band that scrolls on its own, follows another object at a fraction of its movement, or both. The town
// builds its sky, clouds, mountains, tree lines and fog from these: three tree lines that follow the
// foreground at 0.4, 0.25 and 0.05 of its movement give the street its depth.
//
// The band covers one and a half native widths around x = 0, so the widest screen never sees its end; a
// tile that drifts past one edge is moved to the other. Positions are world units.

#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace brim {

class GameObject;
class SpriteRenderer;
struct Sprite;

class ParallaxController : public Component {
public:
    ParallaxController();

    Handle<GameObject> objectBeingFollowed;
    float objectOrigin = 0.f;
    glm::vec3 localOrigin{0.f};
    float followPercentage = 0.f;
    std::vector<SpriteRenderer*> spriteRenderers;  // left to right
    float singleSpriteWidth = 0.f;
    float horizontalDistanceToCover = 0.f;
    float camLeftBound = 0.f;
    float camRightBound = 0.f;
    float leftBound = 0.f;
    float rightBound = 0.f;
    bool infiniteScroll = false;
    float continualScrollAmt = 0.f;  // units a second; negative scrolls left

    // inSprite (may be none) replaces the first tile's sprite after its width was measured; at least
    // forcedNumChildren tiles are laid out.
    void SetupInfiniteScroll(std::shared_ptr<const Sprite> inSprite, int forcedNumChildren);
    void FollowSceneObject(GameObject& inObj, float inPercentage);
    void SetContinualScroll(float inAmt) { continualScrollAmt = inAmt; }
    void SetSortingOrder(int inOrder);
    void SetColor(Color inColor);
    void SetAlpha(float inAlpha);
    void ChangeMainSprite(std::shared_ptr<const Sprite> inSpr);
    void Hide() { SetEnabled(false); }
    void Show() { SetEnabled(true); }
    // Turns every tile's renderer on or off (the controller itself keeps running).
    void SetEnabled(bool inEnabled);
    void ResetOrigins();

protected:
    void Update() override;

private:
    void UpdateBounds();
};

}  // namespace brim
