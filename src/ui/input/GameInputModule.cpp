/*
 * Puts a gate in front of the event system's pointer hits by handing it callbacks that ask this
 * object. The click observer stays set for the module's whole life, while the hit filter is there
 * only between Install and LiftRestriction. Both callbacks capture this, so the destructor
 * withdraws them.
 */
#include "ui/input/GameInputModule.h"

#include <algorithm>

#include "engine/input/EventSystem.h"
#include "engine/scene/GameObject.h"

namespace brim {

GameInputModule::GameInputModule(EventSystem& inEvents) : events(inEvents) {
    // A relay's own click is no click on anything allowed: it announces the one it hands on.
    events.SetClickObserver([this](GameObject& inClicked) {
        if (restricted && !IsRelay(inClicked)) ClickExecutedOnRestrictedRaycast.Emit();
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

void GameInputModule::RestrictToNames(std::vector<std::string> inNames) {
    allowedNames = std::move(inNames);
    Install();
}

void GameInputModule::LiftRestriction() {
    allowedNames.clear();
    restricted = false;
    events.SetHitFilter(nullptr);
}

void GameInputModule::LetThrough(GameObject& inRelay) {
    // Entries whose object is gone no longer resolve and are dropped here, so the list doesn't
    // grow with dead relays.
    std::erase_if(relays, [](const Handle<GameObject>& inEach) { return !inEach.Get(); });
    relays.emplace_back(&inRelay);
}

bool GameInputModule::IsRelay(const GameObject& inObject) const {
    return std::any_of(relays.begin(), relays.end(),
                       [&](const Handle<GameObject>& inEach) { return inEach.Get() == &inObject; });
}

bool GameInputModule::Allows(const GameObject& inHit) const {
    if (!restricted || IsRelay(inHit)) return true;
    if (std::find(allowedNames.begin(), allowedNames.end(), ANY) != allowedNames.end()) return true;
    // Climbs from the hit to the root, so naming a button also admits a label inside it.
    for (const GameObject* each = &inHit; each; each = each->Parent()) {
        if (std::find(allowedNames.begin(), allowedNames.end(), each->Name()) != allowedNames.end()) return true;
    }
    return false;
}

}  // namespace brim
