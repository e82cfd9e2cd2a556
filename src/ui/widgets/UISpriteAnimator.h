#pragma once
// UISpriteAnimator: plays a frame animation on the image of its object. The frames of an animation are
// the atlas sprites "<name>_1" .. "<name>_<count>"; each shows for the frame delay, and the run repeats
// forwards (1 2 3 1 2 3), back and forth (1 2 3 2 1 2 3) or stops on its last frame. A loop delay holds
// the last frame before the next run.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace brim {

class Sprite;
class UIImage;

enum class AnimLoop { FORWARD, YOYO, ONCE };

class UISpriteAnimator : public Component {
public:
    void CreateAnimation(const std::string& inAtlas, const std::string& inName, int inFrames, float inFrameDelay,
                         AnimLoop inLoop = AnimLoop::FORWARD);
    void SetLoopDelay(float inSeconds) { loopDelay = inSeconds; }
    void Pause() { paused = true; }
    void Play() { paused = false; }
    bool IsPaused() const { return paused; }
    // Back to the first frame.
    void Rewind();
    // Straight to the last frame, as a run that has played out.
    void ShowLastFrame();
    void Cleanup();

    int CurrentFrame() const { return index + 1; }
    const std::string& AnimationName() const { return name; }
    UIImage* Image() const;

protected:
    void Update() override;

private:
    void ShowFrame();

    std::string name;
    std::vector<std::shared_ptr<const Sprite>> frames;
    float frameDelay = 0.1f;
    float loopDelay = 0;
    AnimLoop loop = AnimLoop::FORWARD;
    int index = 0;
    int step = 1;
    float timer = 0;
    bool paused = false;
};

}  // namespace brim
