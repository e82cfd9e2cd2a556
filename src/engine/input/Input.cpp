/*
 * Gathers pushed events in a queue and, once per step, turns them into the key, button, touch,
 * scroll and text state that the getters report. BeginStep first drops what belonged to the
 * previous step, then takes the queue, rewrites mouse events as finger 0 if asked, and passes each
 * event to Apply in order. Held keys and buttons last across steps, while pressed, released,
 * scroll and text last for one.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace brim {

void Input::Push(InputEvent inEvent) { queue.push_back(std::move(inEvent)); }

// Keys are packed 64 to a word: index 70 is bit 6 of word 1.
void Input::SetBit(KeyBits& ioBits, Key inKey, bool inOn) {
    const auto index = static_cast<std::size_t>(inKey);
    const std::uint64_t mask = std::uint64_t{1} << (index % 64);
    ioBits[index / 64] = inOn ? (ioBits[index / 64] | mask) : (ioBits[index / 64] & ~mask);
}

std::span<const InputEvent> Input::BeginStep() {
    pressed = {};
    released = {};
    buttonsPressed = {};
    buttonsReleased = {};
    scrollDelta = glm::vec2(0.f);
    textTyped.clear();
    // An ended touch stays listed for the whole step in which it ended and goes here, at the start
    // of the next.
    std::erase_if(touches, [](const Touch& inTouch) { return inTouch.phase == TouchPhase::ENDED; });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::STATIONARY;
        touch.delta = glm::vec2(0.f);
    }

    stepEvents.clear();
    // The queue is left with the emptied vector, so events pushed from now on wait for the next
    // step, and both buffers can be reused.
    std::swap(stepEvents, queue);
    if (mouseActsAsTouch) {
        // Mouse events become finger 0 while the left button is down; the rest of the mouse is silent.
        std::vector<InputEvent> translated;
        // A press may have begun in an earlier step; finger 0 still being listed tells that it has
        // not ended.
        bool down = std::any_of(touches.begin(), touches.end(), [](const Touch& t) { return t.id == 0; });
        for (InputEvent event : stepEvents) {
            if (event.pointerId != InputEvent::MOUSE_POINTER ||
                (event.kind != InputEvent::Kind::POINTER_DOWN && event.kind != InputEvent::Kind::POINTER_UP &&
                 event.kind != InputEvent::Kind::POINTER_MOVE && event.kind != InputEvent::Kind::WHEEL)) {
                translated.push_back(std::move(event));
                continue;
            }
            // Moves pass the button test because PointerMove leaves the button at its LEFT
            // default.
            if (event.kind == InputEvent::Kind::WHEEL || event.button != PointerButton::LEFT) continue;
            if (event.kind == InputEvent::Kind::POINTER_DOWN) down = true;
            if (event.kind == InputEvent::Kind::POINTER_MOVE && !down) continue;
            if (event.kind == InputEvent::Kind::POINTER_UP) {
                if (!down) continue;
                // Later moves in the same step are dropped again, until another press.
                down = false;
            }
            event.pointerId = 0;
            translated.push_back(std::move(event));
        }
        stepEvents = std::move(translated);
    }
    for (const InputEvent& event : stepEvents) Apply(event);
    // The returned span looks into stepEvents, so it holds only until the next BeginStep.
    return stepEvents;
}

// Finds the finger's entry or adds one. The reference may dangle once another touch is added, so
// use it at once.
Touch& Input::TouchFor(int inId) {
    for (Touch& touch : touches) {
        if (touch.id == inId) return touch;
    }
    touches.push_back(Touch{.id = inId});
    return touches.back();
}

void Input::Apply(const InputEvent& inEvent) {
    using Kind = InputEvent::Kind;
    const bool mouse = inEvent.pointerId == InputEvent::MOUSE_POINTER;
    switch (inEvent.kind) {
        case Kind::POINTER_DOWN:
            if (mouse) {
                mousePosition = inEvent.position, mouseKnown = true;
                buttonsHeld[Index(inEvent.button)] = true;
                buttonsPressed[Index(inEvent.button)] = true;
            } else {
                Touch& touch = TouchFor(inEvent.pointerId);
                touch.position = inEvent.position;
                touch.phase = TouchPhase::BEGAN;
            }
            break;
        case Kind::POINTER_UP:
            if (mouse) {
                mousePosition = inEvent.position, mouseKnown = true;
                buttonsHeld[Index(inEvent.button)] = false;
                buttonsReleased[Index(inEvent.button)] = true;
            } else {
                Touch& touch = TouchFor(inEvent.pointerId);
                touch.delta += inEvent.position - touch.position;
                touch.position = inEvent.position;
                touch.phase = TouchPhase::ENDED;
            }
            break;
        case Kind::POINTER_MOVE:
            if (mouse) {
                mousePosition = inEvent.position, mouseKnown = true;
            } else {
                Touch& touch = TouchFor(inEvent.pointerId);
                touch.delta += inEvent.position - touch.position;
                touch.position = inEvent.position;
                // A finger that lands and moves within one step still reports BEGAN, so its start
                // is not missed.
                if (touch.phase != TouchPhase::BEGAN) touch.phase = TouchPhase::MOVED;
            }
            break;
        case Kind::WHEEL:
            scrollDelta += inEvent.scroll;
            break;
        case Kind::KEY_DOWN:
            if (inEvent.key == Key::UNKNOWN) break;
            // Repeats of a held key are not new presses, but a repeat for a key not known as held,
            // as after losing focus, counts as one. The test must come before held is set below.
            if (!inEvent.repeat || !KeyHeld(inEvent.key)) SetBit(pressed, inEvent.key, true);
            SetBit(held, inEvent.key, true);
            break;
        case Kind::KEY_UP:
            if (inEvent.key == Key::UNKNOWN) break;
            // Pressed is left alone, so a key tapped within one step reads as both pressed and
            // released, but not held.
            SetBit(held, inEvent.key, false);
            SetBit(released, inEvent.key, true);
            break;
        case Kind::TEXT:
            textTyped += inEvent.text;
            break;
        case Kind::FOCUS_LOST:
            // Releases are noted from the held state, so this must happen before that state is
            // cleared.
            for (std::size_t i = 0; i < static_cast<std::size_t>(Key::COUNT); ++i) {
                if (KeyHeld(static_cast<Key>(i))) SetBit(released, static_cast<Key>(i), true);
            }
            held = {};
            for (std::size_t b = 0; b < buttonsHeld.size(); ++b) {
                if (buttonsHeld[b]) buttonsReleased[b] = true;
            }
            buttonsHeld = {};
            break;
    }
}

// Built from the keys held now, not from the modifiers an event carries; either the left or the
// right key is enough.
std::uint8_t Input::Modifiers() const {
    std::uint8_t mods = MOD_NONE;
    if (KeyHeld(Key::LEFT_SHIFT) || KeyHeld(Key::RIGHT_SHIFT)) mods |= MOD_SHIFT;
    if (KeyHeld(Key::LEFT_CTRL) || KeyHeld(Key::RIGHT_CTRL)) mods |= MOD_CTRL;
    if (KeyHeld(Key::LEFT_ALT) || KeyHeld(Key::RIGHT_ALT)) mods |= MOD_ALT;
    if (KeyHeld(Key::LEFT_SUPER) || KeyHeld(Key::RIGHT_SUPER)) mods |= MOD_SUPER;
    return mods;
}

}  // namespace brim
