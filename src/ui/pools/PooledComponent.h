#pragma once
// The base of every pooled scene component (loot icons, stat containers, shadows, screen effects). Each
// hand-out begins a new generation of its object as well as of the pool member: handles that the last
// holder kept read empty, and the tweens and routines it started on the object end, so a reused icon
// can never be moved by the menu that had it before.

#include "core/pools/IPoolable.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace brim {

class PooledComponent : public Component, public IPoolable {
public:
    bool IsActiveInPool() const override { return gameObject.ActiveSelf(); }
    void InitForPool() override { gameObject.SetActive(false); }
    void ActivateForPool() override {
        gameObject.NewGeneration();
        gameObject.SetActive(true);
        OnHandedOut();
    }
    void DeactivateForPool() override {
        OnReturned();
        gameObject.SetActive(false);
    }

protected:
    // What a member does of its own when it is handed out and when it comes back.
    virtual void OnHandedOut() {}
    virtual void OnReturned() {}
};

}  // namespace brim
