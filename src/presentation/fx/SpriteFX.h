#pragma once
// SpriteFX: the screen effect that shows a sprite, either a flip-book played by its SpriteAnimator or one
// still picture, chosen by effect id through the effect table (SetType). Besides the base's motion it can
// tint itself through the colour-overlay material, fade out after a one-shot animation, leave a trail of
// copies of itself that shrink as they fade, switch to a wavy or displaced material, show a captured image
// of the screen, and fly loot to the HUD's gold bag or essence bottle, announcing the arrival on the bus.
//
// One-shot animations (NONE, YOYO_ONCE) end the effect by themselves; looping ones run until a removal
// rule of the base or the owner ends them.

#include <memory>
#include <string>
#include <vector>

#include "base/Signal.h"
#include "presentation/anim/AnimationLoop.h"
#include "presentation/fx/FXChain.h"

namespace brim {

class SpriteAnimator;
class SpriteRenderer;
class Texture;
struct Sprite;

class SpriteFX : public FXChain<SpriteFX> {
public:
    explicit SpriteFX(ScreenFXFactory* inFactory = nullptr);

    std::string id;
    SpriteRenderer* spriteRenderer = nullptr;
    SpriteAnimator* spriteAnimator = nullptr;
    std::shared_ptr<Texture> captureTex;
    float postAnimationFade = 0.f;  // 0: vanish at once when a one-shot ends
    bool hasShadowTrail = false;
    float shadowDelay = 0.f;
    float shadowTimer = 0.f;
    float shadowFadeSpeed = 0.f;
    bool isShadowCopy = false;       // dropped by a shadow trail: shrinks from its source's size as it fades
    glm::vec2 shadowCopyScale{1.f};  // a shadow copy's size when it was dropped
    bool hasTextureSineWave = false;
    bool broadcastsEnterBagEvent = false;

    SpriteFX& SetType(std::string_view inId);
    SpriteFX& SetSprite(std::shared_ptr<const Sprite> inSprite);
    SpriteFX& SetTint(Color inColor);
    void UpdateOverlayStrength(float inStrength, float inLuminanceCutoff);
    SpriteFX& SetPostAnimationFade(float inFade);
    void Hide();
    void Show();
    SpriteFX& FlipX();
    SpriteFX& FlipY();

    // These need an animated id.
    void RandomizeAnimationStartFrame();
    void ChangeAnimationType(AnimationLoop inType);
    void ChangeAnimationFrameSequence(const std::vector<int>& frameSequence);
    void ChangeAnimationSpeed(float inSpeed);
    void ChangeAnimationFrameSprite(int inFrameIndex, std::shared_ptr<const Sprite> inNewSprite);
    float GetAnimationDuration() const;

    SpriteFX& AddShadowTrail(float inDelay, float inFadeAmt);
    SpriteFX& AddSinWaveToTexture(float inSpeed);
    SpriteFX& AddDisplacementTexture();
    // The effect now owns the texture and destroys it when it goes back to its pool.
    SpriteFX& SetScreenCaptureTexture(std::shared_ptr<Texture> inCaptureTex);
    SpriteFX& MoveToGoldBagAfterBounces();
    SpriteFX& CurveToEssenceBottle();
    void BroadcastEventWhenEnteringBag() { broadcastsEnterBagEvent = true; }

    // The base's setters, answering this type so chains keep their sprite operations.
    SpriteFX& SetOrderInLayer(int inOrder) override;
    int GetOrderInLayer() const override;
    SpriteFX& SetAlpha(float inAlpha) override;
    float GetAlpha() const override;
    void Remove() override;
    void InitForPool() override;
    void DeactivateForPool() override;

    // Half a second after the bounces, unless the effect was removed (and perhaps handed out again) meanwhile.
    void MoveToGoldBag();

protected:
    void Update() override;

private:
    void CreateAnimation(int inFrames, float inDelay, AnimationLoop inLoopType, std::string_view inBundleId);
    void OnAnimationComplete();
    void MoveToGoldBagActual(std::uint32_t inGeneration);
    void OnEssenceBagReached();
    SpriteAnimator& Animator() const;

    ScopedConnection animationComplete;
};

}  // namespace brim
