/*
 * Steps through a list of sprites by elapsed world time and puts the current one on the object's
 * image. CreateAnimation fills the list and restarts through Rewind; each Update then moves the
 * index by at most one frame and ShowFrame writes it out. With fewer than two frames nothing
 * advances, which keeps the index within the list.
 */
#include "ui/widgets/UISpriteAnimator.h"

#include "engine/canvas/UIImage.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"

namespace brim {

void UISpriteAnimator::CreateAnimation(const std::string& inAtlas, const std::string& inName, int inFrames,
                                       float inFrameDelay, AnimLoop inLoop) {
    name = inName;
    frames.clear();
    for (int i = 1; i <= inFrames; ++i)
        frames.push_back(GameServices::Get().uiBuilder->GetSprite(inAtlas, inName + "_" + std::to_string(i)));
    // A delay of zero or less would change the frame on every update.
    frameDelay = inFrameDelay > 0 ? inFrameDelay : 0.1f;
    loop = inLoop;
    loopDelay = 0;
    paused = false;
    Rewind();
}

void UISpriteAnimator::Rewind() {
    index = 0;
    step = 1;
    timer = 0;
    ShowFrame();
}

void UISpriteAnimator::ShowLastFrame() {
    if (frames.empty()) return;
    index = static_cast<int>(frames.size()) - 1;
    timer = 0;
    ShowFrame();
}

void UISpriteAnimator::Cleanup() {
    frames.clear();
    paused = true;
}

UIImage* UISpriteAnimator::Image() const { return gameObject.GetComponent<UIImage>(); }

void UISpriteAnimator::ShowFrame() {
    if (frames.empty()) return;
    if (UIImage* image = Image()) {
        image->SetSprite(frames[static_cast<std::size_t>(index)]);
        image->SetNativeSize();
    }
}

void UISpriteAnimator::Update() {
    if (paused || frames.size() < 2) return;
    timer += GetWorld().Time().deltaTime;
    const int last = static_cast<int>(frames.size()) - 1;
    // The last frame of a run is held for the loop delay as well.
    const float hold =
        (index == last || (loop == AnimLoop::YOYO && index == 0 && step < 0)) ? frameDelay + loopDelay : frameDelay;
    if (timer < hold) return;
    // The surplus time counts towards the next frame, so the run does not drift.
    timer -= hold;
    switch (loop) {
        case AnimLoop::FORWARD:
            index = index == last ? 0 : index + 1;
            break;
        case AnimLoop::ONCE:
            if (index < last) ++index;
            break;
        case AnimLoop::YOYO:
            // The step turns before the move, so neither end shows twice: three frames give index
            // 0 1 2 1 0 1.
            if (index + step > last || index + step < 0) step = -step;
            index += step;
            break;
    }
    ShowFrame();
}

}  // namespace brim
