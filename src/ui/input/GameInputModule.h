#pragma once
// GameInputModule: the game's hold on the pointer. A tutorial step can restrict the pointer to a few
// objects (the control its arrow points at, and what lies below that control); everything else then
// behaves as if nothing were under the pointer. The back key asks it whether input is restricted.

#include <vector>

#include "engine/scene/Handle.h"

namespace brim {

class EventSystem;
class GameObject;

class GameInputModule {
public:
    explicit GameInputModule(EventSystem& inEvents) : events(inEvents) {}
    ~GameInputModule();
    GameInputModule(const GameInputModule&) = delete;
    GameInputModule& operator=(const GameInputModule&) = delete;

    // Only these objects and their children take the pointer until LiftRestriction.
    void RestrictTo(std::vector<GameObject*> inAllowed);
    void LiftRestriction();
    bool PointerHitsAreRestricted() const { return restricted; }
    bool Allows(const GameObject& inHit) const;

private:
    EventSystem& events;
    std::vector<Handle<GameObject>> allowed;
    bool restricted = false;
};

}  // namespace brim
