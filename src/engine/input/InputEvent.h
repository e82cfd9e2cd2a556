#pragma once
// InputEvent: one thing the player did, as the platform layer hands it to the engine. Positions are in
// window pixels with the origin at the bottom-left corner and y growing upwards, the same space the
// cameras' screen conversions use. A mouse is pointer MOUSE_POINTER; fingers have ids from 0.

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>

#include "engine/input/Key.h"

namespace brim {

enum class PointerButton : std::uint8_t { LEFT, RIGHT, MIDDLE };

struct InputEvent {
    static constexpr int MOUSE_POINTER = -1;

    enum class Kind : std::uint8_t {
        POINTER_DOWN,
        POINTER_UP,
        POINTER_MOVE,
        WHEEL,     // scroll: `scroll` in notches, y positive away from the player
        KEY_DOWN,  // `repeat` when the key is held and the system repeats it
        KEY_UP,
        TEXT,       // `text`: UTF-8 typed text, after the keyboard layout and input method
        FOCUS_LOST  // the window lost focus: every key and button counts as released
    };

    Kind kind = Kind::POINTER_MOVE;
    int pointerId = MOUSE_POINTER;
    PointerButton button = PointerButton::LEFT;
    glm::vec2 position{0.f};
    glm::vec2 scroll{0.f};
    Key key = Key::UNKNOWN;
    std::uint8_t modifiers = MOD_NONE;
    bool repeat = false;
    std::string text;

    static InputEvent PointerDown(glm::vec2 inAt, PointerButton inButton = PointerButton::LEFT,
                                  int inPointer = MOUSE_POINTER) {
        return {.kind = Kind::POINTER_DOWN, .pointerId = inPointer, .button = inButton, .position = inAt};
    }
    static InputEvent PointerUp(glm::vec2 inAt, PointerButton inButton = PointerButton::LEFT,
                                int inPointer = MOUSE_POINTER) {
        return {.kind = Kind::POINTER_UP, .pointerId = inPointer, .button = inButton, .position = inAt};
    }
    static InputEvent PointerMove(glm::vec2 inAt, int inPointer = MOUSE_POINTER) {
        return {.kind = Kind::POINTER_MOVE, .pointerId = inPointer, .position = inAt};
    }
    static InputEvent Wheel(glm::vec2 inAt, glm::vec2 inScroll) {
        return {.kind = Kind::WHEEL, .position = inAt, .scroll = inScroll};
    }
    static InputEvent KeyDown(Key inKey, std::uint8_t inModifiers = MOD_NONE, bool inRepeat = false) {
        return {.kind = Kind::KEY_DOWN, .key = inKey, .modifiers = inModifiers, .repeat = inRepeat};
    }
    static InputEvent KeyUp(Key inKey, std::uint8_t inModifiers = MOD_NONE) {
        return {.kind = Kind::KEY_UP, .key = inKey, .modifiers = inModifiers};
    }
    static InputEvent Text(std::string inText) { return {.kind = Kind::TEXT, .text = std::move(inText)}; }
};

}  // namespace brim
