/*
 * Scrolls a content rectangle behind a viewport by dragging, wheel, scrollbars or code. The offset
 * is not stored but measured from where the content lies, 0 at the left or top and growing as it
 * scrolls right or down. Moves go through MoveTo, which shifts the content, updates the bars and
 * then emits onValueChanged; SetOffset stops any running movement first. LateUpdate gathers
 * velocity during a drag and afterwards coasts or springs back.
 */
#include "engine/canvas/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Scrollbar.h"
#include "engine/scene/World.h"

namespace brim {

namespace {

// How far past an end the content shows for a pull of inOvershoot: less and less as the pull grows.
float RubberBand(float inOvershoot, float inViewLength) {
    if (inViewLength <= 0) return 0;
    // The result stays below the view's length: in a view of 500 a pull of 100 shows about 50 and
    // one of 1000 about 262.
    const float stretched = (1.f - 1.f / (std::abs(inOvershoot) * 0.55f / inViewLength + 1.f)) * inViewLength;
    return inOvershoot < 0 ? -stretched : stretched;
}

// A critically damped spring from ioValue towards inTarget that takes about inSmoothTime.
float SmoothDamp(float inValue, float inTarget, float& ioVelocity, float inSmoothTime, float inDeltaTime) {
    const float smoothTime = std::max(0.0001f, inSmoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * inDeltaTime;
    // The polynomial stands close to e^x, so for a step of zero or more the decay lies between 0
    // and 1 and a long frame cannot make the spring swing ever wider.
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = inValue - inTarget;
    const float temp = (ioVelocity + omega * change) * inDeltaTime;
    ioVelocity = (ioVelocity - omega * temp) * decay;
    float result = inTarget + (change + temp) * decay;
    // Never past the target.
    if ((inTarget - inValue > 0.f) == (result > inTarget)) {
        result = inTarget;
        ioVelocity = 0.f;
    }
    return result;
}

}  // namespace

RectTransform& ScrollRect::Viewport() {
    if (RectTransform* set = viewport.Get()) return *set;
    RectTransform* own = gameObject.GetComponent<RectTransform>();
    return own ? *own : gameObject.AddComponent<RectTransform>();
}

ScrollRect::Extent ScrollRect::Measure() const {
    Extent extent;
    RectTransform* body = content.Get();
    if (!body) return extent;
    RectTransform& view = const_cast<ScrollRect*>(this)->Viewport();
    const UIRect viewRect = view.Rect();
    // The content's corners in the viewport's space.
    const auto corners = body->WorldCorners();
    glm::vec2 low = view.WorldToLocal(corners[0]), high = low;
    for (glm::vec2 corner : corners) {
        const glm::vec2 local = view.WorldToLocal(corner);
        low = glm::min(low, local);
        high = glm::max(high, local);
    }
    extent.view = viewRect.Size();
    // Example: content 1200 high in a view of 500, moved up until its top is 300 above the view's,
    // has offset 300 and range 700. Content smaller than the view gets range 0.
    extent.offset = {viewRect.min.x - low.x, high.y - viewRect.max.y};
    extent.range = glm::max(glm::vec2(0.f), (high - low) - viewRect.Size());
    return extent;
}

glm::vec2 ScrollRect::Offset() const { return Measure().offset; }
glm::vec2 ScrollRect::Range() const { return Measure().range; }

glm::vec2 ScrollRect::NormalizedPosition() const {
    const Extent extent = Measure();
    glm::vec2 result{0.f};
    for (int axis = 0; axis < 2; ++axis) {
        // Not clamped: an elastic pull gives values below 0 or above 1. An axis without range
        // stays 0.
        if (extent.range[axis] > 0) result[axis] = extent.offset[axis] / extent.range[axis];
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 inPosition) {
    const Extent extent = Measure();
    SetOffset(inPosition * extent.range);
}

void ScrollRect::SetOffset(glm::vec2 inOffset) {
    StopMovement();
    MoveTo(inOffset);
}

void ScrollRect::MoveTo(glm::vec2 inOffset) {
    RectTransform* body = content.Get();
    if (!body) return;
    const glm::vec2 current = Offset();
    glm::vec2 target = inOffset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!AxisOn(axis)) target[axis] = current[axis];
    }
    // No event goes out when nothing moves, so a caller cannot count on SetOffset to make
    // listeners run.
    if (target == current) return;
    // Scrolling down moves the content up; scrolling right moves it left.
    const glm::vec2 delta = target - current;
    body->SetAnchoredPosition(body->AnchoredPosition() + glm::vec2(-delta.x, delta.y));
    UpdateScrollbars();
    onValueChanged.Emit(NormalizedPosition());
}

void ScrollRect::SetDraggable(bool inOn) {
    draggable = inOn;
    if (!draggable) dragging = false;
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* inScrollbar) { Attach(1, inScrollbar); }
void ScrollRect::SetHorizontalScrollbar(Scrollbar* inScrollbar) { Attach(0, inScrollbar); }

void ScrollRect::Attach(int inAxis, Scrollbar* inScrollbar) {
    bars[inAxis] = inScrollbar;
    barConnections[inAxis].Disconnect();
    if (!inScrollbar) return;
    barConnections[inAxis] = inScrollbar->onValueChanged.Connect([this, inAxis](float inValue) {
        // UpdateScrollbars sets the bar's value itself; an event raised by that must not come back
        // as a scroll, since SetOffset would stop the coasting.
        if (updatingScrollbars) return;
        const Extent extent = Measure();
        glm::vec2 offset = extent.offset;
        offset[inAxis] = inValue * extent.range[inAxis];
        SetOffset(offset);
    });
    UpdateScrollbars();
}

void ScrollRect::UpdateScrollbars() {
    const Extent extent = Measure();
    updatingScrollbars = true;
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = bars[axis].Get();
        if (!bar) continue;
        const float length = extent.range[axis] + extent.view[axis];
        // Range plus view is the content's length, or the view's when the content is shorter: a
        // view of 500 with range 700 gives a size of about 0.42.
        bar->SetSize(length > 0 ? extent.view[axis] / length : 1.f);
        bar->SetValue(extent.range[axis] > 0 ? std::clamp(extent.offset[axis] / extent.range[axis], 0.f, 1.f) : 0.f);
    }
    updatingScrollbars = false;
}

void ScrollRect::OnBeginDrag(const PointerEventData& inEvent) {
    if (!draggable || inEvent.button != PointerButton::LEFT) return;
    // From where the press began, so the content stays under the finger from the first pixel.
    const auto local = Canvas::ScreenToLocal(Viewport(), inEvent.pressPosition);
    if (!local) return;
    dragging = true;
    // OnDrag works out each target from these two start values, so the rubber band acts on the
    // whole pull and does not add up from event to event.
    dragStartPointer = *local;
    dragStartOffset = Offset();
    StopMovement();
}

void ScrollRect::OnDrag(const PointerEventData& inEvent) {
    if (!dragging || !draggable) return;
    const auto local = Canvas::ScreenToLocal(Viewport(), inEvent.position);
    if (!local) return;
    const glm::vec2 moved = *local - dragStartPointer;
    // Local y points up while the offset grows downwards: from offset 100, dragging 40 up gives
    // 140 and 40 down gives 60.
    glm::vec2 target = dragStartOffset + glm::vec2(-moved.x, moved.y);
    const Extent extent = Measure();
    for (int axis = 0; axis < 2; ++axis) {
        const float high = extent.range[axis];
        if (movement == Movement::CLAMPED) target[axis] = std::clamp(target[axis], 0.f, high);
        if (movement == Movement::ELASTIC) {
            if (target[axis] < 0) target[axis] = RubberBand(target[axis], extent.view[axis]);
            if (target[axis] > high) target[axis] = high + RubberBand(target[axis] - high, extent.view[axis]);
        }
    }
    MoveTo(target);
}

void ScrollRect::OnEndDrag(const PointerEventData&) { dragging = false; }

void ScrollRect::OnScroll(const PointerEventData& inEvent) {
    glm::vec2 notches = inEvent.scrollDelta;
    // A list that only scrolls sideways takes the ordinary wheel sideways.
    if (horizontal && !vertical && notches.x == 0) notches.x = -notches.y;
    // Away from the player scrolls towards the start.
    const Extent extent = Measure();
    glm::vec2 target = extent.offset + glm::vec2(notches.x, -notches.y) * scrollSensitivity;
    if (movement != Movement::UNRESTRICTED) target = glm::clamp(target, glm::vec2(0.f), extent.range);
    SetOffset(target);
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    const float deltaTime = GetWorld().Time().unscaledDeltaTime;
    if (deltaTime <= 0) return;
    const Extent extent = Measure();
    glm::vec2 offset = extent.offset;
    if (dragging) {
        if (inertia) {
            // previousOffset comes from the last LateUpdate. Blending in a share of deltaTime *
            // 10, or 16% for a frame of 0.016 s, evens out jerky pointer steps; the cap of 1 keeps
            // a long frame from overshooting.
            const glm::vec2 speed = (offset - previousOffset) / deltaTime;
            velocity = velocity + (speed - velocity) * std::min(1.f, deltaTime * 10.f);
        }
    } else {
        for (int axis = 0; axis < 2; ++axis) {
            if (!AxisOn(axis)) continue;
            const float high = extent.range[axis];
            const float overshoot = offset[axis] < 0 ? offset[axis] : (offset[axis] > high ? offset[axis] - high : 0.f);
            if (movement == Movement::ELASTIC && overshoot != 0) {
                // Subtracting the overshoot gives the nearer end as the target. Velocity left from
                // coasting carries into the spring.
                offset[axis] =
                    SmoothDamp(offset[axis], offset[axis] - overshoot, velocity[axis], elasticity, deltaTime);
                if (std::abs(offset[axis] - (offset[axis] < 0 ? 0.f : high)) < 0.01f) {
                    offset[axis] = std::clamp(offset[axis], 0.f, high);
                    velocity[axis] = 0;
                }
            } else if (inertia && velocity[axis] != 0) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // 0.5 would turn 800 pixels per second into 400.
                velocity[axis] *= std::pow(decelerationRate, deltaTime);
                if (std::abs(velocity[axis]) < 1.f) velocity[axis] = 0;
                offset[axis] += velocity[axis] * deltaTime;
            } else {
                velocity[axis] = 0;
            }
            if (movement == Movement::CLAMPED) {
                const float clamped = std::clamp(offset[axis], 0.f, high);
                if (clamped != offset[axis]) velocity[axis] = 0;
                offset[axis] = clamped;
            }
        }
        // MoveTo rather than SetOffset, which would stop the movement being worked out here.
        if (offset != extent.offset) MoveTo(offset);
    }
    previousOffset = Offset();
    // At rest no MoveTo updates the bars, so they are refreshed here in case the content or view
    // changed size.
    if (!dragging && velocity == glm::vec2(0.f)) UpdateScrollbars();
}

}  // namespace brim
