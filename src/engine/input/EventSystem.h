#pragma once
// EventSystem: turns a step's pointer events into enter/exit/down/up/click/drag/scroll calls on
// components. It asks every raycaster of the world what lies under the pointer, takes the front hit,
// and delivers to the handler interfaces of PointerEvents.h.
//   down    on the first object, from the hit upwards, with a down handler (else a click handler);
//   up      on the object that took the down; click too when the pointer is released over the object
//           that would take a click and no drag began;
//   drag    once the pointer has moved DRAG_THRESHOLD pixels from the press, on the nearest drag
//           handler; if that is not the pressed object, the pressed object gets its up and no click;
//   scroll  on the nearest scroll handler under the pointer.
// Only the left button (and fingers) press, click and drag. The mouse is hovered every step, so that
// objects moving under a still mouse get their enter and exit.

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/PointerEvents.h"

namespace brim {

class World;

class EventSystem {
public:
    static constexpr float DRAG_THRESHOLD = 10.f;

    explicit EventSystem(World& inWorld) : world(inWorld) {}

    // The input phase, after Input took the step's events.
    void Process(std::span<const InputEvent> inEvents, std::optional<glm::vec2> inMouse);

    // Off: no pointer event reaches any component, and whatever was pressed or hovered is let go.
    void SetEnabled(bool inEnabled);
    bool Enabled() const { return enabled; }

    // While set, a front hit the filter refuses counts as nothing under the pointer: a tutorial lets
    // the player touch only the control it points at.
    using HitFilter = std::function<bool(const GameObject& inHit)>;
    void SetHitFilter(HitFilter inFilter) { hitFilter = std::move(inFilter); }
    bool HasHitFilter() const { return static_cast<bool>(hitFilter); }

    // Told of every click just before the clicked object's own handlers run, so that whoever watches
    // (a tutorial waiting for its button) settles first and the handler may set up the next step.
    using ClickObserver = std::function<void(GameObject& inClicked)>;
    void SetClickObserver(ClickObserver inObserver) { clickObserver = std::move(inObserver); }

    // Every hit under a screen point, front first.
    std::vector<RaycastHit> RaycastAll(glm::vec2 inScreen) const;
    // The front object under the pointer, or null.
    GameObject* Hovered(int inPointerId = InputEvent::MOUSE_POINTER) const;
    bool IsPointerOverObject(int inPointerId = InputEvent::MOUSE_POINTER) const {
        return Hovered(inPointerId) != nullptr;
    }

    // The first object from inObject upwards with a live component of type I.
    template <typename I>
    static GameObject* HandlerOf(GameObject* inObject);
    // Calls inCall on every live component of inObject that implements I; false if there was none.
    template <typename I, typename Call>
    static bool Execute(GameObject* inObject, Call&& inCall);

private:
    void Hover(PointerEventData& ioData, GameObject* inNow);
    void Down(PointerEventData& ioData);
    void Up(PointerEventData& ioData);
    void Move(PointerEventData& ioData);
    void Scroll(PointerEventData& ioData);
    void Release(PointerEventData& ioData);
    void ReleaseAll();
    RaycastHit FrontHit(glm::vec2 inScreen) const;
    void Collect(glm::vec2 inScreen, std::vector<RaycastHit>& ioHits) const;

    World& world;
    std::map<int, PointerEventData> pointers;
    bool enabled = true;
    HitFilter hitFilter;
    ClickObserver clickObserver;
    bool processing = false;
    mutable std::vector<RaycastHit> scratch;
};

template <typename I>
GameObject* EventSystem::HandlerOf(GameObject* inObject) {
    for (GameObject* each = inObject; each; each = each->Parent()) {
        for (const auto& component : each->Components()) {
            if (component->IsActiveAndEnabled() && dynamic_cast<I*>(component.get())) return each;
        }
    }
    return nullptr;
}

template <typename I, typename Call>
bool EventSystem::Execute(GameObject* inObject, Call&& inCall) {
    if (!inObject) return false;
    std::vector<Handle<Component>> targets;
    for (const auto& component : inObject->Components()) {
        if (component->IsActiveAndEnabled() && dynamic_cast<I*>(component.get())) targets.emplace_back(component.get());
    }
    // A handler may destroy or disable the others; each is asked again just before its turn.
    for (const Handle<Component>& target : targets) {
        Component* component = target.Get();
        if (component && component->IsActiveAndEnabled()) inCall(*dynamic_cast<I*>(component));
    }
    return !targets.empty();
}

}  // namespace brim
