/*
 * Keeps a handle's place on its track in step with a value and a size, both held within 0 to 1,
 * and turns presses and drags back into values. Pointer positions become fractions of the track
 * counted from the start of the direction, so reversed bars share the same arithmetic. Set moves
 * the handle before it tells listeners. OnDrag relies on the offset stored by OnBeginDrag and does
 * nothing before it.
 */
#include "engine/canvas/Scrollbar.h"

#include <algorithm>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"

namespace brim {

int Scrollbar::Axis() const {
    return direction == Direction::LEFT_TO_RIGHT || direction == Direction::RIGHT_TO_LEFT ? 0 : 1;
}

bool Scrollbar::Reversed() const {
    return direction == Direction::TOP_TO_BOTTOM || direction == Direction::RIGHT_TO_LEFT;
}

void Scrollbar::SetSize(float inSize) {
    const float next = std::clamp(inSize, 0.f, 1.f);
    if (next == size) return;
    size = next;
    UpdateVisuals();
}

void Scrollbar::SetDirection(Direction inDirection) {
    direction = inDirection;
    UpdateVisuals();
}

void Scrollbar::SetHandleRect(RectTransform* inHandle) {
    RectTransform* previous = handle.Get();
    const bool lettingOneGo = previous && previous != inHandle;
    // The old handle is shown again while this bar still holds it; after the swap nothing here
    // could bring it back into sight.
    if (lettingOneGo) ShowIfHiddenByThisBar(*previous);
    handle = inHandle;
    UpdateVisuals();
}

void Scrollbar::SetHidesHandleWhenAllInView(bool inHides) {
    // This has to come before the flag is cleared, because ShowIfHiddenByThisBar does nothing once
    // the flag is off.
    if (!inHides && handle) ShowIfHiddenByThisBar(*handle);
    hidesHandleWhenAllInView = inHides;
    UpdateVisuals();
}

void Scrollbar::ShowIfHiddenByThisBar(RectTransform& ioHandle) const {
    if (hidesHandleWhenAllInView) ioHandle.gameObject.SetActive(true);
}

void Scrollbar::Set(float inValue, bool inNotify) {
    const float next = std::clamp(inValue, 0.f, 1.f);
    // The same value again raises no signal, so a listener that writes it back starts no loop.
    if (next == value) return;
    value = next;
    UpdateVisuals();
    if (inNotify) onValueChanged.Emit(value);
}

RectTransform* Scrollbar::Track() const {
    RectTransform* part = handle.Get();
    GameObject* parent = part ? part->gameObject.Parent() : nullptr;
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

void Scrollbar::UpdateVisuals() {
    RectTransform* part = handle.Get();
    if (!part) return;
    const int axis = Axis();
    // The handle has 1 - size of the track to travel: with size 0.2 and value 0.5 it spans 0.4 to
    // 0.6. A reversed bar mirrors the span, so 0.2 to 0.4 becomes 0.6 to 0.8.
    float start = value * (1.f - size);
    float end = start + size;
    if (Reversed()) {
        const float flippedStart = 1.f - end;
        end = 1.f - start;
        start = flippedStart;
    }
    part->SpanAlong(axis, start, end);
    if (hidesHandleWhenAllInView) part->gameObject.SetActive(size < 1.f);
}

std::optional<float> Scrollbar::TrackFraction(glm::vec2 inScreen) const {
    RectTransform* track = Track();
    if (!track) return std::nullopt;
    const auto local = Canvas::ScreenToLocal(*track, inScreen);
    if (!local) return std::nullopt;
    const UIRect rect = track->Rect();
    const int axis = Axis();
    const float length = rect.Size()[axis];
    if (length <= 0) return std::nullopt;
    const float t = ((*local)[axis] - rect.min[axis]) / length;
    return Reversed() ? 1.f - t : t;
}

void Scrollbar::OnPointerDown(const PointerEventData& inEvent) {
    Selectable::OnPointerDown(inEvent);
    if (inEvent.button != PointerButton::LEFT || !IsInteractable()) return;
    const auto at = TrackFraction(inEvent.position);
    if (!at) return;
    const float handleStart = value * (1.f - size);
    if (*at < handleStart) {
        SetValue(value - size);
    } else if (*at > handleStart + size) {
        SetValue(value + size);
    }
}

void Scrollbar::OnBeginDrag(const PointerEventData& inEvent) {
    if (!IsInteractable()) return;
    const auto at = TrackFraction(inEvent.pressPosition);
    if (!at) return;
    const float handleStart = value * (1.f - size);
    // Dragging the handle itself keeps the spot it was taken by under the pointer.
    grabOffset = (*at >= handleStart && *at <= handleStart + size) ? *at - handleStart : size / 2.f;
    dragging = true;
}

void Scrollbar::OnDrag(const PointerEventData& inEvent) {
    if (!dragging || !IsInteractable()) return;
    const auto at = TrackFraction(inEvent.position);
    if (!at || size >= 1.f) return;
    // Inverts the placement in UpdateVisuals: size 0.2, grab offset 0.1 and pointer at 0.5 give
    // 0.4 / 0.8 = 0.5. The size test above keeps the divisor from being zero.
    SetValue((*at - grabOffset) / (1.f - size));
}

}  // namespace brim
