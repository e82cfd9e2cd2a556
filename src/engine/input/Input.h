#pragma once
// Input: the queue of input events and the keyboard, mouse and touch state they leave. The platform
// layer (or a test, or the script driver) pushes events at any time; the app's input phase takes every
// queued event into the step, at once, so that all of a step's code sees the same state:
//   KeyPressed   went down during this step;  KeyHeld   is down now;  KeyReleased   went up this step.
// With the mouse acting as touch, the left button and the moves while it is held arrive as finger 0
// and nothing else of the mouse is reported.

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <span>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"

namespace brim {

enum class TouchPhase : std::uint8_t { BEGAN, MOVED, STATIONARY, ENDED };

struct Touch {
    int id = 0;
    glm::vec2 position{0.f};
    glm::vec2 delta{0.f};  // moved during this step
    TouchPhase phase = TouchPhase::BEGAN;
};

class Input {
public:
    void Push(InputEvent inEvent);
    std::size_t QueuedCount() const { return queue.size(); }

    // The input phase: takes the queued events into this step and returns them in their order.
    std::span<const InputEvent> BeginStep();
    std::span<const InputEvent> StepEvents() const { return stepEvents; }

    bool KeyHeld(Key inKey) const { return Bit(held, inKey); }
    bool KeyPressed(Key inKey) const { return Bit(pressed, inKey); }
    bool KeyReleased(Key inKey) const { return Bit(released, inKey); }
    std::uint8_t Modifiers() const;

    glm::vec2 MousePosition() const { return mousePosition; }
    bool MouseKnown() const { return mouseKnown; }  // false until the mouse has moved or pressed
    bool ButtonHeld(PointerButton inButton) const { return buttonsHeld[Index(inButton)]; }
    bool ButtonPressed(PointerButton inButton) const { return buttonsPressed[Index(inButton)]; }
    bool ButtonReleased(PointerButton inButton) const { return buttonsReleased[Index(inButton)]; }
    glm::vec2 ScrollDelta() const { return scrollDelta; }
    const std::string& TextTyped() const { return textTyped; }
    std::span<const Touch> Touches() const { return touches; }

    void SetMouseActsAsTouch(bool inOn) { mouseActsAsTouch = inOn; }
    bool MouseActsAsTouch() const { return mouseActsAsTouch; }

private:
    using KeyBits = std::array<std::uint64_t, (static_cast<std::size_t>(Key::COUNT) + 63) / 64>;
    static bool Bit(const KeyBits& inBits, Key inKey) {
        const auto index = static_cast<std::size_t>(inKey);
        return (inBits[index / 64] >> (index % 64)) & 1u;
    }
    static void SetBit(KeyBits& ioBits, Key inKey, bool inOn);
    static std::size_t Index(PointerButton inButton) { return static_cast<std::size_t>(inButton); }
    void Apply(const InputEvent& inEvent);
    Touch& TouchFor(int inId);

    std::vector<InputEvent> queue;
    std::vector<InputEvent> stepEvents;
    KeyBits held{}, pressed{}, released{};
    std::array<bool, 3> buttonsHeld{}, buttonsPressed{}, buttonsReleased{};
    glm::vec2 mousePosition{0.f};
    bool mouseKnown = false;
    glm::vec2 scrollDelta{0.f};
    std::string textTyped;
    std::vector<Touch> touches;
    bool mouseActsAsTouch = false;
};

}  // namespace brim
