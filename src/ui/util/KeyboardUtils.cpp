/*
 * Reads both shift keys from the installed input state; the record is tested first, so Get() is
 * not called without one.
 */
#include "ui/util/KeyboardUtils.h"

#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "ui/GameServices.h"

namespace brim::Utils {

bool PlayerIsHoldingShift() {
    const Input* input = GameServices::IsInstalled() ? GameServices::Get().input : nullptr;
    return input && (input->KeyHeld(Key::LEFT_SHIFT) || input->KeyHeld(Key::RIGHT_SHIFT));
}

}  // namespace brim::Utils
