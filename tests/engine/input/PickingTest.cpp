/*
 * Pushes pointer, wheel, key and text events into the engine and checks which scene objects answer
 * and in what order. The handlers append words to one shared log; a test queues events, runs a
 * step, then takes the log and compares it. The fixture builds a list with a button and a label
 * inside it, seen through a camera that maps pixels straight to world units. Two tests at the end
 * need no app: one asks colliders about points, the other drives the input queue on its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/input/Collider2D.h"
#include "engine/input/TestCamera.h"
#include "engine/input/WorldRaycaster.h"
#include "engine/scene/GameObject.h"

namespace brim::test {
namespace {

using Log = std::vector<std::string>;

// Has no drag or scroll handler, so a drag that starts on the button is left for the list above it
// to take.
class Clickable : public Component,
                  public IPointerEnterHandler,
                  public IPointerExitHandler,
                  public IPointerDownHandler,
                  public IPointerUpHandler,
                  public IPointerClickHandler {
public:
    Clickable(Log& ioLog, std::string inName) : log(ioLog), name(std::move(inName)) {}
    void OnPointerEnter(const PointerEventData&) override { log.push_back(name + " enter"); }
    void OnPointerExit(const PointerEventData&) override { log.push_back(name + " exit"); }
    void OnPointerDown(const PointerEventData&) override { log.push_back(name + " down"); }
    void OnPointerUp(const PointerEventData&) override { log.push_back(name + " up"); }
    void OnPointerClick(const PointerEventData&) override {
        log.push_back(name + " click");
        // The entry is logged before the callback runs, so the order holds whatever the callback
        // sets off. No member is touched afterwards, because the callback may destroy this object.
        // Calling an empty std::function would throw, hence the check.
        if (onClick) onClick();
    }
    std::function<void()> onClick;

private:
    Log& log;
    std::string name;
};

// Handles drags and scrolling but no enter, down, up or click, so a plain press on the bare list
// leaves the log empty.
class Draggable : public Component,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IEndDragHandler,
                  public IScrollHandler {
public:
    explicit Draggable(Log& ioLog) : log(ioLog) {}
    void OnBeginDrag(const PointerEventData&) override { log.push_back("list begin drag"); }
    // Moves are summed instead of logged, which lets a test check the total distance without
    // fixing the number of calls.
    void OnDrag(const PointerEventData& inEvent) override { dragged += inEvent.delta; }
    void OnEndDrag(const PointerEventData&) override { log.push_back("list end drag"); }
    void OnScroll(const PointerEventData& inEvent) override {
        // The cast drops the fraction: a delta of 3 logs as "list scroll 3", where to_string on
        // the float would give 3.000000.
        log.push_back("list scroll " + std::to_string(int(inEvent.scrollDelta.y)));
    }
    glm::vec2 dragged{0.f};

private:
    Log& log;
};

class Picking : public testing::Test {
protected:
    Picking() {
        GameObject& camera = world.Create("Camera");
        flat = &camera.AddComponent<TestCamera>();
        camera.AddComponent<WorldRaycaster>();
        // A list from x 0 to 200 holding a button at (50, 50), 20 wide, its label a child without handlers.
        list = &world.Create("List");
        list->transform.SetLocalPosition(glm::vec2(100.f, 50.f));
        Collider2D::Box(*list, glm::vec2(200.f, 100.f));
        list->AddComponent<Draggable>(log);
        button = &list->AddChild("Button");
        // This is a world position. The list's centre is at (100, 50), so the button ends up 50 to
        // the left of it.
        button->transform.SetPosition(glm::vec2(50.f, 50.f));
        // A smaller z is nearer. The label inherits it, which puts it in front of the list where
        // the two overlap.
        button->transform.SetLocalZ(-1.f);
        button->AddComponent<Clickable>(log, "button");
        GameObject& label = button->AddChild("Label");
        Collider2D::Box(label, glm::vec2(20.f));
    }
    void Push(InputEvent inEvent) { app.GetInput().Push(std::move(inEvent)); }
    // Hands back the entries so far and leaves the log empty, so each check sees just what
    // happened since the last one.
    Log Take() { return std::exchange(log, {}); }

    // Declared before the app because the components hold a reference to it: members are destroyed
    // in reverse order, so the log outlives them. In the same way world must follow app, from
    // which it is initialised.
    Log log;
    App app;
    World& world = app.GetWorld();
    TestCamera* flat = nullptr;
    GameObject* list = nullptr;
    GameObject* button = nullptr;
};

TEST_F(Picking, AClickGoesToTheNearestHandlerAbove) {
    Push(InputEvent::PointerMove({52.f, 48.f}));
    app.Step();
    EXPECT_EQ(Take(), (Log{"button enter"})) << "the label has no handler: its button takes the pointer";
    Push(InputEvent::PointerDown({52.f, 48.f}));
    // One pixel of movement between press and release still counts as a click.
    Push(InputEvent::PointerUp({53.f, 48.f}));
    app.Step();
    EXPECT_EQ(Take(), (Log{"button down", "button up", "button click"}));
    Push(InputEvent::PointerMove({150.f, 20.f}));
    app.Step();
    EXPECT_EQ(Take(), (Log{"button exit"}));
}

TEST_F(Picking, ReleasedElsewhereOrDraggedAwayIsNoClick) {
    Push(InputEvent::PointerDown({50.f, 50.f}));
    // The release carries its own position, so the pointer first leaves the button and only then
    // is released. The up still goes to the object that was pressed, but without a click, and the
    // jump of 100 pixels starts no drag.
    Push(InputEvent::PointerUp({150.f, 50.f}));
    app.Step();
    EXPECT_EQ(Take(), (Log{"button enter", "button down", "button exit", "button up"}));

    Push(InputEvent::PointerDown({50.f, 50.f}));
    Push(InputEvent::PointerMove({54.f, 50.f}));
    app.Step();
    EXPECT_EQ(Take(), (Log{"button enter", "button down"})) << "under the drag threshold";
    // Now 10 pixels from the press at x 50, which is past the threshold. The pressed button gets
    // its up at this point, so the real release brings neither a second up nor a click.
    Push(InputEvent::PointerMove({40.f, 50.f}));
    Push(InputEvent::PointerMove({45.f, 50.f}));
    Push(InputEvent::PointerUp({50.f, 50.f}));
    app.Step();
    EXPECT_EQ(Take(), (Log{"list begin drag", "button up", "list end drag"}))
        << "the list takes the drag, the button lets go";
    // The sum is -14 (54 to 40), +5 (40 to 45) and +5 (45 to the release at 50), which makes -4.
    // The first 4 pixels, moved before the drag began, are not counted.
    EXPECT_EQ(list->GetComponent<Draggable>()->dragged, glm::vec2(-4.f, 0.f)) << "every move from where the drag began";
}

TEST_F(Picking, ScrollingAndLayersAndWhatCannotBeHit) {
    Push(InputEvent::Wheel({150.f, 50.f}, {0.f, 3.f}));
    app.Step();
    EXPECT_EQ(Take(), (Log{"list scroll 3"}));
    button->Find("Label")->SetLayer(5);
    // Clears bit 5 alone, so the camera still sees the list's layer.
    flat->mask = ~(1u << 5);
    Push(InputEvent::PointerDown({50.f, 50.f}));
    Push(InputEvent::PointerUp({50.f, 50.f}));
    app.Step();
    EXPECT_EQ(Take(), (Log{})) << "the label's layer is not seen: the pointer is on the list alone";
    flat->mask = ~0u;
    // The hits are the label and the list; the button has no collider of its own and is reached
    // only through its label.
    EXPECT_EQ(app.GetEventSystem().RaycastAll({50.f, 50.f}).size(), 2u);
    EXPECT_EQ(app.GetEventSystem().RaycastAll({50.f, 50.f}).front().object, button->Find("Label")) << "nearer";
    // Deactivating the button also takes its child label out of the raycast.
    button->SetActive(false);
    EXPECT_EQ(app.GetEventSystem().RaycastAll({50.f, 50.f}).size(), 1u) << "only the list is left";
}

TEST_F(Picking, AHandlerThatDestroysItsObjectOrSwitchesPickingOff) {
    auto& clickable = *button->GetComponent<Clickable>();
    // Runs in the middle of the step, while the release is still being handled. The destroyed
    // button must still receive its exit, and the second press queued below must reach nobody.
    clickable.onClick = [&] {
        button->Destroy();
        app.GetEventSystem().SetEnabled(false);
    };
    Push(InputEvent::PointerDown({50.f, 50.f}));
    Push(InputEvent::PointerUp({50.f, 50.f}));
    Push(InputEvent::PointerDown({50.f, 50.f}));
    app.Step();
    EXPECT_EQ(Take(), (Log{"button enter", "button down", "button up", "button click", "button exit"}));
    // Looked up by path because the button pointer is no longer to be relied on after the step.
    EXPECT_EQ(world.Find("List/Button"), nullptr);
    app.GetEventSystem().SetEnabled(true);
    Push(InputEvent::PointerDown({50.f, 50.f}));
    app.Step();
    EXPECT_EQ(Take(), (Log{})) << "nothing left there to take it";
}

TEST_F(Picking, FingersAndTheMouseActingAsTouch) {
    app.GetInput().SetMouseActsAsTouch(true);
    Push(InputEvent::PointerMove({50.f, 50.f}));
    app.Step();
    EXPECT_EQ(Take(), (Log{})) << "a mouse acting as touch does not hover";
    Push(InputEvent::PointerDown({50.f, 50.f}));
    app.Step();
    ASSERT_EQ(app.GetInput().Touches().size(), 1u);
    EXPECT_EQ(app.GetInput().Touches()[0].phase, TouchPhase::BEGAN);
    // Pushed in a step of its own so that the BEGAN phase can be seen first. The ended touch stays
    // listed for the step of its release and is gone in the next.
    Push(InputEvent::PointerUp({50.f, 50.f}));
    app.Step();
    EXPECT_EQ(app.GetInput().Touches()[0].phase, TouchPhase::ENDED);
    // Enter comes with the press and exit with the release, since a lifted finger hovers over
    // nothing.
    EXPECT_EQ(Take(), (Log{"button enter", "button down", "button up", "button click", "button exit"}));
    app.Step();
    EXPECT_TRUE(app.GetInput().Touches().empty());
}

TEST(Collider2D, ShapesTurnAndScaleWithTheirObject) {
    World world;
    GameObject& boxObject = world.Create("Box");
    boxObject.transform.SetLocalPosition(glm::vec2(10.f, 0.f));
    boxObject.transform.SetLocalRotation(90.f);
    boxObject.transform.SetLocalScale(glm::vec3(2.f, 1.f, 1.f));
    // Locally the box spans x -1 to 3. Doubling gives -2 to 6, the quarter turn makes that the y
    // range, and the height of 1 becomes x 9.5 to 10.5. The point (14, 0) would be inside if the
    // rotation were ignored.
    Collider2D& box = Collider2D::Box(boxObject, glm::vec2(4.f, 1.f), glm::vec2(1.f, 0.f));
    GameObject& circleObject = world.Create("Circle");
    circleObject.transform.SetLocalScale(glm::vec3(1.f, 3.f, 1.f));
    // The scale moves the centre to (0, 3) and the larger axis sets the radius, 3. It stays a
    // circle: (2.9, 3) is inside although x is not scaled.
    Collider2D& circle = Collider2D::Circle(circleObject, 1.f, glm::vec2(0.f, 1.f));
    struct Case {
        const Collider2D* collider;
        glm::vec2 at;
        bool inside;
    };
    // The box, 8 by 1 in the world after the scale, stands upright from y -2 to 6 about x 10.
    const Case cases[] = {
        {.collider = &box, .at = {10.f, 5.9f}, .inside = true},
        {.collider = &box, .at = {10.f, 6.1f}, .inside = false},
        {.collider = &box, .at = {10.f, -1.9f}, .inside = true},
        {.collider = &box, .at = {10.6f, 0.f}, .inside = false},
        {.collider = &box, .at = {14.f, 0.f}, .inside = false},
        {.collider = &circle, .at = {0.f, 5.9f}, .inside = true},
        {.collider = &circle, .at = {2.9f, 3.f}, .inside = true},
        {.collider = &circle, .at = {3.1f, 3.f}, .inside = false},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(each.collider->OverlapPoint(each.at), each.inside) << each.at.x << ", " << each.at.y;
    }
    EXPECT_EQ(Collider2D::All(world).size(), 2u);
    circle.SetEnabled(false);
    EXPECT_EQ(Collider2D::All(world).size(), 1u) << "a disabled collider is out of the picking";
}

TEST(Input, KeysAndButtonsWithinAStep) {
    Input input;
    input.Push(InputEvent::KeyDown(Key::ESCAPE));
    input.Push(InputEvent::KeyUp(Key::ESCAPE));
    input.Push(InputEvent::KeyDown(Key::LEFT_SHIFT));
    // Two text events in one step are joined in order into a single string.
    input.Push(InputEvent::Text("ab"));
    input.Push(InputEvent::Text("ç"));
    input.BeginStep();
    EXPECT_TRUE(input.KeyPressed(Key::ESCAPE));
    EXPECT_TRUE(input.KeyReleased(Key::ESCAPE));
    EXPECT_FALSE(input.KeyHeld(Key::ESCAPE)) << "down and up in one step";
    EXPECT_EQ(input.Modifiers(), MOD_SHIFT);
    EXPECT_EQ(input.TextTyped(), "abç");
    // The last argument marks the event as a key repeat.
    input.Push(InputEvent::KeyDown(Key::LEFT_SHIFT, MOD_SHIFT, true));
    input.BeginStep();
    EXPECT_FALSE(input.KeyPressed(Key::LEFT_SHIFT)) << "a repeat is no new press";
    EXPECT_TRUE(input.KeyHeld(Key::LEFT_SHIFT));
    EXPECT_TRUE(input.TextTyped().empty());
    input.Push(InputEvent::PointerDown({3.f, 4.f}, PointerButton::RIGHT));
    // Follows the press within the same step: the press is still reported, but the button is no
    // longer held. The held shift key counts as released, and the mouse position stays where it
    // was.
    input.Push({.kind = InputEvent::Kind::FOCUS_LOST});
    input.BeginStep();
    EXPECT_TRUE(input.ButtonPressed(PointerButton::RIGHT));
    EXPECT_FALSE(input.ButtonHeld(PointerButton::RIGHT)) << "losing focus lets everything go";
    EXPECT_FALSE(input.KeyHeld(Key::LEFT_SHIFT));
    EXPECT_TRUE(input.KeyReleased(Key::LEFT_SHIFT));
    EXPECT_EQ(input.MousePosition(), glm::vec2(3.f, 4.f));
}

}  // namespace
}  // namespace brim::test
