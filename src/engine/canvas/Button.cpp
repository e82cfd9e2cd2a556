/*
 * Raises onClick for a left click or a direct Press, while interactable.
 */
#include "engine/canvas/Button.h"

namespace brim {

void Button::Press() {
    if (IsInteractable()) onClick.Emit();
}

void Button::OnPointerClick(const PointerEventData& inEvent) {
    if (inEvent.button == PointerButton::LEFT) Press();
}

}  // namespace brim
