#pragma once
// SpriteAnimator: the game's one flip-book. It sits on an object beside a world sprite renderer or a canvas
// image and shows one frame after another from a list of sprites it looks up by name once, when the
// animation is made: "<name>_1" .. "<name>_N" of one atlas. Props, portals, chests, pets, HUD buttons and
// every animated sprite effect use it.
//
// A step happens at most once a frame, when the time at the current position is strictly more than the
// frame delay (at 60 steps a second a delay of 0.1 holds each position for seven frames). The play order
// is a list of 1-based frame numbers, 1..N unless changed before the first step. One-shot animations
// (NONE, YOYO_ONCE) end by themselves, keep their last shown frame and raise EAnimationComplete once; a
// handler may clean the animator up or start another animation from inside it.

#include <memory>
#include <string>
#include <vector>

#include "base/Signal.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "presentation/anim/AnimationLoop.h"

namespace brim {

class SpriteRenderer;
class UIImage;
struct Sprite;

class SpriteAnimator : public Component {
public:
    SpriteAnimator();

    SpriteRenderer* spriteRenderer = nullptr;
    UIImage* image = nullptr;  // only when there is no sprite renderer
    bool isAnimated = false;
    bool isPaused = false;
    int frameIndex = 0;  // 0-based position in the play order
    float frameDelay = 0.f;
    float loopDelay = 0.f;     // extra hold where a loop wraps
    float curLoopDelay = 0.f;  // hold still to run
    float frameTimer = 0.f;
    std::vector<std::shared_ptr<const Sprite>> animationFrames;  // slot i holds frame number i + 1
    std::vector<int> animationSequence;                          // 1-based frame numbers
    AnimationLoop loopType = AnimationLoop::NONE;                // never YOYO_ONCE
    bool yoyoOnce = false;
    int firstIndex = 0;
    int lastIndex = 0;
    bool playingForward = false;
    Signal<> EAnimationComplete;

    int CurrentFrame() const { return frameIndex + 1; }

    // Builds and starts an animation of inFrames sprites inSpriteName_1.. of bundle inBundleName. With
    // setName the object is renamed "anim_" + inSpriteName.
    void CreateAnimation(const std::string& inSpriteName, const std::string& inBundleName, int inFrames, float inDelay,
                         AnimationLoop inLoopType, bool setName = true);
    // Only before the first step; entries are frame numbers from 1.
    void ChangeAnimationFrameSequence(const std::vector<int>& frameSequence);
    void SetLoopDelay(float inDelay) { loopDelay = inDelay; }
    // Seconds per frame: larger is slower.
    void ChangeAnimationSpeed(float inSpeed) { frameDelay = inSpeed; }
    // Replaces frame slot inIndex (0-based), shown at once when it is the current position.
    void ChangeFrameSprite(int inIndex, std::shared_ptr<const Sprite> inNewSprite);
    // Only before the first step; NONE, FORWARD, BACKWARD or YOYO.
    void ChangeAnimationType(AnimationLoop inType);
    void SetAlpha(float inAlpha);
    void SetColor(Color inColor);
    // Frame delay times the length of the play order; loop holds are not counted.
    float GetAnimationDuration() const;
    void Pause() { isPaused = true; }
    // Resumes a paused animation; one that has ended stays ended.
    void Play() { isPaused = false; }
    void Hide();
    void Show();
    // A canvas image mirrors back and forth; a sprite renderer is set flipped and stays so.
    void FlipX();
    void FlipY();
    // 1-based; the sprite on screen changes at the next step.
    void JumpToFrame(int inFrame);
    void JumpToEnd();
    void JumpToRandomFrame();
    // Back to the empty state; owners call it when they are cleaned up or return to a pool.
    void Cleanup();

    // One frame's stepping, as Update does it: for owners that drive the animator themselves.
    void Step(float inDeltaTime);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void ShowSlot(int inSlot);
};

}  // namespace brim
