#pragma once
// GameInputModule: the game's hold on the pointer. A tutorial step can restrict the pointer to a few
// objects (the control its arrow points at, and what lies below that control), given as the objects
// themselves or by name, so that a control which does not exist yet (a pooled creature, the next
// dialog's button) is let through once it appears; the name "ANY" lets every object through while the
// step still waits for its click. Everything else then behaves as if nothing were under the pointer.
// The back key asks it whether input is restricted.
//
// While a restriction holds, a click on an allowed object is announced before that object's own click
// handlers run: a tutorial that waits for the click settles first, and the handler is free to set up
// the next step's restriction without having it lifted under its feet.

#include <string>
#include <vector>

#include "base/Signal.h"
#include "engine/scene/Handle.h"

namespace brim {

class EventSystem;
class GameObject;

class GameInputModule {
public:
    static constexpr const char* ANY = "ANY";

    explicit GameInputModule(EventSystem& inEvents);
    ~GameInputModule();
    GameInputModule(const GameInputModule&) = delete;
    GameInputModule& operator=(const GameInputModule&) = delete;

    // Only objects of these names and their children take the pointer until LiftRestriction; an empty
    // list lets nothing through.
    void RestrictToNames(std::vector<std::string> inNames);
    void LiftRestriction();
    bool PointerHitsAreRestricted() const { return restricted; }
    // The names a restriction lets through (empty for one that lets nothing).
    const std::vector<std::string>& AllowedNames() const { return allowedNames; }
    bool Allows(const GameObject& inHit) const;
    // An object that takes every tap and hands it on to what lies below it, asking Allows itself (the
    // town's scroll catcher, spread over the street): whatever the restriction, it is let through, or
    // nothing below it could ever be reached.
    void LetThrough(GameObject& inRelay);

    // A click on an allowed object while restricted, raised before the object's handlers.
    Signal<> ClickExecutedOnRestrictedRaycast;

private:
    void Install();
    bool IsRelay(const GameObject& inObject) const;

    EventSystem& events;
    std::vector<std::string> allowedNames;
    std::vector<Handle<GameObject>> relays;
    bool restricted = false;
};

}  // namespace brim
