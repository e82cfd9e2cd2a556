#include "ui/input/GameInputModule.h"

#include <algorithm>

#include "engine/input/EventSystem.h"
#include "engine/scene/GameObject.h"

namespace brim {

GameInputModule::GameInputModule(EventSystem& inEvents) : events(inEvents) {
    events.SetClickObserver([this](GameObject&) {
        if (restricted) ClickExecutedOnRestrictedRaycast.Emit();
    });
}

GameInputModule::~GameInputModule() {
    events.SetClickObserver(nullptr);
    if (restricted) events.SetHitFilter(nullptr);
}

void GameInputModule::Install() {
    restricted = true;
    events.SetHitFilter([this](const GameObject& inHit) { return Allows(inHit); });
}

void GameInputModule::RestrictTo(std::vector<GameObject*> inAllowed) {
    allowed.clear();
    allowedNames.clear();
    for (GameObject* each : inAllowed) allowed.emplace_back(each);
    Install();
}

void GameInputModule::RestrictToNames(std::vector<std::string> inNames) {
    allowed.clear();
    allowedNames = std::move(inNames);
    Install();
}

void GameInputModule::LiftRestriction() {
    allowed.clear();
    allowedNames.clear();
    restricted = false;
    events.SetHitFilter(nullptr);
}

bool GameInputModule::Allows(const GameObject& inHit) const {
    if (!restricted) return true;
    if (std::find(allowedNames.begin(), allowedNames.end(), ANY) != allowedNames.end()) return true;
    for (const GameObject* each = &inHit; each; each = each->Parent()) {
        for (const auto& permitted : allowed)
            if (permitted.Get() == each) return true;
        if (std::find(allowedNames.begin(), allowedNames.end(), each->Name()) != allowedNames.end()) return true;
    }
    return false;
}

}  // namespace brim
