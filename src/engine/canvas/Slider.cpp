/*
 * Maps a pointer position on a track to a value in a range, and the value back to the anchors of a
 * fill and a handle. Presses and drags both go through FollowPointer, which works out a fraction
 * of the track and hands it to the same Set that code uses. Set limits the value, redraws and then
 * notifies, so listeners find the parts already moved.
 */
#include "engine/canvas/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"

namespace brim {

int Slider::Axis() const {
    return direction == Direction::LEFT_TO_RIGHT || direction == Direction::RIGHT_TO_LEFT ? 0 : 1;
}

bool Slider::Reversed() const { return direction == Direction::RIGHT_TO_LEFT || direction == Direction::TOP_TO_BOTTOM; }

void Slider::SetRange(float inMin, float inMax) {
    minValue = inMin;
    // A maximum below the minimum is raised to it, since clamping needs ordered bounds: 5 and 3
    // give the range 5 to 5. The current value is then fitted to the new range, and listeners hear
    // of it if it moved.
    maxValue = std::max(inMin, inMax);
    Set(value, true);
}

void Slider::SetWholeNumbers(bool inOn) {
    wholeNumbers = inOn;
    Set(value, true);
}

void Slider::SetDirection(Direction inDirection) {
    direction = inDirection;
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero, so it counts as standing at the start.
    if (maxValue <= minValue) return 0.f;
    return (value - minValue) / (maxValue - minValue);
}

void Slider::SetNormalizedValue(float inValue) { SetValue(minValue + (maxValue - minValue) * inValue); }

void Slider::Set(float inValue, bool inNotify) {
    float next = std::clamp(inValue, minValue, maxValue);
    if (wholeNumbers) next = std::round(next);
    const bool changed = next != value;
    value = next;
    // Runs even for an unchanged value, because a new range moves the parts all the same: 5 is
    // halfway in 0 to 10 but a quarter along 0 to 20.
    UpdateVisuals();
    if (changed && inNotify) onValueChanged.Emit(value);
}

void Slider::SetFillRect(RectTransform* inFill) {
    fill = inFill;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* inHandle) {
    handle = inHandle;
    UpdateVisuals();
}

RectTransform& Slider::Track() {
    for (RectTransform* part : {handle.Get(), fill.Get()}) {
        if (part && part->gameObject.Parent()) {
            if (auto* track = part->gameObject.Parent()->GetComponent<RectTransform>()) return *track;
        }
    }
    RectTransform* own = gameObject.GetComponent<RectTransform>();
    return own ? *own : gameObject.AddComponent<RectTransform>();
}

void Slider::UpdateVisuals() {
    const int axis = Axis();
    // Here t is the place on the track, not the value: reversed at 0.25, the handle stands at 0.75
    // and the fill covers 0.75 to 1.
    const float t = Reversed() ? 1.f - NormalizedValue() : NormalizedValue();
    if (RectTransform* part = fill.Get()) part->SpanAlong(axis, Reversed() ? t : 0.f, Reversed() ? 1.f : t);
    if (RectTransform* part = handle.Get()) {
        glm::vec2 anchorMin = part->AnchorMin(), anchorMax = part->AnchorMax();
        // Both anchors meet at one point and the offset along the axis is zeroed, so the handle
        // sits on the value; the other axis is left alone.
        anchorMin[axis] = anchorMax[axis] = t;
        part->SetAnchors(anchorMin, anchorMax);
        glm::vec2 position = part->AnchoredPosition();
        position[axis] = 0.f;
        part->SetAnchoredPosition(position);
    }
}

void Slider::FollowPointer(const PointerEventData& inEvent) {
    if (!IsInteractable()) return;
    RectTransform& track = Track();
    const auto local = Canvas::ScreenToLocal(track, inEvent.position);
    if (!local) return;
    const UIRect rect = track.Rect();
    const int axis = Axis();
    const float length = rect.Size()[axis];
    if (length <= 0) return;
    float t = std::clamp(((*local)[axis] - rect.min[axis]) / length, 0.f, 1.f);
    if (Reversed()) t = 1.f - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEventData& inEvent) {
    Selectable::OnPointerDown(inEvent);
    if (inEvent.button == PointerButton::LEFT) FollowPointer(inEvent);
}

void Slider::OnBeginDrag(const PointerEventData& inEvent) { FollowPointer(inEvent); }

void Slider::OnDrag(const PointerEventData& inEvent) { FollowPointer(inEvent); }

}  // namespace brim
