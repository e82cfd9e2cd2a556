/*
 * Drains SDL's queue and turns each event it understands into an engine input event, a signal or a
 * flag. PollEvents finds the metrics of the event's window, and Translate does the conversion with
 * them, so Translate can also be called directly with known sizes. Touches pass through a table of
 * slots whose index is the finger id the engine sees; an id lasts from finger down to finger up.
 */
#include "engine/platform/PlatformEvents.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/platform/KeyTranslation.h"

namespace brim {

namespace {
// The centre of window point (x, y), top-down, as drawable pixels bottom-up.
glm::vec2 FromWindow(float inX, float inY, const WindowMetrics& inMetrics) {
    // The window size is raised to at least 1 so that a window of no size does not divide by zero.
    // For an 800x600 window with 1600x1200 drawable pixels the scale is 2, and window point (0, 0)
    // becomes (1, 1199).
    const glm::vec2 scale = glm::vec2(inMetrics.drawableSize) / glm::vec2(glm::max(inMetrics.windowSize, 1));
    return {(inX + 0.5f) * scale.x, static_cast<float>(inMetrics.drawableSize.y) - (inY + 0.5f) * scale.y};
}

// A finger's place, given as fractions of the window top-down.
glm::vec2 FromFraction(float inX, float inY, const WindowMetrics& inMetrics) {
    // Fractions already name a continuous position, so no half-unit is added as for the mouse. A y
    // of 0.25 from the top in a drawable 1000 high gives 750.
    return {inX * static_cast<float>(inMetrics.drawableSize.x),
            (1.f - inY) * static_cast<float>(inMetrics.drawableSize.y)};
}

// Buttons without an engine counterpart give nullopt, which makes Translate drop the event.
std::optional<PointerButton> TranslateButton(Uint8 inButton) {
    switch (inButton) {
        case SDL_BUTTON_LEFT:
            return PointerButton::LEFT;
        case SDL_BUTTON_RIGHT:
            return PointerButton::RIGHT;
        case SDL_BUTTON_MIDDLE:
            return PointerButton::MIDDLE;
        default:
            return std::nullopt;
    }
}

WindowMetrics MetricsOf(Uint32 inWindowId) {
    WindowMetrics metrics;
    SDL_Window* window = SDL_GetWindowFromID(inWindowId);
    // An id that no longer names a window leaves the default 1x1 sizes, which keeps later
    // arithmetic defined.
    if (window == nullptr) return metrics;
    SDL_GetWindowSize(window, &metrics.windowSize.x, &metrics.windowSize.y);
    SDL_GL_GetDrawableSize(window, &metrics.drawableSize.x, &metrics.drawableSize.y);
    if (metrics.drawableSize.x <= 0 || metrics.drawableSize.y <= 0) metrics.drawableSize = metrics.windowSize;
    return metrics;
}

// The window an event belongs to, for those that name one.
Uint32 WindowIdOf(const SDL_Event& inEvent) {
    switch (inEvent.type) {
        case SDL_MOUSEMOTION:
            return inEvent.motion.windowID;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return inEvent.button.windowID;
        case SDL_MOUSEWHEEL:
            return inEvent.wheel.windowID;
        case SDL_WINDOWEVENT:
            return inEvent.window.windowID;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            return inEvent.tfinger.windowID;
        default:
            // SDL gives no window the id 0, so 0 can mean "none named". Key and text events land
            // here too, as their translation needs no sizes.
            return 0;
    }
}
}  // namespace

void PlatformEvents::PollEvents(Input& ioInput) {
    SDL_Event event;
    Uint32 lastWindow = 0;
    WindowMetrics metrics;
    while (SDL_PollEvent(&event) != 0) {
        // Events without a window of their own (a finger on some systems) use the last one seen; a
        // window event may have changed the sizes.
        if (Uint32 id = WindowIdOf(event); id != 0 && (id != lastWindow || event.type == SDL_WINDOWEVENT)) {
            lastWindow = id;
            // Sizes are queried again only on a change of window or on a window event, so a long
            // run of mouse motion in one window costs a single query.
            metrics = MetricsOf(id);
        }
        Translate(event, metrics, ioInput);
    }
}

void PlatformEvents::Translate(const SDL_Event& inEvent, const WindowMetrics& inMetrics, Input& ioInput) {
    switch (inEvent.type) {
        case SDL_MOUSEMOTION:
            // SDL marks the mouse events it makes from touches with this id; letting them through
            // would report each touch twice.
            if (inEvent.motion.which == SDL_TOUCH_MOUSEID) return;
            ioInput.Push(InputEvent::PointerMove(
                FromWindow(static_cast<float>(inEvent.motion.x), static_cast<float>(inEvent.motion.y), inMetrics)));
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (inEvent.button.which == SDL_TOUCH_MOUSEID) return;
            auto button = TranslateButton(inEvent.button.button);
            if (!button) return;
            const glm::vec2 at =
                FromWindow(static_cast<float>(inEvent.button.x), static_cast<float>(inEvent.button.y), inMetrics);
            ioInput.Push(inEvent.type == SDL_MOUSEBUTTONDOWN ? InputEvent::PointerDown(at, *button)
                                                             : InputEvent::PointerUp(at, *button));
            return;
        }
        case SDL_MOUSEWHEEL: {
            if (inEvent.wheel.which == SDL_TOUCH_MOUSEID) return;
            // SDL reports a flipped wheel with both axes negated, so multiplying by -1 brings them
            // back to the usual direction.
            const float flip = inEvent.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
            const glm::vec2 at = FromWindow(static_cast<float>(inEvent.wheel.mouseX),
                                            static_cast<float>(inEvent.wheel.mouseY), inMetrics);
            ioInput.Push(InputEvent::Wheel(at, glm::vec2(inEvent.wheel.preciseX, inEvent.wheel.preciseY) * flip));
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Only a finger going down may claim a slot. A motion or lift of an unknown finger
            // gets -1.
            const int finger = FingerFor(inEvent.tfinger.fingerId, inEvent.type == SDL_FINGERDOWN);
            if (finger < 0) return;  // a finger that went down before we listened
            const glm::vec2 at = FromFraction(inEvent.tfinger.x, inEvent.tfinger.y, inMetrics);
            if (inEvent.type == SDL_FINGERDOWN) {
                ioInput.Push(InputEvent::PointerDown(at, PointerButton::LEFT, finger));
            } else if (inEvent.type == SDL_FINGERMOTION) {
                ioInput.Push(InputEvent::PointerMove(at, finger));
            } else {
                ioInput.Push(InputEvent::PointerUp(at, PointerButton::LEFT, finger));
                // The slot is freed after its id has been used for the last event; without this it
                // would stay taken and later touches would get ever higher ids.
                ReleaseFinger(inEvent.tfinger.fingerId);
            }
            return;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const Key key = TranslateKey(inEvent.key.keysym);
            // Keys the engine has no name for produce no event at all, neither down nor up.
            if (key == Key::UNKNOWN) return;
            const std::uint8_t modifiers = TranslateModifiers(inEvent.key.keysym.mod);
            ioInput.Push(inEvent.type == SDL_KEYDOWN ? InputEvent::KeyDown(key, modifiers, inEvent.key.repeat != 0)
                                                     : InputEvent::KeyUp(key, modifiers));
            return;
        }
        case SDL_TEXTINPUT:
            ioInput.Push(InputEvent::Text(inEvent.text.text));
            return;
        case SDL_WINDOWEVENT:
            switch (inEvent.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // PollEvents has just read the metrics again for this window event, so the
                    // size sent out is the new one.
                    onResized.Emit(inMetrics.drawableSize);
                    return;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    focused = false;
                    // The flag answers HasFocus, while the pushed event puts the loss in order
                    // with the other input.
                    ioInput.Push(InputEvent{.kind = InputEvent::Kind::FOCUS_LOST});
                    return;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    focused = true;
                    return;
                case SDL_WINDOWEVENT_CLOSE:
                    quitRequested = true;
                    return;
                default:
                    return;
            }
        case SDL_QUIT:
            quitRequested = true;
            return;
        default:
            return;
    }
}

// Returns the slot of a finger already known, or claims one if inCreate is set, or gives -1.
int PlatformEvents::FingerFor(SDL_FingerID inFinger, bool inCreate) {
    for (std::size_t i = 0; i < fingers.size(); ++i) {
        if (fingers[i] == inFinger) return static_cast<int>(i);
    }
    if (!inCreate) return -1;
    // The lowest free slot is reused before the list grows: with fingers in slots 0 and 1, lifting
    // the first and touching again gives the new finger 0, while the other keeps 1.
    auto freePlace = std::find(fingers.begin(), fingers.end(), std::nullopt);
    if (freePlace == fingers.end()) freePlace = fingers.insert(fingers.end(), std::nullopt);
    *freePlace = inFinger;
    return static_cast<int>(freePlace - fingers.begin());
}

void PlatformEvents::ReleaseFinger(SDL_FingerID inFinger) {
    for (auto& finger : fingers) {
        // The slot is emptied, not erased, because erasing would shift the ids of fingers still
        // down.
        if (finger == inFinger) finger.reset();
    }
}

}  // namespace brim
