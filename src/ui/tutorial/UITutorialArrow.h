#pragma once
// UITutorialArrow: the pointer the story director puts over the screen to show where to tap: a bouncing
// arrow turned towards the target, or a tapping hand. It is an overlay that never counts as a menu and
// never takes the back key; it holds no game state, and the director moves, shows, hides and ends it.

#include <memory>
#include <vector>

#include "engine/tween/Tweens.h"
#include "ui/system/UIManager.h"

namespace brim {

class RectTransform;
class Sprite;

enum class DiscreteInput { UP = 0, DOWN = 1, LEFT = 2, RIGHT = 3 };

class UITutorialArrow : public UIManager {
public:
    static constexpr const char* MENU_TYPE_NAME = "UITutorialArrow";
    static constexpr int FRAMES = 7;
    static constexpr float BOUNCE_SECONDS = 0.75f;
    static constexpr float ARROW_FRAME_SECONDS = BOUNCE_SECONDS / FRAMES * 0.5f;
    static constexpr float HAND_FRAME_SECONDS = 0.125f;

    // Builds the overlay on a new object, at the world origin and order 450.
    static UITutorialArrow& Create(World& inWorld);

    void ResetAnchors();
    void SendTo(float inX, float inY);
    void SetAnchorWithOffset(const RectTransform& inRt, glm::vec2 inOffset);
    void PointTo(DiscreteInput inDirection);
    void ShowArrow();
    void ShowHand();
    void Activate();
    void Deactivate();
    void Cleanup() override;

    int ArrowFrame() const { return arrowIndex + 1 > FRAMES ? FRAMES : arrowIndex + 1; }
    int HandFrame() const { return handIndex + 1; }
    GameObject& ArrowContainer() const { return *arrowContainer; }
    GameObject& HandContainer() const { return *handContainer; }
    UIImage& ImgArrow() const { return *imgArrow; }
    UIImage& ImgHand() const { return *imgHand; }

protected:
    void Awake() override;
    void Update() override;

private:
    void ResetFrames();

    GameObject* arrowContainer = nullptr;
    GameObject* handContainer = nullptr;
    UIImage* imgArrow = nullptr;
    UIImage* imgHand = nullptr;
    std::vector<std::shared_ptr<const Sprite>> arrowFrames, handFrames;
    int arrowIndex = 0, handIndex = 0;
    float arrowTimer = 0, handTimer = 0;
    float arrowRestY = 0;
    SequenceRef bounce;
};

}  // namespace brim
