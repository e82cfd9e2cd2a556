/*
 * Checks that a scrolling strip of tiles covers the camera's view and that a camera shake stays
 * bounded and returns to rest. The strip tests build a parent with tile children, let
 * ParallaxController add what is missing, then scroll it or tie it to another object and read its
 * position and bounds after a step. The shake tests place a camera away from zero, start a shake
 * and compare the camera's position with its origin. Scrolling, following and shaking happen in
 * Step, so a test has to step before it looks, while a cancelled shake takes effect at once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/Trace.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "presentation/ViewFixture.h"
#include "presentation/camera/CameraController.h"
#include "presentation/camera/ParallaxController.h"

namespace brim::test {
namespace {

class ParallaxTest : public ViewFixture {
protected:
    ParallaxTest() { Link("town", {"treeline", "fog"}, 100); }  // one world unit wide

    ParallaxController& Strip(int inChildren) {
        GameObject& strip = world().Create("treeline");
        strip.transform.SetLocalPosition(glm::vec3(0.f, 1.f, 0.f));
        for (int i = 0; i < inChildren; ++i) {
            auto& tile = strip.AddChild("tile").AddComponent<SpriteRenderer>();
            tile.SetSprite(bundles.Get("town", "treeline"));
            tile.SetSortingOrder(-18000);
        }
        return strip.AddComponent<ParallaxController>();
    }
    static void ExpectCovered(const ParallaxController& inStrip) {
        EXPECT_LE(inStrip.leftBound, inStrip.camLeftBound + 1e-4f);
        EXPECT_GE(inStrip.rightBound, inStrip.camRightBound - 1e-4f);
    }
};

TEST_F(ParallaxTest, TheBandGetsTheTilesItNeedsCentredOnItsPlace) {
    struct Case {
        int children, forced, tiles;
    };
    // 1.5 native widths (9.9 units) plus a unit each side, in tiles of one unit: 12.
    for (const Case& c : {Case{2, 0, 12}, Case{20, 0, 20}, Case{2, 15, 15}}) {
        ParallaxController& strip = Strip(c.children);
        strip.SetupInfiniteScroll(nullptr, c.forced);
        EXPECT_EQ(strip.spriteRenderers.size(), static_cast<std::size_t>(c.tiles));
        EXPECT_EQ(strip.gameObject.ChildCount(), static_cast<std::size_t>(c.tiles));
        EXPECT_FLOAT_EQ(strip.singleSpriteWidth, 1.f);
        EXPECT_FLOAT_EQ(strip.transform.LocalPosition().x, -c.tiles / 2.f);
        EXPECT_EQ(strip.localOrigin, strip.transform.LocalPosition());
        EXPECT_EQ(strip.spriteRenderers.back()->SortingOrder(), -18000) << "new tiles copy the first";
    }
}

TEST_F(ParallaxTest, ScrollingEitherWayNeverShowsAGap) {
    for (float speed : {3.f, -3.f}) {
        ParallaxController& strip = Strip(1);
        strip.SetupInfiniteScroll(bundles.Get("town", "fog"), 0);
        EXPECT_EQ(strip.spriteRenderers.front()->GetSprite()->name, "fog");
        strip.SetContinualScroll(speed);
        for (int i = 0; i < 600; ++i) {
            Step();
            ExpectCovered(strip);
            if (HasFailure()) return;
        }
        strip.gameObject.Destroy();
    }
}

TEST_F(ParallaxTest, AFollowingStripMovesAtItsShareOfTheMovement) {
    GameObject& street = world().Create("street");
    street.transform.SetLocalPosition(glm::vec3(2.f, 0.f, 0.f));
    ParallaxController& strip = Strip(2);
    strip.SetupInfiniteScroll(nullptr, 0);
    const glm::vec3 start = strip.transform.LocalPosition();

    std::vector<std::string> traced;
    // The sink writes into a local vector, so the old one has to go back before the test ends. The
    // checks in between are EXPECTs, which let the test run on to that point.
    auto previous = Trace::SetSink([&](std::string_view inLine) { traced.emplace_back(inLine); });
    const bool wasEnabled = Trace::IsEnabled();
    Trace::SetEnabled(true);
    strip.ResetOrigins();
    EXPECT_EQ(strip.localOrigin, start) << "nothing followed: nothing re-based";
    EXPECT_EQ(traced.size(), 1u);

    strip.FollowSceneObject(street, 0.4f);
    street.transform.SetLocalX(-3.f);
    Step();
    // The street goes from 2 to -3, which is -5, and the strip takes 0.4 of it: -2.
    EXPECT_NEAR(strip.transform.LocalPosition().x, start.x - 5.f * 0.4f, 1e-5f);
    EXPECT_FLOAT_EQ(strip.transform.LocalPosition().y, 1.f);
    ExpectCovered(strip);

    // Now that something is followed, both places become the new origins: the street's next unit,
    // from -3 to -2, adds 0.4 to the -2 already travelled.
    strip.ResetOrigins();
    street.transform.SetLocalX(-2.f);
    Step();
    EXPECT_NEAR(strip.transform.LocalPosition().x, start.x - 2.f + 0.4f, 1e-5f);

    // Where its share falls between two pixels, the strip stands on the nearer whole one.
    street.transform.SetLocalX(-2.0137f);
    Step();
    const float x = strip.transform.LocalPosition().x;
    EXPECT_NEAR(x * 100.f, std::round(x * 100.f), 1e-3f);
    // The street is 0.9863 from its origin, a share of 39.452 pixels, so the strip stands on 39.
    // The tolerance is half a pixel and a little for rounding.
    EXPECT_NEAR(x, start.x - 2.f + 0.9863f * 0.4f, 0.0051f);
    Trace::SetEnabled(wasEnabled);
    Trace::SetSink(previous);
}

class CameraShakeTest : public ViewFixture {
protected:
    CameraShakeTest() : object(world().Create("Main Camera")) {
        // Away from zero, so that a rest at the world's zero would not pass for a rest at the
        // origin.
        object.transform.SetPosition(glm::vec3(1.f, 2.f, -10.f));
        object.AddComponent<Camera>();
        controller = &object.AddComponent<CameraController>();
    }
    glm::vec3 At() const { return object.transform.Position(); }

    GameObject& object;
    CameraController* controller = nullptr;
};

TEST_F(CameraShakeTest, AShakeStaysWithinItsStrengthAndComesToRestAtTheOrigin) {
    EXPECT_EQ(controller->GetCam(), object.GetComponent<Camera>());
    controller->SetShake(0.2f, 0.05f, 0.f);
    bool moved = false;
    for (int i = 0; i < 3; ++i) {
        Step();
        // An offset may come out as zero on one step, so a single move among the three is enough.
        moved |= At() != controller->origin;
        EXPECT_LE(std::abs(At().x - 1.f), 0.2f + 1e-6f);
        EXPECT_LE(std::abs(At().y - 2.f), 0.2f + 1e-6f);
        // on whole art pixels of the view at rest, or the shaken field is sampled between its pixels
        EXPECT_NEAR((At().x - 1.f) * 100.f, std::round((At().x - 1.f) * 100.f), 1e-3f);
        EXPECT_NEAR((At().y - 2.f) * 100.f, std::round((At().y - 2.f) * 100.f), 1e-3f);
        EXPECT_FLOAT_EQ(At().z, -10.f);
    }
    EXPECT_TRUE(moved);
    // The strength goes 0.2, 0.15, 0.1, 0.05, 0; this makes five steps in all, one to spare.
    Step(2);  // four steps of 0.05 use up 0.2, give or take a rounding
    EXPECT_EQ(controller->shakeStrength, 0.f);
    EXPECT_EQ(At(), glm::vec3(1.f, 2.f, -10.f)) << "a shake that runs out rests at the origin";
}

TEST_F(CameraShakeTest, AShakeBetweenWholePixelsIsCutTowardRestNeverPastItsStrength) {
    controller->SetShake(0.157f, 0.f, 0.f);  // fifteen and seven tenths art pixels, held
    bool reachedFifteen = false;
    // The offsets vary from step to step, so many draws are needed to meet one in the top pixel,
    // where 15.0 to 15.7 is cut to 15.
    for (int i = 0; i < 400; ++i) {
        Step();
        for (const float offset : {At().x - 1.f, At().y - 2.f}) {
            const float pixels = offset * 100.f;
            EXPECT_NEAR(pixels, std::round(pixels), 1e-3f);
            EXPECT_LE(std::abs(std::round(pixels)), 15.f) << "rounded outward it would reach sixteen";
            reachedFifteen |= std::abs(std::round(pixels)) == 15.f;
        }
    }
    EXPECT_TRUE(reachedFifteen) << "the whole strength is still used";
}

TEST_F(CameraShakeTest, ACancelledShakePutsTheCameraBack) {
    IScreenShaker& screen = *controller;  // how skills and bosses reach it
    screen.ShakeScreen(0.3f, 0.f, 0.f);
    Step(100);
    EXPECT_FLOAT_EQ(controller->shakeStrength, 0.3f) << "without a reduction it goes on until replaced";
    EXPECT_NE(At(), controller->origin);
    screen.CancelScreenShake();
    // The cancel acts at once, without a step; the five steps after it show that no shake is left
    // running.
    EXPECT_EQ(At(), glm::vec3(1.f, 2.f, -10.f));
    Step(5);
    EXPECT_EQ(At(), glm::vec3(1.f, 2.f, -10.f));
}

TEST_F(CameraShakeTest, ShakeStepsWaitForTheirInterval) {
    // Five steps are 0.0833 s and six are 0.1 s, so the first shake falls on the sixth and takes
    // 0.1 off 0.5.
    controller->SetShake(0.5f, 0.1f, 0.09f);
    Step(5);
    EXPECT_EQ(At(), controller->origin) << "0.09 s is more than five steps; the sixth shakes";
    Step();
    EXPECT_NE(At(), controller->origin);
    EXPECT_FLOAT_EQ(controller->shakeStrength, 0.4f);
}

TEST_F(CameraShakeTest, TheViewIsRefittedOnlyThroughAnAspectComponent) {
    struct CountingFitter : Component, IAspectRatioFitter {
        int fits = 0;
        void ApplyViewport() override { ++fits; }
    };
    controller->UpdateAspectRatio();  // this camera has none: nothing to do
    GameObject& fitted = world().Create("UI Camera");
    fitted.AddComponent<Camera>();
    auto& fitter = fitted.AddComponent<CountingFitter>();
    // The fitter is on the object before the controller, which picks it up as an
    // IAspectRatioFitter without knowing its class.
    auto& withFitter = fitted.AddComponent<CameraController>();
    EXPECT_EQ(withFitter.aspectUtility, &fitter);
    withFitter.UpdateAspectRatio();
    withFitter.UpdateAspectRatio();
    EXPECT_EQ(fitter.fits, 2);
}

}  // namespace
}  // namespace brim::test
