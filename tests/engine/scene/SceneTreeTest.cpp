/*
 * Checks the life of objects and components in a World: the order of callbacks, delayed
 * destruction, handles, lookup, transforms under a parent and scene changes. Recorder components
 * write their callbacks into a log, Step() runs one whole world step, and TakeLog() hands over
 * what was written since the last look. Awake and OnEnable come as soon as a component is added to
 * an active object, Start waits for a step, and Destroy() only marks an object until the end of
 * the step. Tests therefore empty the log before the part they want to judge.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "base/Signal.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace brim::test {
namespace {

// Writes every callback it receives into a shared log, as "name:Callback".
class Recorder : public Component {
public:
    Recorder(std::vector<std::string>& ioLog, std::string inTag) : log(ioLog), tag(std::move(inTag)) {}
    // Lets a test act from inside Update, after the callback has been logged; left empty, it is
    // skipped.
    std::function<void()> onUpdate;

protected:
    void Awake() override { log.push_back(tag + ":Awake"); }
    void OnEnable() override { log.push_back(tag + ":OnEnable"); }
    void Start() override { log.push_back(tag + ":Start"); }
    void Update() override {
        log.push_back(tag + ":Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { log.push_back(tag + ":LateUpdate"); }
    void OnDisable() override { log.push_back(tag + ":OnDisable"); }
    void OnDestroy() override { log.push_back(tag + ":OnDestroy"); }

private:
    std::vector<std::string>& log;
    std::string tag;
};

class SceneTree : public testing::Test {
protected:
    // One full step: BeginStep and FinishStep belong together, since objects marked by Destroy()
    // are gone only once both have run. The first step carries frame count 0.
    void Step() {
        StepTime time;
        time.frameCount = frames++;
        world.BeginStep(time);
        world.FinishStep();
    }
    // Returns the lines so far and leaves the log empty, so each comparison sees only what came
    // since the previous call.
    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

    std::vector<std::string> log;  // before the world, which still writes to it as it goes
    World world;
    std::uint64_t frames = 0;
};

using Log = std::vector<std::string>;

TEST_F(SceneTree, CallbacksArriveInTheirOrder) {
    GameObject& object = world.Create("Hero");
    object.AddComponent<Recorder>(log, "a");
    EXPECT_EQ(TakeLog(), (Log{"a:Awake", "a:OnEnable"})) << "Awake and OnEnable run inside AddComponent";
    Step();
    EXPECT_EQ(TakeLog(), (Log{"a:Start", "a:Update", "a:LateUpdate"}));
    Step();
    EXPECT_EQ(TakeLog(), (Log{"a:Update", "a:LateUpdate"}));
    object.Destroy();
    EXPECT_TRUE(TakeLog().empty()) << "destruction waits for the end of the step";
    Step();
    EXPECT_EQ(TakeLog(), (Log{"a:OnDisable", "a:OnDestroy"})) << "a destroyed object is not updated again";
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST_F(SceneTree, InactiveObjectsWakeWhenFirstActivated) {
    GameObject& parent = world.Create("Parent");
    parent.SetActive(false);
    GameObject& child = parent.AddChild("Child");
    child.AddComponent<Recorder>(log, "c");
    // The child's own switch stays on while its parent is off; callbacks follow the state of the
    // whole hierarchy, so Awake is held back too.
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    Step();
    EXPECT_TRUE(TakeLog().empty());
    parent.SetActive(true);
    EXPECT_EQ(TakeLog(), (Log{"c:Awake", "c:OnEnable"}));
    Step();
    EXPECT_EQ(TakeLog(), (Log{"c:Start", "c:Update", "c:LateUpdate"}));
    // From here on the child has been awake and started, so switching the parent off brings
    // OnDisable alone.
    parent.SetActive(false);
    EXPECT_EQ(TakeLog(), (Log{"c:OnDisable"}));
    Step();
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(SceneTree, DisabledComponentsWakeButDoNotStart) {
    GameObject& object = world.Create("Object");
    auto& recorder = object.AddComponent<Recorder>(log, "r");
    // Too late to hold back Awake and OnEnable, which ran inside AddComponent, but in time to hold
    // back Start until the first step in which the component is enabled.
    recorder.SetEnabled(false);
    EXPECT_EQ(TakeLog(), (Log{"r:Awake", "r:OnEnable", "r:OnDisable"}));
    Step();
    EXPECT_TRUE(TakeLog().empty());
    recorder.SetEnabled(true);
    Step();
    EXPECT_EQ(TakeLog(), (Log{"r:OnEnable", "r:Start", "r:Update", "r:LateUpdate"}));
}

TEST_F(SceneTree, ObjectDestroyedInsideItsOwnHandlerLivesToTheEndOfTheStep) {
    GameObject& object = world.Create("Doomed");
    GameObject& child = object.AddChild("Child");
    auto& self = object.AddComponent<Recorder>(log, "self");
    child.AddComponent<Recorder>(log, "child");
    Handle<GameObject> handle(object);
    Handle<Recorder> childHandle(child.GetComponent<Recorder>());
    // Runs during the object's own Update. The object, its name and its handle have to stay usable
    // until this returns, as the lambda goes on reading them after Destroy().
    self.onUpdate = [&] {
        self.gameObject.Destroy();
        self.gameObject.Destroy();  // twice is once
        EXPECT_EQ(self.gameObject.Name(), "Doomed");
        EXPECT_TRUE(handle) << "still there until the end of the step";
    };
    TakeLog();
    Step();
    // Both Starts come before the first Update. Once the parent is marked, the child gets no
    // Update and neither gets LateUpdate; at the end OnDisable goes through the whole subtree
    // before the first OnDestroy.
    EXPECT_EQ(TakeLog(), (Log{"self:Start", "child:Start", "self:Update", "self:OnDisable", "child:OnDisable",
                              "self:OnDestroy", "child:OnDestroy"}));
    EXPECT_FALSE(handle);
    EXPECT_FALSE(childHandle);
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST_F(SceneTree, DestroyCallbacksThatDestroyOthersAndCreateNewObjects) {
    GameObject& first = world.Create("First");
    GameObject& second = world.Create("Second");
    struct Chain : Component {
        Handle<GameObject> next;
        void OnDestroy() override {
            // The handle guards against a target that is unset or already gone. Marking another
            // object from here adds it to the destruction under way, so it does not wait for
            // another step.
            if (next) next->Destroy();
            GetWorld().Create("Born in OnDestroy");
        }
    };
    first.AddComponent<Chain>().next = &second;
    Handle<GameObject> secondHandle(second);
    first.Destroy();
    Step();
    EXPECT_FALSE(secondHandle) << "destroyed within the same destruction phase";
    // An object created during the destruction phase is not swept up with the dying ones.
    ASSERT_NE(world.Find("Born in OnDestroy"), nullptr);
}

TEST_F(SceneTree, LateChildrenOfADyingObjectAndChildrenSavedFromIt) {
    GameObject& parent = world.Create("Parent");
    GameObject& saved = parent.AddChild("Saved");
    saved.AddComponent<Recorder>(log, "saved");
    struct Breeder : Component {
        explicit Breeder(std::vector<std::string>& ioLog) : log(ioLog) {}
        // Adds a child to an object that is already being destroyed. The child wakes at once
        // inside AddComponent, so it has to get its OnDisable and OnDestroy as well before the
        // parent goes.
        void OnDestroy() override { gameObject.AddChild("Late").AddComponent<Recorder>(log, "late"); }
        std::vector<std::string>& log;
    };
    parent.AddComponent<Breeder>(log);
    parent.Destroy();
    EXPECT_TRUE(saved.IsDestroying());
    // Destroy() on the parent marked this child too; moving it out to the root lifts the mark, so
    // the coming step updates it like any living object.
    saved.SetParent(nullptr);
    TakeLog();
    Step();
    // The late child goes from OnEnable straight to OnDisable: it was born after the updates of
    // this step and did not live to another.
    EXPECT_EQ(TakeLog(), (Log{"saved:Start", "saved:Update", "saved:LateUpdate", "late:Awake", "late:OnEnable",
                              "late:OnDisable", "late:OnDestroy"}))
        << "the late child is finished with its parent; the saved one lives on";
    EXPECT_FALSE(saved.IsDestroying());
    EXPECT_EQ(world.ObjectCount(), 1u);
}

// A pool's member handed back by its holder's farewell: taken out from under the dying holder in the
// middle of the destruction, it neither says goodbye nor wakes a second time when it is used again.
TEST_F(SceneTree, AChildSavedByItsParentsFarewellIsNotFinished) {
    GameObject& holder = world.Create("Holder");
    GameObject& member = holder.AddChild("Member");
    member.AddComponent<Recorder>(log, "member");
    struct Returner : Component {
        GameObject* member = nullptr;
        void OnDestroy() override {
            member->SetParent(nullptr);
            member->SetActive(false);
        }
    };
    // The holder's own component comes first, as a menu's does before the icons under it.
    holder.AddComponent<Returner>().member = &member;
    // Gets the member's Start over with, so that the last comparison can show that it does not
    // come again.
    Step();
    TakeLog();
    // Marks the member along with its holder; it is Returner's OnDestroy, later in the same step,
    // that takes it out.
    holder.Destroy();
    Step();
    // One OnDisable covers both the holder's destruction and the SetActive(false) in the farewell,
    // and no OnDestroy follows.
    EXPECT_EQ(TakeLog(), (Log{"member:OnDisable"}));
    EXPECT_FALSE(member.IsDestroying());
    member.SetActive(true);
    Step();
    EXPECT_EQ(TakeLog(), (Log{"member:OnEnable", "member:Update", "member:LateUpdate"}))
        << "awake once for its whole life";
    EXPECT_EQ(world.ObjectCount(), 1u);
}

TEST_F(SceneTree, RemovedComponentGoesAndTheObjectStays) {
    GameObject& object = world.Create("Object");
    object.AddComponent<Recorder>(log, "one");
    object.AddComponent<Recorder>(log, "two");
    TakeLog();
    EXPECT_TRUE(object.RemoveComponent<Recorder>());
    EXPECT_TRUE(object.RemoveComponent<Recorder>()) << "the second, as the first is already going";
    // Both components are marked but not yet gone; marked ones are passed over, so there is
    // nothing left to remove.
    EXPECT_FALSE(object.RemoveComponent<Recorder>());
    Step();
    // Each component is finished completely before the next one, unlike a destroyed subtree, where
    // every OnDisable comes before the first OnDestroy.
    EXPECT_EQ(TakeLog(), (Log{"one:OnDisable", "one:OnDestroy", "two:OnDisable", "two:OnDestroy"}));
    EXPECT_TRUE(object.Components().empty());
    EXPECT_EQ(world.ObjectCount(), 1u);
}

TEST_F(SceneTree, LookupByNameAndPath) {
    GameObject& canvas = world.Create("Canvas");
    GameObject& panel = canvas.AddChild("Panel");
    GameObject& button = panel.AddChild("Button");
    GameObject& hidden = panel.AddChild("Hidden");
    hidden.SetActive(false);
    struct Cases {
        const char* path;
        GameObject* fromWorld;
        GameObject* fromCanvas;
    };
    // The world takes a path from a root object but finds a plain name at any depth, and it passes
    // over inactive objects. An object takes both from its direct children and finds inactive ones
    // as well. So "Button" is found by the world and not by the canvas, while "Panel/Hidden" is
    // found by the canvas and not by the world.
    const Cases cases[] = {
        {.path = "Canvas/Panel/Button", .fromWorld = &button, .fromCanvas = nullptr},
        {.path = "Panel/Button", .fromWorld = nullptr, .fromCanvas = &button},
        {.path = "Button", .fromWorld = &button, .fromCanvas = nullptr},
        {.path = "Panel/Hidden", .fromWorld = nullptr, .fromCanvas = &hidden},
        {.path = "Hidden", .fromWorld = nullptr, .fromCanvas = nullptr},
        {.path = "Canvas/Panel/Hidden", .fromWorld = nullptr, .fromCanvas = nullptr},
        {.path = "Canvas/Nothing", .fromWorld = nullptr, .fromCanvas = nullptr},
        {.path = "", .fromWorld = nullptr, .fromCanvas = nullptr},
    };
    for (const Cases& each : cases) {
        EXPECT_EQ(world.Find(each.path), each.fromWorld) << each.path;
        EXPECT_EQ(canvas.Find(each.path), each.fromCanvas) << each.path;
    }
    // Searches below the direct children, where canvas.Find("Hidden") gave null, and takes in
    // inactive objects.
    EXPECT_EQ(canvas.FindDescendant("Hidden"), &hidden);
    hidden.SetTag("TestCamera");
    button.SetTag("TestCamera");
    // The button comes first although it was tagged last, so the result does not follow the order
    // of tagging.
    EXPECT_EQ(world.FindAllWithTag("TestCamera"), (std::vector<GameObject*>{&button, &hidden})) << "inactive too";
}

TEST_F(SceneTree, ComponentLookupThroughTheHierarchy) {
    struct Marker : Component {
        explicit Marker(int inId) : id(inId) {}
        int id;
    };
    GameObject& root = world.Create("Root");
    GameObject& middle = root.AddChild("Middle");
    GameObject& leaf = middle.AddChild("Leaf");
    GameObject& off = middle.AddChild("Off");
    middle.AddComponent<Marker>(1);
    leaf.AddComponent<Marker>(2);
    off.AddComponent<Marker>(3);
    off.SetActive(false);
    EXPECT_EQ(root.GetComponent<Marker>(), nullptr);
    // Leaf carries a Marker as well; the one nearer the root is met first.
    EXPECT_EQ(root.GetComponentInChildren<Marker>()->id, 1);
    // The search upwards begins with the object itself, so the leaf's own Marker wins over the one
    // on Middle.
    EXPECT_EQ(leaf.GetComponentInParent<Marker>()->id, 2);
    // Counts Middle and Leaf; Off is inactive and joins only when the argument is true.
    EXPECT_EQ(root.GetComponentsInChildren<Marker>().size(), 2u);
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(true).size(), 3u);
    EXPECT_EQ(off.GetComponentInParent<Marker>()->id, 3);
}

TEST_F(SceneTree, ReparentingKeepsTheWorldPlaceWhenAsked) {
    GameObject& a = world.Create("A");
    a.transform.SetLocalPosition(glm::vec3(10.f, 0.f, 0.f));
    a.transform.SetLocalRotation(90.f);
    a.transform.SetLocalScale(2.f);
    GameObject& b = world.Create("B");
    b.transform.SetLocalPosition(glm::vec3(10.f, 4.f, 0.f));

    // Keeping the world place means working out new local values. The offset from A is (0, 4);
    // turned back by 90 degrees it is (4, 0), and divided by A's scale of 2 it is (2, 0), the
    // local position checked below.
    b.SetParent(&a, true);
    EXPECT_LT(glm::distance(b.transform.Position(), glm::vec3(10.f, 4.f, 0.f)), 1e-4f);
    EXPECT_NEAR(b.transform.Rotation(), 0.f, 1e-3f);
    EXPECT_LT(glm::distance(b.transform.LossyScale(), glm::vec3(1.f)), 1e-4f);
    EXPECT_LT(glm::distance(b.transform.LocalPosition(), glm::vec3(2.f, 0.f, 0.f)), 1e-4f);

    // Without keeping the place the local values stay as they are, so local (2, 0, 0) becomes the
    // world position.
    b.SetParent(nullptr, false);
    EXPECT_LT(glm::distance(b.transform.Position(), glm::vec3(2.f, 0.f, 0.f)), 1e-4f);

    a.transform.SetLocalPosition(glm::vec3(0.f));
    b.SetParent(&a, false);
    // B's local (2, 0) is scaled by 2 to (4, 0), turned by 90 degrees to (0, 4) and moved by (1,
    // 1), which gives (1, 5).
    a.transform.SetLocalPosition(glm::vec3(1.f, 1.f, 0.f));
    EXPECT_LT(glm::distance(b.transform.Position(), glm::vec3(1.f, 5.f, 0.f)), 1e-4f) << "moves with its parent";
    // B is a child of A at this point, so this would close a loop in the tree.
    EXPECT_THROW(a.SetParent(&b), std::logic_error);

    GameObject& facing = world.Create("Facing");
    facing.transform.SetLocalScale(glm::vec3(-1.f, 1.f, 1.f));
    GameObject& arm = facing.AddChild("Arm");
    arm.transform.SetLocalRotation(30.f);
    EXPECT_NEAR(arm.transform.Rotation(), -30.f, 1e-4f) << "a mirrored parent turns its children the other way";
    // Up turned by 30 degrees points to x = -0.5; the parent's scale of -1 mirrors that to 0.5.
    EXPECT_NEAR(arm.transform.Up().x, 0.5f, 1e-4f);
    // Setting a world angle has to undo the mirroring as well: -10 in the world is 10 locally.
    arm.transform.SetRotation(-10.f);
    EXPECT_NEAR(arm.transform.LocalRotation(), 10.f, 1e-4f);
}

TEST_F(SceneTree, SiblingOrder) {
    GameObject& parent = world.Create("Parent");
    GameObject& one = parent.AddChild("One");
    GameObject& two = parent.AddChild("Two");
    GameObject& three = parent.AddChild("Three");
    // The order goes from One, Two, Three to Three, One, Two, and with the next call to Three,
    // Two, One.
    three.SetAsFirstSibling();
    one.SetAsLastSibling();
    EXPECT_EQ(parent.Child(0), &three);
    EXPECT_EQ(parent.Child(1), &two);
    EXPECT_EQ(parent.Child(2), &one);
    EXPECT_EQ(one.SiblingIndex(), 2u);
}

TEST_F(SceneTree, SceneLoadsAFrameLaterAndKeepsSurvivors) {
    GameObject& keeper = world.Create("Keeper");
    keeper.DontDestroyOnLoad();
    world.Create("Scenery").AddComponent<Recorder>(log, "scenery");
    Handle<GameObject> keeperHandle(keeper);
    std::vector<std::string> loaded;
    auto connection = world.sceneLoaded.Connect([&](const std::string& inName) {
        loaded.push_back(inName);
        EXPECT_NE(world.Find("Built"), nullptr) << "the builder ran first";
    });
    world.SetSceneBuilder("scene_town", [](World& ioWorld) { ioWorld.Create("Built"); });
    TakeLog();

    // Only asks for the change: the old scene stays active, with its objects, until the next step.
    world.LoadScene("scene_town");
    EXPECT_EQ(world.ActiveScene().Name(), "scene_main");
    EXPECT_NE(world.Find("Scenery"), nullptr);
    Step();
    EXPECT_EQ(loaded, (Log{"scene_town"}));
    EXPECT_EQ(world.ActiveScene().Name(), "scene_town");
    EXPECT_EQ(world.Find("Scenery"), nullptr);
    // No Start or Update comes before these two, so the old scene's objects are not updated in the
    // step that replaces them.
    EXPECT_EQ(TakeLog(), (Log{"scenery:OnDisable", "scenery:OnDestroy"}));
    EXPECT_TRUE(keeperHandle);
    EXPECT_EQ(world.Find("Keeper"), &keeper);
    EXPECT_FALSE(world.SceneLoadPending());
}

TEST_F(SceneTree, NewGenerationEmptiesOldHandles) {
    GameObject& pooled = world.Create("Pooled");
    GameObject& part = pooled.AddChild("Part");
    auto& recorder = part.AddComponent<Recorder>(log, "part");
    Handle<GameObject> first(pooled);
    Handle<Recorder> firstRecorder(recorder);
    Handle<GameObject> firstPart(part);
    // Nothing is destroyed: the objects stay as they are, but handles taken earlier to the object,
    // its children and their components all turn empty. This lets a pooled object be used again
    // without old holders reaching its new life.
    pooled.NewGeneration();
    EXPECT_FALSE(first);
    EXPECT_FALSE(firstRecorder);
    EXPECT_FALSE(firstPart);
    Handle<GameObject> second(pooled);
    EXPECT_EQ(second.Get(), &pooled);
    EXPECT_NE(pooled.Generation(), 0u);
}

TEST_F(SceneTree, AListenerDyingInANestedBroadcast) {
    Signal<int> signal;
    struct Listener : Component {
        Listener(Signal<int>& inSignal, std::vector<std::string>& ioLog, std::string inName) : log(ioLog) {
            // The callback keeps a pointer to this component, so the connection must not outlast
            // it.
            connection = inSignal.Connect([this, name = std::move(inName)](int inDepth) {
                log.push_back(name + " " + std::to_string(inDepth));
                if (onHeard) onHeard(inDepth);
            });
        }
        std::vector<std::string>& log;
        std::function<void(int)> onHeard;
        ScopedConnection connection;  // goes with the component
    };
    auto& first = world.Create("First").AddComponent<Listener>(signal, log, "first");
    auto& second = world.Create("Second").AddComponent<Listener>(signal, log, "second");
    Handle<Listener> secondHandle(second);
    first.onHeard = [&](int inDepth) {
        // Only depth 0 broadcasts again; without the test each nested call would start another,
        // without end.
        if (inDepth == 0) signal.Emit(1);  // nested: the second listener is doomed in here
    };
    second.onHeard = [&](int inDepth) {
        if (inDepth == 1) second.gameObject.Destroy();
    };
    // The outer broadcast reaches the first listener, which starts the inner one; that reaches
    // both, and the second marks its own object there. Back in the outer broadcast the second is
    // still connected and hears 0.
    signal.Emit(0);
    EXPECT_EQ(log, (Log{"first 0", "first 1", "second 1", "second 0"})) << "doomed, it hears out the step";
    log.clear();
    Step();
    EXPECT_FALSE(secondHandle);
    signal.Emit(2);
    // The step destroyed the second listener and its connection with it, so only the first is left
    // to hear this.
    EXPECT_EQ(log, (Log{"first 2"}));
    EXPECT_EQ(signal.ListenerCount(), 1u);
}

TEST_F(SceneTree, TearingDownTheWorldDestroysEverything) {
    auto own = std::make_unique<World>();
    std::vector<std::string> events;
    own->Create("A").AddComponent<Recorder>(events, "a");
    own->Create("B").AddChild("C").AddComponent<Recorder>(events, "c");
    events.clear();
    // No step has run, so there is no Start; the world still gives each component its OnDisable
    // and OnDestroy, one root object after the other. The log they write to is alive at this
    // point.
    own.reset();
    EXPECT_EQ(events, (Log{"a:OnDisable", "a:OnDestroy", "c:OnDisable", "c:OnDestroy"}));
}

}  // namespace
}  // namespace brim::test
