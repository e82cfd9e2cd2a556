/*
 * Picks the front object under each pointer and turns the step's pointer events into handler calls
 * on components. For every event, Process refreshes that pointer's entry in the pointers map,
 * picks through FrontHit, settles enter and exit in Hover, and only then runs the press, release,
 * move or scroll step. The entry carries the hovered, pressed and dragged objects from one event
 * to the next. Handlers may destroy objects or switch picking off while they run, so objects are
 * held through handles and checked again, and letting go of the pointers waits until Process ends.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/input/Raycaster.h"
#include "engine/scene/World.h"

namespace brim {

namespace {
// The first field that differs decides: sorting layer 1 with order 0 beats layer 0 with order 9.
// Fully equal hits give false both ways, as the sort requires of its comparison.
bool InFront(const RaycastHit& inA, const RaycastHit& inB) {
    if (inA.priority != inB.priority) return inA.priority > inB.priority;
    if (inA.sortingLayer != inB.sortingLayer) return inA.sortingLayer > inB.sortingLayer;
    if (inA.sortingOrder != inB.sortingOrder) return inA.sortingOrder > inB.sortingOrder;
    if (inA.depth != inB.depth) return inA.depth > inB.depth;
    return inA.distance < inB.distance;
}

bool IsPointerEvent(InputEvent::Kind inKind) {
    using Kind = InputEvent::Kind;
    return inKind == Kind::POINTER_DOWN || inKind == Kind::POINTER_UP || inKind == Kind::POINTER_MOVE ||
           inKind == Kind::WHEEL;
}
}  // namespace

void EventSystem::Collect(glm::vec2 inScreen, std::vector<RaycastHit>& ioHits) const {
    ioHits.clear();
    const std::vector<Raycaster*>& raycasters = Raycaster::All(world);
    for (std::size_t r = 0; r < raycasters.size(); ++r) {
        Raycaster* raycaster = raycasters[r];
        const std::size_t first = ioHits.size();
        raycaster->Raycast(inScreen, ioHits);
        // Only the hits this raycaster has just added are visited; one that already names a
        // raycaster keeps it.
        for (std::size_t i = first; i < ioHits.size(); ++i) {
            if (!ioHits[i].raycaster) ioHits[i].raycaster = raycaster;
        }
    }
    // Stable, so hits that tie on every field stay in the order the raycasters reported them.
    std::stable_sort(ioHits.begin(), ioHits.end(), InFront);
}

std::vector<RaycastHit> EventSystem::RaycastAll(glm::vec2 inScreen) const {
    std::vector<RaycastHit> hits;
    Collect(inScreen, hits);
    return hits;
}

RaycastHit EventSystem::FrontHit(glm::vec2 inScreen) const {
    // The mouse is picked every step: the buffer is kept so that a still game allocates nothing.
    Collect(inScreen, scratch);
    if (scratch.empty()) return RaycastHit{};
    // Only the front hit is put to the filter. A refusal gives an empty hit rather than the next
    // one behind, so a refused object still covers what lies under it.
    if (hitFilter && scratch.front().object && !hitFilter(*scratch.front().object)) return RaycastHit{};
    return scratch.front();
}

GameObject* EventSystem::Hovered(int inPointerId) const {
    auto found = pointers.find(inPointerId);
    return found == pointers.end() ? nullptr : found->second.hovered.Get();
}

void EventSystem::SetEnabled(bool inEnabled) {
    if (enabled == inEnabled) return;
    enabled = inEnabled;
    // Switched off from a handler: the pointers are let go once the current event is through.
    if (!enabled && !processing) ReleaseAll();
}

void EventSystem::ReleaseAll() {
    // The entries are moved out before any handler runs: the loop then walks a local map, and a
    // handler that asks Hovered already finds nothing.
    std::map<int, PointerEventData> all = std::move(pointers);
    pointers.clear();
    for (auto& [id, data] : all) Release(data);
}

void EventSystem::Process(std::span<const InputEvent> inEvents, std::optional<glm::vec2> inMouse) {
    if (!enabled) return;
    processing = true;
    // Its destructor runs on every way out of Process, the early return included. It clears
    // processing first, then does the release that SetEnabled put off while references into the
    // map were in use.
    struct Done {
        EventSystem& system;
        ~Done() {
            system.processing = false;
            if (!system.enabled) system.ReleaseAll();
        }
    } done{*this};
    for (const InputEvent& event : inEvents) {
        if (!IsPointerEvent(event.kind)) continue;
        const bool leftOrFinger = event.button == PointerButton::LEFT;
        // Makes the entry on a pointer's first event. References into a std::map stay valid while
        // other entries are added.
        PointerEventData& data = pointers[event.pointerId];
        data.pointerId = event.pointerId;
        data.delta = event.position - data.position;
        data.position = event.position;
        data.button = event.button;
        data.hit = FrontHit(event.position);
        // Hovering comes before the switch, so an object gets its enter before its down.
        Hover(data, data.hit.object);
        switch (event.kind) {
            case InputEvent::Kind::POINTER_DOWN:
                if (leftOrFinger && !data.down) Down(data);
                break;
            case InputEvent::Kind::POINTER_UP:
                if (leftOrFinger) Up(data);
                if (event.pointerId != InputEvent::MOUSE_POINTER) {
                    // A lifted finger hovers nothing.
                    Hover(data, nullptr);
                    // This ends the life of data, so nothing after it in this pass of the loop may
                    // use that reference.
                    pointers.erase(event.pointerId);
                }
                break;
            case InputEvent::Kind::POINTER_MOVE:
                Move(data);
                break;
            case InputEvent::Kind::WHEEL:
                data.scrollDelta = event.scroll;
                Scroll(data);
                break;
            default:
                break;
        }
        if (!enabled) return;  // a handler switched picking off
    }
    // Runs after the events, so it picks against whatever their handlers changed. It updates
    // hovering only and sends no drag.
    if (inMouse && enabled) {
        PointerEventData& mouse = pointers[InputEvent::MOUSE_POINTER];
        mouse.pointerId = InputEvent::MOUSE_POINTER;
        mouse.delta = *inMouse - mouse.position;
        mouse.position = *inMouse;
        mouse.hit = FrontHit(*inMouse);
        Hover(mouse, mouse.hit.object);
    }
}

// Finds the nearest shared ancestor by climbing from the old object, then sends exits and enters,
// each from the innermost object outwards. With C inside B inside A, and D inside A, going from C
// to D exits C and B and enters D; A hears nothing.
void EventSystem::Hover(PointerEventData& ioData, GameObject* inNow) {
    GameObject* old = ioData.hovered.Get();
    if (old == inNow) return;
    // Objects above both keep the pointer; only those between the common ancestor and each end change.
    GameObject* common = nullptr;
    for (GameObject* each = old; each && inNow; each = each->Parent()) {
        if (inNow->IsChildOf(*each)) {
            common = each;
            break;
        }
    }
    // Both paths are collected before the first call, because a handler may destroy or move
    // objects along them.
    std::vector<Handle<GameObject>> exits;
    for (GameObject* each = old; each && each != common; each = each->Parent()) exits.emplace_back(each);
    std::vector<Handle<GameObject>> enters;
    for (GameObject* each = inNow; each && each != common; each = each->Parent()) enters.emplace_back(each);

    // Set before the calls, so handlers that ask Hovered get the new object.
    ioData.hovered = inNow;
    for (const Handle<GameObject>& each : exits) {
        Execute<IPointerExitHandler>(each.Get(),
                                     [&](IPointerExitHandler& inHandler) { inHandler.OnPointerExit(ioData); });
    }
    for (const Handle<GameObject>& each : enters) {
        Execute<IPointerEnterHandler>(each.Get(),
                                      [&](IPointerEnterHandler& inHandler) { inHandler.OnPointerEnter(ioData); });
    }
}

// Records the press before calling the handler, which receives this same data. An object with only
// a click handler is still remembered as pressed, though it gets no down call.
void EventSystem::Down(PointerEventData& ioData) {
    ioData.down = true;
    ioData.dragging = false;
    ioData.eligibleForClick = true;
    ioData.pressPosition = ioData.position;
    ioData.pressHit = ioData.hit;
    GameObject* target = ioData.hit.object;
    GameObject* press = HandlerOf<IPointerDownHandler>(target);
    if (!press) press = HandlerOf<IPointerClickHandler>(target);
    ioData.pressed = press;
    ioData.dragged = HandlerOf<IDragHandler>(target);
    Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& inHandler) { inHandler.OnPointerDown(ioData); });
}

void EventSystem::Move(PointerEventData& ioData) {
    if (!ioData.down || !ioData.dragged) return;
    // Measured straight from the press point, not along the path, and the limit itself counts:
    // from (100, 100) to (106, 108) is exactly 10 and starts the drag.
    if (!ioData.dragging && glm::distance(ioData.position, ioData.pressPosition) >= DRAG_THRESHOLD) {
        ioData.dragging = true;
        Execute<IBeginDragHandler>(ioData.dragged.Get(),
                                   [&](IBeginDragHandler& inHandler) { inHandler.OnBeginDrag(ioData); });
        if (ioData.pressed.Get() != ioData.dragged.Get()) {
            // The drag belongs to someone else (a list under a button): the button is let go, unclicked.
            Handle<GameObject> pressed = ioData.pressed;
            ioData.pressed = nullptr;
            ioData.eligibleForClick = false;
            Execute<IPointerUpHandler>(pressed.Get(),
                                       [&](IPointerUpHandler& inHandler) { inHandler.OnPointerUp(ioData); });
        }
    }
    // Also reached in the move that began the drag, so OnBeginDrag is followed at once by a first
    // OnDrag.
    if (ioData.dragging) {
        Execute<IDragHandler>(ioData.dragged.Get(), [&](IDragHandler& inHandler) { inHandler.OnDrag(ioData); });
    }
}

void EventSystem::Up(PointerEventData& ioData) {
    if (!ioData.down) return;
    if (ioData.dragging) Move(ioData);  // the last stretch of the drag
    ioData.down = false;
    // Copies are kept, and the click is decided, before any handler runs, since the up handler may
    // change the objects. A release over a label inside the pressed button still clicks, as
    // HandlerOf climbs to the button.
    Handle<GameObject> pressed = ioData.pressed;
    Handle<GameObject> dragged = ioData.dragged;
    const bool wasDragging = ioData.dragging;
    const bool click =
        ioData.eligibleForClick && pressed && HandlerOf<IPointerClickHandler>(ioData.hit.object) == pressed.Get();
    Execute<IPointerUpHandler>(pressed.Get(), [&](IPointerUpHandler& inHandler) { inHandler.OnPointerUp(ioData); });
    // The up handler may have switched picking off, and the observer may destroy the object, hence
    // the repeated tests of enabled and pressed.
    if (click && enabled) {
        if (clickObserver && pressed) clickObserver(*pressed.Get());
        if (pressed)
            Execute<IPointerClickHandler>(pressed.Get(),
                                          [&](IPointerClickHandler& inHandler) { inHandler.OnPointerClick(ioData); });
    }
    if (wasDragging) {
        Execute<IEndDragHandler>(dragged.Get(), [&](IEndDragHandler& inHandler) { inHandler.OnEndDrag(ioData); });
    }
    // Cleared last, so the up, click and end-drag handlers can still read from the data what was
    // pressed and whether a drag was on.
    ioData.pressed = nullptr;
    ioData.dragged = nullptr;
    ioData.dragging = false;
    ioData.eligibleForClick = false;
}

void EventSystem::Scroll(PointerEventData& ioData) {
    GameObject* target = HandlerOf<IScrollHandler>(ioData.hit.object);
    Execute<IScrollHandler>(target, [&](IScrollHandler& inHandler) { inHandler.OnScroll(ioData); });
}

// Lets a pointer go without a click: up, end of drag, then exits. Unlike Up, it clears the press
// state first, so these handlers see a pointer that is no longer down.
void EventSystem::Release(PointerEventData& ioData) {
    Handle<GameObject> pressed = ioData.pressed;
    Handle<GameObject> dragged = ioData.dragged;
    const bool wasDragging = ioData.dragging;
    ioData.down = false;
    ioData.pressed = nullptr;
    ioData.dragged = nullptr;
    ioData.dragging = false;
    ioData.eligibleForClick = false;
    Execute<IPointerUpHandler>(pressed.Get(), [&](IPointerUpHandler& inHandler) { inHandler.OnPointerUp(ioData); });
    if (wasDragging) {
        Execute<IEndDragHandler>(dragged.Get(), [&](IEndDragHandler& inHandler) { inHandler.OnEndDrag(ioData); });
    }
    Hover(ioData, nullptr);
}

}  // namespace brim
