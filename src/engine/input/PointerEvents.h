#pragma once
// Pointer events as components receive them. A component takes part by deriving from the handler
// interfaces it wants; the EventSystem finds it on the object under the pointer or, failing that, on
// the nearest ancestor that has one (so a label inside a button lets the button take the click).
// Enter and exit go to every object along the way between the old hovered object and the new one.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/input/InputEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace brim {

class Raycaster;

// One object under the pointer, as a raycaster saw it. Hits sort front first by priority (the
// raycaster's: a screen canvas over the world), then sorting layer, sorting order, depth (the later
// drawn the higher), then distance from the camera.
struct RaycastHit {
    GameObject* object = nullptr;
    Raycaster* raycaster = nullptr;
    float priority = 0.f;
    int sortingLayer = 0;
    int sortingOrder = 0;
    int depth = 0;
    float distance = 0.f;
    glm::vec3 worldPosition{0.f};
};

struct PointerEventData {
    int pointerId = InputEvent::MOUSE_POINTER;
    PointerButton button = PointerButton::LEFT;
    glm::vec2 position{0.f};
    glm::vec2 delta{0.f};  // since the previous event of this pointer
    glm::vec2 pressPosition{0.f};
    glm::vec2 scrollDelta{0.f};
    RaycastHit hit;       // the front object under the pointer now, if any
    RaycastHit pressHit;  // the one it was pressed on
    Handle<GameObject> hovered;
    Handle<GameObject> pressed;  // the object that took the press (a down or click handler)
    Handle<GameObject> dragged;  // the object that takes the drag, once one may start
    bool down = false;
    bool dragging = false;
    bool eligibleForClick = false;
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& inEvent) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& inEvent) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& inEvent) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& inEvent) = 0;
};
// Pressed and released on the same object, with no drag begun in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& inEvent) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& inEvent) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& inEvent) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& inEvent) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& inEvent) = 0;
};

}  // namespace brim
