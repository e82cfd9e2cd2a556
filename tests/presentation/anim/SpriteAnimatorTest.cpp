/*
 * Plays small animations on linked test sprites one step at a time and compares the frame numbers
 * on screen with hand-written sequences. The fixture makes an object with a renderer and an
 * animator, counts completions, and reads the shown frame back from the sprite's name. A test sets
 * up an animation with CreateAnimation, advances it step by step, then checks the frames, the
 * completion count or the animator's own state. The renderer pointer and the counter are shared by
 * the animators made in one test, so Shown follows the latest Make while completions add up.
 */
#include <gtest/gtest.h>

#include "engine/canvas/UIImage.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "presentation/ViewFixture.h"
#include "presentation/anim/SpriteAnimator.h"

namespace brim::test {
namespace {

class SpriteAnimatorTest : public ViewFixture {
protected:
    SpriteAnimatorTest() {
        auto names = Frames("spin", 4);
        for (auto& name : Frames("pair", 2)) names.push_back(name);
        Link("core", names);
    }
    // The renderer has to be there before the animator, which throws on an object with nothing to
    // draw on. A second call points the renderer member at the new object, while completions of
    // the older animators still count.
    SpriteAnimator& Make(const char* inName = "prop") {
        GameObject& object = world().Create(inName);
        renderer = &object.AddComponent<SpriteRenderer>();
        auto& animator = object.AddComponent<SpriteAnimator>();
        animator.EAnimationComplete.Connect([this] { ++completions; }).Release();
        return animator;
    }
    // The frame number on screen: the digits after the last underscore of the shown sprite's name.
    int Shown() const {
        const std::string& name = renderer->GetSprite()->name;
        // For "spin_3" the last underscore is at index 4, so the text from index 5 on gives 3.
        return std::stoi(name.substr(name.rfind('_') + 1));
    }
    // The frame on screen after each of inSteps steps.
    std::vector<int> Play(int inSteps) {
        std::vector<int> shown;
        for (int i = 0; i < inSteps; ++i) {
            // The step comes before the reading, so the frame that was up before the call is not
            // in the list.
            Step();
            shown.push_back(Shown());
        }
        return shown;
    }

    SpriteRenderer* renderer = nullptr;
    int completions = 0;
};

using Frames = std::vector<int>;

// The hold falls on the frame shown on wrapping: frame 1 for FORWARD, frame 4 for BACKWARD, and
// frame 1 at the bottom of a YOYO, whose turn at frame 4 is not held. In the FORWARD row steps
// four to six show 1, and step seven moves on to 2.
TEST_F(SpriteAnimatorTest, EachLoopTypePlaysItsOrder) {
    // A delay of 0 steps every frame; a loop delay of 1.5 frames holds the wrap point two extra frames.
    struct Case {
        AnimationLoop loop;
        Frames expected;
        int completions;
    };
    const std::vector<Case> cases = {
        {AnimationLoop::NONE, {2, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, 1},
        {AnimationLoop::FORWARD, {2, 3, 4, 1, 1, 1, 2, 3, 4, 1, 1, 1, 2, 3}, 0},
        {AnimationLoop::BACKWARD, {4, 4, 4, 3, 2, 1, 4, 4, 4, 3, 2, 1, 4, 4}, 0},
        {AnimationLoop::YOYO, {2, 3, 4, 3, 2, 1, 1, 1, 2, 3, 4, 3, 2, 1}, 0},
        {AnimationLoop::YOYO_ONCE, {2, 3, 4, 3, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.loop));
        // The counter belongs to the fixture, so it must start again for each loop type.
        completions = 0;
        SpriteAnimator& animator = Make();
        animator.CreateAnimation("spin", "core", 4, 0.f, c.loop);
        animator.SetLoopDelay(1.5f / 60.f);
        EXPECT_EQ(Shown(), 1) << "the first frame shows at once";
        EXPECT_EQ(Play(14), c.expected);
        EXPECT_EQ(completions, c.completions) << "a one-shot completes exactly once";
        EXPECT_EQ(animator.gameObject.Name(), "anim_spin");
    }
}

TEST_F(SpriteAnimatorTest, TwoFrameYoyoTurnsWithoutHoldingAndOnceEndsOnTheFirstFrame) {
    SpriteAnimator& yoyo = Make();
    yoyo.CreateAnimation("pair", "core", 2, 0.f, AnimationLoop::YOYO);
    // A second is some sixty steps, so a hold from this loop delay would show as a repeated number
    // among the six.
    yoyo.SetLoopDelay(1.f);
    EXPECT_EQ(Play(6), (Frames{2, 1, 2, 1, 2, 1})) << "the turn at the top is no backward step onto the first";

    SpriteAnimator& once = Make();
    once.CreateAnimation("pair", "core", 2, 0.f, AnimationLoop::YOYO_ONCE);
    EXPECT_EQ(Play(4), (Frames{2, 1, 1, 1}));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(once.isAnimated);
}

TEST_F(SpriteAnimatorTest, AFrameIsHeldUntilItsTimeIsStrictlyOverTheDelay) {
    SpriteAnimator& animator = Make();
    animator.CreateAnimation("spin", "core", 4, 0.1f, AnimationLoop::FORWARD);
    EXPECT_EQ(Play(7), (Frames{1, 1, 1, 1, 1, 1, 2})) << "six frames make exactly 0.1 s, which is not more";

    // Paused, the animator keeps its time and goes on exactly where it stopped.
    Play(3);
    animator.Pause();
    EXPECT_EQ(Play(20), Frames(20, 2));
    animator.Play();
    // Three steps on frame 2 were spent before the pause; three more make 0.1 s, and the fourth
    // goes over it and shows 3.
    EXPECT_EQ(Play(4), (Frames{2, 2, 2, 3}));
}

TEST_F(SpriteAnimatorTest, YoyoOnceSurvivesARecreationWithoutCleanup) {
    SpriteAnimator& animator = Make();
    animator.CreateAnimation("spin", "core", 4, 0.f, AnimationLoop::YOYO_ONCE);
    // The second call asks for a plain YOYO but inherits the once flag of the first, so it stops
    // after one trip up and down.
    animator.CreateAnimation("spin", "core", 4, 0.f, AnimationLoop::YOYO);
    Play(12);
    EXPECT_EQ(completions, 1) << "only Cleanup clears the once flag";
    animator.Cleanup();
    animator.CreateAnimation("spin", "core", 4, 0.f, AnimationLoop::YOYO);
    Play(12);
    EXPECT_TRUE(animator.isAnimated);
}

TEST_F(SpriteAnimatorTest, JumpsMoveThePlayHead) {
    SpriteAnimator& animator = Make();
    animator.CreateAnimation("spin", "core", 4, 0.f, AnimationLoop::FORWARD);
    animator.JumpToEnd();
    EXPECT_EQ(Shown(), 4) << "the end shows at once";
    animator.JumpToFrame(2);
    EXPECT_EQ(Shown(), 4) << "a jump alone changes nothing on screen";
    EXPECT_EQ(Play(1), Frames{3});
    for (int i = 0; i < 20; ++i) {
        animator.JumpToRandomFrame();
        const int drawn = animator.CurrentFrame();
        ASSERT_GE(drawn, 1);
        ASSERT_LE(drawn, 4);
        // The wrap is in the remainder: 4 gives 4 % 4 + 1 = 1, and 2 gives 3.
        EXPECT_EQ(Play(1), Frames{drawn % 4 + 1}) << "the step after a random jump shows the frame after it";
    }
}

TEST_F(SpriteAnimatorTest, SequenceAndTypeChangeOnlyOnTheFirstFrame) {
    SpriteAnimator& animator = Make();
    animator.CreateAnimation("spin", "core", 4, 0.05f, AnimationLoop::NONE);
    EXPECT_THROW(animator.ChangeAnimationFrameSequence({1, 5}), std::invalid_argument);
    EXPECT_THROW(animator.ChangeAnimationFrameSequence({0}), std::invalid_argument);
    animator.ChangeAnimationFrameSequence({4, 4, 1});
    EXPECT_EQ(animator.lastIndex, 2);
    EXPECT_FLOAT_EQ(animator.GetAnimationDuration(), 0.15f);
    animator.ChangeAnimationType(AnimationLoop::FORWARD);
    animator.ChangeAnimationSpeed(0.f);
    // The play head starts at index 0 of {4, 4, 1}, so the four steps show indices 1, 2, 0 and 1.
    EXPECT_EQ(Play(4), (Frames{4, 1, 4, 4}));
    try {
        animator.ChangeAnimationFrameSequence({1});
        ADD_FAILURE();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "cannot change animation sequence after animation has started");
    }
    EXPECT_THROW(animator.ChangeAnimationType(AnimationLoop::NONE), std::logic_error);
    EXPECT_THROW(animator.JumpToFrame(4), std::out_of_range);
    EXPECT_THROW(animator.CreateAnimation("spin", "core", 1, 0.1f, AnimationLoop::NONE), std::invalid_argument);
    EXPECT_EQ(animator.animationSequence, (std::vector<int>{4, 4, 1})) << "a failed call changes nothing";
}

TEST_F(SpriteAnimatorTest, AHandlerMayRestartTheAnimatorFromItsCompletion) {
    SpriteAnimator& animator = Make();
    animator.CreateAnimation("pair", "core", 2, 0.f, AnimationLoop::NONE);
    // Make connected the counter first, so it runs before this handler. Step one shows frame 2,
    // step two completes and restarts on spin's frame 1, and the next two steps show 2 and 3.
    auto again = animator.EAnimationComplete.Connect([&animator] {
        animator.Cleanup();
        animator.CreateAnimation("spin", "core", 4, 0.f, AnimationLoop::FORWARD);
    });
    Play(2);
    EXPECT_EQ(completions, 1) << "listeners before the restarting one were called";
    EXPECT_TRUE(animator.isAnimated);
    EXPECT_EQ(Play(2), (Frames{2, 3}));
}

TEST_F(SpriteAnimatorTest, OnACanvasImageFlipsMirrorBackAndForth) {
    GameObject& object = world().Create("button");
    auto& image = object.AddComponent<UIImage>();
    auto& animator = object.AddComponent<SpriteAnimator>();
    animator.CreateAnimation("spin", "core", 4, 0.1f, AnimationLoop::FORWARD);
    EXPECT_EQ(image.GetSprite()->name, "spin_1");
    EXPECT_TRUE(image.PreserveAspect());
    animator.FlipX();
    EXPECT_FLOAT_EQ(object.transform.LocalScale().x, -1.f);
    animator.FlipX();
    EXPECT_FLOAT_EQ(object.transform.LocalScale().x, 1.f);
    animator.SetColor({1.f, 0.f, 0.f, 1.f});
    // SetAlpha replaces only the alpha, so the red set just before stays.
    animator.SetAlpha(0.5f);
    EXPECT_EQ(image.GetColor(), (Color{1.f, 0.f, 0.f, 0.5f}));

    GameObject& bare = world().Create("bare");
    EXPECT_THROW(bare.AddComponent<SpriteAnimator>(), std::logic_error);
}

}  // namespace
}  // namespace brim::test
