#pragma once
// Turns what SDL reports into the engine's input events and window events. Positions become drawable
// pixels with the origin at the bottom-left corner; fingers get small ids from 0 in the order they
// touch; the mouse events SDL makes up from touches are dropped, since the fingers arrive themselves.
// (Whether the mouse acts as a finger, on the phone platforms, is the input queue's setting.)

#include <SDL.h>

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "base/Signal.h"
#include "engine/app/AppHooks.h"
#include "engine/input/Input.h"

namespace brim {

// The sizes SDL's coordinates are measured against: the window in its own units and its drawable
// pixels (they differ on high-density screens).
struct WindowMetrics {
    glm::ivec2 windowSize{1, 1};
    glm::ivec2 drawableSize{1, 1};
};

class PlatformEvents : public EventSource {
public:
    // Takes every pending SDL event; the metrics are read from the window the events belong to.
    void PollEvents(Input& ioInput) override;
    // The window's close button was pressed, or the system asked the game to end.
    bool QuitRequested() const override { return quitRequested; }
    // False from the window losing focus until it has it again.
    bool HasFocus() const override { return focused; }

    // One event against known metrics.
    void Translate(const SDL_Event& inEvent, const WindowMetrics& inMetrics, Input& ioInput);

    // The window's new drawable size in pixels.
    Signal<glm::ivec2> onResized;

private:
    int FingerFor(SDL_FingerID inFinger, bool inCreate);
    void ReleaseFinger(SDL_FingerID inFinger);

    bool quitRequested = false;
    bool focused = true;
    std::vector<std::optional<SDL_FingerID>> fingers;  // index: the engine's finger id
};

}  // namespace brim
