/*
 * Turns pointer events, the interactable flag and the canvas groups into one of four states, and
 * shows that state as a tint or a sprite. The handlers record what the pointer did and call
 * Refresh, which evaluates the state and passes it to Show when it changed or must appear at once.
 * Show starts a fade, and Update carries it on frame by frame.
 */
#include "engine/canvas/Selectable.h"

#include <algorithm>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/UIImage.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace brim {

void Selectable::SetInteractable(bool inOn) {
    if (interactable == inOn) return;
    interactable = inOn;
    Refresh(false);
}

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::Resolve(gameObject).interactable;
}

Graphic* Selectable::TargetGraphic() const {
    if (Graphic* set = target.Get()) return set;
    return gameObject.GetComponent<Graphic>();
}

void Selectable::SetTransition(Transition inTransition) {
    // White clears any tint the old transition left, which a sprite swap would otherwise keep;
    // Refresh then applies the new look at once.
    if (Graphic* graphic = TargetGraphic()) graphic->SetTint(Color::White());
    transition = inTransition;
    Refresh(true);
}

void Selectable::SetSprites(Sprites inSprites) {
    sprites = std::move(inSprites);
    // Call this while the image shows its normal sprite: it is kept for NORMAL and for states that
    // have no sprite of their own.
    if (auto* image = dynamic_cast<UIImage*>(TargetGraphic())) normalSprite = image->GetSprite();
    Refresh(true);
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    pointerInside = true;
    Refresh(false);
}

void Selectable::OnPointerExit(const PointerEventData&) {
    pointerInside = false;
    Refresh(false);
}

void Selectable::OnPointerDown(const PointerEventData& inEvent) {
    if (inEvent.button != PointerButton::LEFT) return;
    pointerDown = true;
    Refresh(false);
}

void Selectable::OnPointerUp(const PointerEventData& inEvent) {
    if (inEvent.button != PointerButton::LEFT) return;
    pointerDown = false;
    Refresh(false);
}

void Selectable::OnEnable() { Refresh(true); }

void Selectable::OnDisable() {
    pointerInside = pointerDown = false;
    // Shown directly, not through Refresh, because Evaluate answers DISABLED for a component that
    // is not active and enabled.
    Show(State::NORMAL, true);
    state = State::NORMAL;
}

Selectable::State Selectable::Evaluate() const {
    if (!IsInteractable()) return State::DISABLED;
    if (pointerDown && pointerInside) return State::PRESSED;
    // A press dragged off the widget stays highlighted, and turns back to PRESSED if the pointer
    // returns while still held.
    if (pointerDown || pointerInside) return State::HIGHLIGHTED;
    return State::NORMAL;
}

Color Selectable::StateColor(State inState) const {
    switch (inState) {
        case State::HIGHLIGHTED:
            return colors.highlighted;
        case State::PRESSED:
            return colors.pressed;
        case State::DISABLED:
            return colors.disabled;
        case State::NORMAL:
            break;
    }
    return colors.normal;
}

void Selectable::Refresh(bool inInstant) {
    const State now = Evaluate();
    // An instant refresh goes on even in the same state, so new sprites or a new transition are
    // applied.
    if (now == state && !inInstant) return;
    state = now;
    Show(now, inInstant);
}

void Selectable::Show(State inState, bool inInstant) {
    Graphic* graphic = TargetGraphic();
    if (!graphic) return;
    if (transition == Transition::COLOR_TINT) {
        // Starting from the tint now on the graphic lets a fade interrupted halfway turn to its
        // new colour without a jump.
        fadeFrom = graphic->Tint();
        fadeElapsed = 0.f;
        fading = !inInstant && colors.fadeSeconds > 0.f;
        if (!fading) graphic->SetTint(StateColor(inState));
    } else if (transition == Transition::SPRITE_SWAP) {
        if (auto* image = dynamic_cast<UIImage*>(graphic)) {
            std::shared_ptr<const Sprite> shown = normalSprite;
            if (inState == State::HIGHLIGHTED && sprites.highlighted) shown = sprites.highlighted;
            if (inState == State::PRESSED && sprites.pressed) shown = sprites.pressed;
            if (inState == State::DISABLED && sprites.disabled) shown = sprites.disabled;
            if (shown) image->SetSprite(shown);
        }
    }
}

void Selectable::Update() {
    // A group above may have turned interactable on or off.
    Refresh(false);
    if (!fading) return;
    Graphic* graphic = TargetGraphic();
    if (!graphic) return;
    fadeElapsed += GetWorld().Time().unscaledDeltaTime;
    const float t = std::min(1.f, fadeElapsed / colors.fadeSeconds);
    // The blend runs from the fixed starting tint, so it is linear in time: 0.025 s into a 0.1 s
    // fade gives t = 0.25. At t = 1 the fade ends.
    graphic->SetTint(Lerp(fadeFrom, StateColor(state), t));
    fading = t < 1.f;
}

}  // namespace brim
