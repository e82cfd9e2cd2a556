/*
 * Binds a component to its scene object and keeps its live state in step with enabling, activity
 * and destruction. The object arrives through a static slot that must be filled before
 * construction, so derived constructors need not pass it on. Routines, tweens and destruction are
 * handed to the world, with this component as owner or target.
 */
#include "engine/scene/Component.h"

#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace brim {

namespace detail {
GameObject*& ObjectUnderConstruction() {
    // One slot shared by all threads, so components must be constructed on one thread at a time.
    static GameObject* object = nullptr;
    return object;
}
}  // namespace detail

namespace {
GameObject& ConstructingObject() {
    GameObject* object = detail::ObjectUnderConstruction();
    if (!object) throw std::logic_error("A component can only be made by GameObject::AddComponent");
    // Components made inside this constructor belong to whatever they are added to, not to us.
    detail::ObjectUnderConstruction() = nullptr;
    return *object;
}
}  // namespace

// gameObject is declared before transform, so it is already bound when transform is read from it.
Component::Component() : gameObject(ConstructingObject()), transform(gameObject.transform) {}

Component::~Component() = default;

World& Component::GetWorld() const { return gameObject.world; }

void Component::SetEnabled(bool inEnabled) {
    if (enabled == inEnabled) return;
    enabled = inEnabled;
    RefreshLive();
}

void Component::Destroy() {
    if (destroying) return;
    gameObject.world.MarkForDestruction(*this);
}

RoutineHandle Component::StartRoutine(Routine inRoutine) {
    if (!gameObject.activeInHierarchy) {
        throw std::logic_error("A routine cannot start on '" + gameObject.Name() + "', which is inactive");
    }
    return gameObject.world.routines.Start(*this, std::move(inRoutine));
}

void Component::StopRoutine(const RoutineHandle& inRoutine) { gameObject.world.routines.Stop(inRoutine); }

TweenFactory Component::Tween() { return gameObject.world.tweens.For(*this); }

void Component::StopAllRoutines() { gameObject.world.routines.StopAllOwnedBy(*this); }

void Component::RefreshLive() {
    const bool shouldLive = enabled && gameObject.activeInHierarchy && !destroying;
    if (shouldLive == live) return;
    Handle<Component> self(this);
    if (shouldLive) {
        // Set before the callback so that nested changes compare correctly: if OnEnable calls
        // SetEnabled(false), the inner RefreshLive sees live as true and runs OnDisable.
        live = true;
        OnEnable();
    } else {
        live = false;
        OnDisable();
    }
}

}  // namespace brim
