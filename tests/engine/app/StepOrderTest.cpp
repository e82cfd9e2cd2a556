/*
 * Fixes the order in which one step of the App runs input, updates, routines, tweens and
 * destruction, and how its clock, drawing and shutdown behave. Components and hooks write to a log
 * or count their calls, and the tests compare these after stepping by hand, without waiting on
 * real time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/input/Collider2D.h"
#include "engine/input/TestCamera.h"
#include "engine/input/WorldRaycaster.h"
#include "engine/routine/Routines.h"
#include "engine/scene/GameObject.h"

namespace brim::test {
namespace {

using Log = std::vector<std::string>;

// Logs a word from each callback a step can reach, so the log shows their order.
class Everything : public Component, public IPointerDownHandler {
public:
    explicit Everything(Log& ioLog) : log(ioLog) {}
    void OnPointerDown(const PointerEventData&) override { log.push_back("input"); }

    // The first wait keeps the routine silent in the step that starts it.
    Routine Loop() {
        for (;;) {
            co_await NextFrame();
            log.push_back("routine");
            co_await EndOfFrame();
            log.push_back("end of frame");
        }
    }

protected:
    void Start() override {
        log.push_back("start");
        StartRoutine(Loop());
        Tween().Value<float>([] { return 0.f; }, [](float) {}, 1.f, 10.f).OnUpdate([this] { log.push_back("tween"); });
    }
    void Update() override { log.push_back("update"); }
    void LateUpdate() override {
        log.push_back("late update");
        // frameCount is still 0 in the first step, so this runs in the second. Destruction is put
        // off: "end of frame" is still logged before "destroy".
        if (GetWorld().Time().frameCount == 1) gameObject.Destroy();
    }
    void OnDestroy() override { log.push_back("destroy"); }

private:
    Log& log;
};

TEST(App, TheOrderOfAStep) {
    // Declared before the App so that it outlives the components, which hold a reference to it.
    Log log;
    App app;
    World& world = app.GetWorld();
    world.Create("Camera").AddComponent<TestCamera>().gameObject.AddComponent<WorldRaycaster>();
    GameObject& thing = world.Create("Thing");
    thing.transform.SetLocalPosition(glm::vec3(50.f, 50.f, 0.f));
    Collider2D::Box(thing, glm::vec2(10.f));
    thing.AddComponent<Everything>(log);

    app.Step();
    EXPECT_EQ(log, (Log{"start", "update", "late update"}));
    log.clear();
    // The box is centred on (50, 50), so (52, 48) hits it. The event waits until the next step,
    // where it is handled before any update.
    app.GetInput().Push(InputEvent::PointerDown(glm::vec2(52.f, 48.f)));
    app.Step();
    EXPECT_EQ(log, (Log{"input", "update", "routine", "tween", "late update", "end of frame", "destroy"}));
    EXPECT_EQ(app.FrameCount(), 2u);
    EXPECT_NEAR(app.Time().time, 1.0 / 60.0, 1e-12) << "the time at the start of the step";
}

TEST(App, FixedStepsOnTheVirtualClockWithATimeScale) {
    App app;
    app.SetTimeScale(2.f);
    app.Steps(60);
    // The 60th step starts after 59 have passed, hence 59/60 of a second, doubled by the scale;
    // the unscaled time ignores it.
    EXPECT_NEAR(app.Time().time, 59.0 / 60.0 * 2.0, 1e-9);
    EXPECT_NEAR(app.Time().unscaledTime, 59.0 / 60.0, 1e-9);
    EXPECT_FLOAT_EQ(app.Time().deltaTime, 2.f / 60.f);
    EXPECT_THROW(app.SetTimeScale(-1.f), std::invalid_argument);
    int seen = 0;
    // The condition is tested before each step, so being met on the fifth test costs four steps:
    // 60 + 4 = 64.
    EXPECT_TRUE(app.StepUntil([&] { return ++seen == 5; }, 10));
    EXPECT_EQ(app.FrameCount(), 64u);
}

TEST(App, DrawsOnlyWhenAskedAndPollsTheEventSource) {
    struct Drawer : FrameDrawer {
        int frames = 0;
        void DrawFrame(World&) override { ++frames; }
    } drawer;
    struct Source : EventSource {
        int polls = 0;
        void PollEvents(Input& ioInput) override {
            // The second poll falls in the second of the two steps below, so the key still counts
            // as pressed when they are done.
            if (++polls == 2) ioInput.Push(InputEvent::KeyDown(Key::ESCAPE));
        }
        bool QuitRequested() const override { return polls >= 3; }
    } source;
    App app;
    app.SetFrameDrawer(&drawer);
    app.SetEventSource(&source);
    app.Steps(2);
    EXPECT_EQ(drawer.frames, 0);
    EXPECT_TRUE(app.GetInput().KeyPressed(Key::ESCAPE)) << "polled at the start of the step it belongs to";
    app.Draw();
    EXPECT_EQ(drawer.frames, 1);
    app.Run();  // the source asks to quit on its third poll
    EXPECT_TRUE(app.Quitting());
    EXPECT_EQ(source.polls, 3);
}

TEST(App, QuittingIsAnnouncedBeforeAnyObjectIsDestroyed) {
    Log log;
    // Held by pointer so that the test can destroy the App and still read the log afterwards.
    auto app = std::make_unique<App>();
    struct Menu : Component {
        explicit Menu(Log& ioLog, const App& inApp) : log(ioLog), app(inApp) {}
        // Quitting() is asked while the App is being torn down, so the flag must be set before the
        // world lets go of its objects.
        void OnDestroy() override { log.push_back(app.Quitting() ? "destroyed while quitting" : "destroyed"); }
        Log& log;
        const App& app;
    };
    app->GetWorld().Create("Menu").AddComponent<Menu>(log, *app);
    auto connection = app->applicationQuitting.Connect([&] { log.push_back("quitting"); });
    app.reset();
    EXPECT_EQ(log, (Log{"quitting", "destroyed while quitting"}));
}

}  // namespace
}  // namespace brim::test
