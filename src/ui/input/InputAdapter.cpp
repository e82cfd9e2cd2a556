/*
 * Turns pointer callbacks into signals that other code subscribes to, and switches the software
 * cursor's picture as the pointer enters and leaves. The cursor is looked up anew at each switch;
 * where there is none, that step is skipped and the signals still fire.
 */
#include "ui/input/InputAdapter.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "ui/GameServices.h"
#include "ui/input/CursorController.h"

namespace brim {

namespace {
CursorController* SoftwareCursor() {
    return GameServices::IsInstalled() ? GameServices::Get().cursorController : nullptr;
}
}  // namespace

void InputAdapter::ClearInputEvents() {
    OnClick.DisconnectAll();
    OnMouseDown.DisconnectAll();
    OnMouseUp.DisconnectAll();
    EDrag.DisconnectAll();
    EEndDrag.DisconnectAll();
}

void InputAdapter::TurnInvisible() {
    if (auto* renderer = gameObject.GetComponent<SpriteRenderer>()) renderer->SetEnabled(false);
}

void InputAdapter::OnPointerClick(const PointerEventData&) { OnClick.Emit(); }
void InputAdapter::OnPointerDown(const PointerEventData&) { OnMouseDown.Emit(); }
void InputAdapter::OnPointerUp(const PointerEventData&) { OnMouseUp.Emit(); }
void InputAdapter::OnDrag(const PointerEventData& inEvent) { EDrag.Emit(inEvent); }
void InputAdapter::OnEndDrag(const PointerEventData& inEvent) { EEndDrag.Emit(inEvent); }

void InputAdapter::OnPointerEnter(const PointerEventData&) {
    if (!raisesHand) return;
    if (CursorController* cursor = SoftwareCursor()) cursor->SwitchToHoverState();
}

void InputAdapter::OnPointerExit(const PointerEventData&) {
    if (!raisesHand) return;
    if (CursorController* cursor = SoftwareCursor()) cursor->SwitchToNormalState();
}

void CursorDownUpListener::ClearListeners() {
    EPointerDown.DisconnectAll();
    EPointerUp.DisconnectAll();
}

void CursorDownUpListener::OnPointerDown(const PointerEventData&) { EPointerDown.Emit(); }
void CursorDownUpListener::OnPointerUp(const PointerEventData&) { EPointerUp.Emit(); }
// No press is tracked, so a plain hover that leaves also emits EPointerUp; subscribers have to
// accept a release without a press before it.
void CursorDownUpListener::OnPointerExit(const PointerEventData&) { EPointerUp.Emit(); }

void CursorHoverListener::OnPointerEnter(const PointerEventData&) {
    CursorController* cursor = SoftwareCursor();
    raisedOn = cursor;
    if (cursor) cursor->SwitchToHoverState();
}

void CursorHoverListener::OnPointerExit(const PointerEventData&) {
    // Cleared so that a later OnDisable doesn't lower a hand another element has raised since.
    raisedOn = nullptr;
    if (CursorController* cursor = SoftwareCursor()) cursor->SwitchToNormalState();
}

void CursorHoverListener::OnDisable() {
    // Read before the handle is cleared. It is empty when the pointer wasn't over this element,
    // and the cursor is then left alone.
    CursorController* cursor = raisedOn.Get();
    raisedOn = nullptr;
    if (cursor) cursor->SwitchToNormalState();
}

}  // namespace brim
