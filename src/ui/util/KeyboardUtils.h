#pragma once
// What the player is holding on the keyboard, read in one place for every screen: the input state of
// the current step, as the installed GameServices record names it. Without a record or an input state
// (a headless run, a touch-only test) nothing is held.

namespace brim::Utils {

// True while the left or the right shift key is down.
bool PlayerIsHoldingShift();

}  // namespace brim::Utils
