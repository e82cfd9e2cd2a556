#include "ui/input/GameInputModule.h"

#include "engine/input/EventSystem.h"
#include "engine/scene/GameObject.h"

namespace brim {

GameInputModule::~GameInputModule() {
    if (restricted) events.SetHitFilter(nullptr);
}

void GameInputModule::RestrictTo(std::vector<GameObject*> inAllowed) {
    allowed.clear();
    for (GameObject* each : inAllowed) allowed.emplace_back(each);
    restricted = true;
    events.SetHitFilter([this](const GameObject& inHit) { return Allows(inHit); });
}

void GameInputModule::LiftRestriction() {
    allowed.clear();
    restricted = false;
    events.SetHitFilter(nullptr);
}

bool GameInputModule::Allows(const GameObject& inHit) const {
    if (!restricted) return true;
    for (const GameObject* each = &inHit; each; each = each->Parent())
        for (const auto& permitted : allowed)
            if (permitted.Get() == each) return true;
    return false;
}

}  // namespace brim
