/*
 * Plays a flip-book on whichever target the object has, a sprite renderer or a canvas image.
 * CreateAnimation fills the frame slots and the play order, and Step then moves frameIndex through
 * that order, while ShowSlot turns the frame number found there into a sprite on the target. The
 * setters and jumps change the same shared state between steps, so an animation must have been
 * created before they are of use. Cleanup empties the state but keeps the target, which lets the
 * animator be used again.
 */
#include "presentation/anim/SpriteAnimator.h"

#include <stdexcept>

#include "engine/assets/BundleManager.h"
#include "engine/canvas/UIImage.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "presentation/ViewServices.h"

namespace brim {

// The target is looked for once, here, so the renderer or image must be added to the object before
// the animator.
SpriteAnimator::SpriteAnimator() {
    spriteRenderer = gameObject.GetComponent<SpriteRenderer>();
    if (!spriteRenderer) image = gameObject.GetComponent<UIImage>();
    if (!spriteRenderer && !image)
        throw std::logic_error("Sprite Animator could not locate a renderer OR image to display sprites");
}

void SpriteAnimator::CreateAnimation(const std::string& inSpriteName, const std::string& inBundleName, int inFrames,
                                     float inDelay, AnimationLoop inLoopType, bool setName) {
    if (inFrames < 2) throw std::invalid_argument("Cannot create animation with less than two frames");
    // Look the frames up first, so that a failing lookup leaves the animator as it was.
    BundleManager& bundles = ViewServices::Bundles();
    std::vector<std::shared_ptr<const Sprite>> frames;
    std::vector<int> sequence;
    frames.reserve(static_cast<std::size_t>(inFrames));
    // Sprite names and play order both count from 1: three frames of "x" load x_1, x_2 and x_3
    // into slots 0 to 2, with the order 1, 2, 3.
    for (int i = 1; i <= inFrames; ++i) {
        frames.push_back(bundles.Get(inBundleName, inSpriteName + "_" + std::to_string(i)));
        sequence.push_back(i);
    }
    if (setName) gameObject.SetName("anim_" + inSpriteName);
    if (inLoopType == AnimationLoop::YOYO_ONCE) {
        yoyoOnce = true;
        inLoopType = AnimationLoop::YOYO;
    }
    isAnimated = true;
    frameIndex = 0;
    frameTimer = 0.f;
    frameDelay = inDelay;
    loopType = inLoopType;
    loopDelay = 0.f;
    animationFrames = std::move(frames);
    animationSequence = std::move(sequence);
    // The first frame shows at once, without waiting for a step. A BACKWARD animation starts here
    // too: with four frames its first step goes from 0 to -1 and wraps to 3.
    ShowSlot(0);
    firstIndex = 0;
    lastIndex = inFrames - 1;
    playingForward = inLoopType != AnimationLoop::BACKWARD;
    if (!spriteRenderer && image) {
        image->SetPreserveAspect(true);
        image->SetNativeSize();
    }
    isPaused = false;
}

void SpriteAnimator::ChangeAnimationFrameSequence(const std::vector<int>& frameSequence) {
    if (frameIndex != 0) throw std::logic_error("cannot change animation sequence after animation has started");
    const int count = static_cast<int>(animationFrames.size());
    // The whole list is checked before anything is stored, so a bad entry leaves the old order in
    // place. Frames may repeat: 1, 2, 2, 3 holds the second frame twice as long and makes
    // lastIndex 3.
    for (int entry : frameSequence) {
        if (entry <= 0 || entry > count)
            throw std::invalid_argument("Tried to update animation sequence with a frame that doesn't exist (" +
                                        std::to_string(entry) + ")");
    }
    animationSequence = frameSequence;
    lastIndex = static_cast<int>(animationSequence.size()) - 1;
}

void SpriteAnimator::ChangeFrameSprite(int inIndex, std::shared_ptr<const Sprite> inNewSprite) {
    if (inIndex < 0 || inIndex >= static_cast<int>(animationFrames.size()))
        throw std::out_of_range("Tried to replace a frame the animation does not have");
    animationFrames[static_cast<std::size_t>(inIndex)] = std::move(inNewSprite);
    if (inIndex == frameIndex) ShowSlot(inIndex);
}

void SpriteAnimator::ChangeAnimationType(AnimationLoop inType) {
    if (frameIndex != 0) throw std::logic_error("Cannot update animation type when not on the first frame");
    loopType = inType;
    playingForward = inType != AnimationLoop::BACKWARD;
}

void SpriteAnimator::SetAlpha(float inAlpha) {
    if (spriteRenderer) {
        spriteRenderer->SetColor(spriteRenderer->GetColor().WithAlpha(inAlpha));
    } else if (image) {
        image->SetAlpha(inAlpha);
    }
}

void SpriteAnimator::SetColor(Color inColor) {
    if (spriteRenderer) {
        spriteRenderer->SetColor(inColor);
    } else if (image) {
        image->SetColor(inColor);
    }
}

// Four positions at 0.25 seconds give 1 second; a frame repeated in the order counts each time.
float SpriteAnimator::GetAnimationDuration() const { return frameDelay * static_cast<float>(animationSequence.size()); }

void SpriteAnimator::Hide() {
    if (spriteRenderer) {
        spriteRenderer->SetEnabled(false);
    } else if (image) {
        image->SetEnabled(false);
    }
}

void SpriteAnimator::Show() {
    if (spriteRenderer) {
        spriteRenderer->SetEnabled(true);
    } else if (image) {
        image->SetEnabled(true);
    }
}

void SpriteAnimator::FlipX() {
    if (spriteRenderer) {
        spriteRenderer->SetFlipX(true);
    } else if (image) {
        glm::vec3 scale = image->transform.LocalScale();
        scale.x = -scale.x;
        image->transform.SetLocalScale(scale);
    }
}

void SpriteAnimator::FlipY() {
    if (spriteRenderer) {
        spriteRenderer->SetFlipY(true);
    } else if (image) {
        glm::vec3 scale = image->transform.LocalScale();
        scale.y = -scale.y;
        image->transform.SetLocalScale(scale);
    }
}

// Moves only the position. The next step counts on from it, so after a jump to 3 a forward step
// lands on position 4.
void SpriteAnimator::JumpToFrame(int inFrame) {
    if (inFrame < 1 || inFrame > static_cast<int>(animationSequence.size()))
        throw std::out_of_range("Requested frame is out of bounds");
    frameIndex = inFrame - 1;
}

void SpriteAnimator::JumpToEnd() {
    JumpToFrame(static_cast<int>(animationSequence.size()));
    // The order holds frame numbers and the slots count from 0, hence the - 1. A NONE animation
    // sent here still ends through its next step, which runs past lastIndex and raises the signal.
    ShowSlot(animationSequence[static_cast<std::size_t>(frameIndex)] - 1);
}

void SpriteAnimator::JumpToRandomFrame() {
    // The integer Range leaves out its upper bound, so the + 1 lets the last position be drawn
    // too.
    JumpToFrame(ViewServices::Dice().Range(1, static_cast<int>(animationSequence.size()) + 1));
}

void SpriteAnimator::Cleanup() {
    isAnimated = false;
    isPaused = false;
    playingForward = false;
    yoyoOnce = false;
    // Listeners go as well, so an owner that reuses the animator must connect again.
    EAnimationComplete.DisconnectAll();
    firstIndex = lastIndex = frameIndex = 0;
    frameDelay = loopDelay = curLoopDelay = frameTimer = 0.f;
    animationFrames.clear();
    animationSequence.clear();
    loopType = AnimationLoop::NONE;
}

void SpriteAnimator::Update() {
    if (!isAnimated || isPaused) return;
    Step(GetWorld().Time().deltaTime);
}

void SpriteAnimator::Step(float inDeltaTime) {
    // A hold uses up whole calls: the call that brings it to zero or below still returns, and the
    // frame timer starts counting on the next one.
    if (curLoopDelay > 0.f) {
        curLoopDelay -= inDeltaTime;
        return;
    }
    frameTimer += inDeltaTime;
    if (!(frameTimer > frameDelay)) return;
    // The time beyond the delay is dropped, not carried over, so a long frame moves the animation
    // one position and no more.
    frameTimer = 0.f;
    frameIndex += playingForward ? 1 : -1;
    // With three frames YOYO visits 0, 1, 2, 1, 0, 1. The loop hold begins when the way back
    // reaches 0, not when the direction turns.
    if (loopType == AnimationLoop::YOYO && frameIndex == firstIndex) curLoopDelay = loopDelay;
    if (frameIndex < firstIndex) {
        if (loopType == AnimationLoop::BACKWARD) {
            frameIndex = lastIndex;
            curLoopDelay = loopDelay;
        } else if (loopType == AnimationLoop::YOYO && yoyoOnce) {
            // The flag is cleared before the signal, so a handler that starts a new animation
            // keeps it running. The return after it is needed because a handler may also have
            // emptied the play order, which the last line of this method reads.
            isAnimated = false;
            EAnimationComplete.Emit();
            return;
        } else if (loopType == AnimationLoop::YOYO) {
            frameIndex = firstIndex + 1;
            playingForward = true;
        } else {
            frameIndex = firstIndex;  // a forward type turned backwards by hand: stay on the first frame
        }
    } else if (frameIndex > lastIndex) {
        if (loopType == AnimationLoop::FORWARD) {
            frameIndex = firstIndex;
            curLoopDelay = loopDelay;
        } else if (loopType == AnimationLoop::YOYO) {
            // Turning back goes to the position before the last, as the last one has just been
            // shown.
            playingForward = false;
            frameIndex = lastIndex - 1;
        } else if (loopType == AnimationLoop::NONE) {
            isAnimated = false;
            EAnimationComplete.Emit();
            return;
        } else {
            // Reached by a BACKWARD type that was set playing forwards by hand: it stays on the
            // last position.
            frameIndex = lastIndex;
        }
    }
    ShowSlot(animationSequence[static_cast<std::size_t>(frameIndex)] - 1);
}

void SpriteAnimator::OnDestroy() {
    spriteRenderer = nullptr;
    image = nullptr;
}

void SpriteAnimator::ShowSlot(int inSlot) {
    // A slot outside the list leaves the current sprite standing, which also covers an animator
    // without frames.
    if (inSlot < 0 || inSlot >= static_cast<int>(animationFrames.size())) return;
    const auto& sprite = animationFrames[static_cast<std::size_t>(inSlot)];
    if (spriteRenderer) {
        spriteRenderer->SetSprite(sprite);
    } else if (image) {
        image->SetSprite(sprite);
    }
}

}  // namespace brim
