#pragma once
// Component: a piece of behaviour or data attached to one scene object, made only by
// GameObject::AddComponent<T>(...). The engine calls the virtual callbacks below, always on the main
// thread, in this order over a component's life:
//   Awake      inside the AddComponent call, or when the object first becomes active if it was not;
//   OnEnable   whenever it becomes enabled on an active object (right after Awake the first time);
//   Start      once, in the start phase of the next step, before its first Update;
//   Update     every step while enabled and active, then LateUpdate after routines and tweens ran;
//   OnDisable  whenever it stops being enabled on an active object, and before OnDestroy;
//   OnDestroy  in the destruction phase at the end of the step in which it or its object was destroyed,
//              only if it had woken.
// A component that destroys itself (or its object) from any of these, or from its own routine or tween,
// stays valid until the end of the step; Handle<T> reads empty after that.

#include <cstddef>

#include "engine/routine/Routines.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tweens.h"

namespace brim {

class GameObject;
class Transform;
class World;

class Component : public Trackable {
public:
    ~Component() override;

    // The object this component belongs to, and its transform: fixed for the component's whole life.
    GameObject& gameObject;
    Transform& transform;

    World& GetWorld() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool inEnabled);
    // Enabled, on an object active in the hierarchy, and not yet destroyed.
    bool IsActiveAndEnabled() const { return live; }
    // Marks the component for destruction at the end of the step.
    void Destroy();
    bool IsDestroying() const { return destroying; }

    // Routines owned by this component: they end when it is destroyed or its object becomes inactive.
    // Starting one on an inactive object is a programming error.
    RoutineHandle StartRoutine(Routine inRoutine);
    void StopRoutine(const RoutineHandle& inRoutine);
    void StopAllRoutines();

    // Tweens and delayed calls owned by this component: they end when it is destroyed (not when its
    // object is deactivated).
    TweenFactory Tween();

protected:
    Component();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;

    // Brings OnEnable/OnDisable in line with enabled and the object's activity.
    void RefreshLive();

    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool live = false;
    bool destroying = false;
    std::size_t stepIndex = 0;  // place in the world's step list
};

}  // namespace brim
