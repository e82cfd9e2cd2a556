#pragma once
// World: owns every scene object and runs the scene's part of each logic step. The app drives it:
//   BeginStep   takes the step's time and carries out a scene load requested in an earlier step;
//   (the app delivers input here)
//   FinishStep  pending Start callbacks, Update, routines, tweens and delayed calls, LateUpdate,
//               end-of-frame routines, then the destruction of everything destroyed during the step.
// Drawing comes after FinishStep, so nothing destroyed in a step is ever drawn.
//
// Scenes: LoadScene(name) takes effect at the start of the next step. Every root of the active scene
// that was not kept with DontDestroyOnLoad is destroyed, the new scene becomes active, its builder (if
// one is registered) runs, and sceneLoaded is raised with its name. Of several loads asked for in one
// step, the last is the one carried out.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Signal.h"
#include "engine/routine/Routines.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/StepTime.h"
#include "engine/tween/Tweens.h"

namespace brim {

class World {
public:
    explicit World(std::string inFirstScene = "scene_main");
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // A new active object, a root of the active scene unless given a parent.
    GameObject& Create(std::string inName, GameObject* inParent = nullptr);

    // With a '/' the argument is a path from a root ("Canvas/Panel/Button"); without one, the first
    // object of that name, depth first through the roots. Only objects active in the hierarchy count.
    GameObject* Find(std::string_view inNameOrPath) const;
    // Every object with that tag, active or not, depth first through the roots.
    std::vector<GameObject*> FindAllWithTag(std::string_view inTag) const;

    Scene& ActiveScene() { return *activeScene; }
    const Scene& ActiveScene() const { return *activeScene; }
    const Scene& Survivors() const { return survivors; }
    void LoadScene(std::string inName);
    bool SceneLoadPending() const { return pendingScene.has_value(); }
    // What a scene holds when it loads; a scene with no builder starts empty.
    void SetSceneBuilder(std::string inName, std::function<void(World&)> inBuilder);
    Signal<const std::string&> sceneLoaded;

    const StepTime& Time() const { return time; }
    Routines& GetRoutines() { return routines; }
    Tweens& GetTweens() { return tweens; }

    // Driven by the app, once each per step, in this order.
    void BeginStep(const StepTime& inTime);
    void FinishStep();

    std::size_t ObjectCount() const { return objects.size(); }
    // Destroys every object at once, survivors too, with their callbacks: the end of the game.
    void DestroyEverything();

    // One T for this world, made on first use and destroyed after every object: the place for
    // registries that components of one kind share (cameras, raycasters, canvases).
    template <typename T>
    T& Shared();

private:
    friend class GameObject;
    friend class Component;

    void RunStarts();
    void RunUpdates(bool inLate);
    void RunDestruction();
    void CarryOutSceneLoad();
    void DestroyRoots(Scene& ioScene);
    void MarkForDestruction(GameObject& inObject);
    void MarkForDestruction(Component& inComponent);
    void Register(Component& inComponent);
    void Unregister(Component& inComponent);
    void AddRoot(GameObject& inObject, Scene& inScene);
    void RemoveRoot(GameObject& inObject);
    void CollectSubtree(GameObject& inObject, std::vector<GameObject*>& ioOut);

    void OnDeactivated(const Trackable& inOwner);

    struct SharedBase {
        virtual ~SharedBase() = default;
    };
    template <typename T>
    struct SharedOf final : SharedBase {
        T value;
    };
    template <typename T>
    static inline const char sharedKey = 0;

    std::vector<std::pair<const void*, std::unique_ptr<SharedBase>>> shared;  // outlives the objects
    StepTime time;
    Routines routines{time};
    Tweens tweens{time};
    std::vector<std::unique_ptr<GameObject>> objects;  // in no order; each knows its slot
    std::unique_ptr<Scene> activeScene;
    Scene survivors{"DontDestroyOnLoad"};
    std::optional<std::string> pendingScene;
    std::map<std::string, std::function<void(World&)>, std::less<>> builders;

    // Every component in order of creation; destroyed ones leave a null until the list is compacted.
    std::vector<Component*> stepList;
    std::size_t unstarted = 0;
    bool stepListHasHoles = false;

    std::vector<Handle<GameObject>> doomedObjects;
    std::vector<Handle<Component>> doomedComponents;
};

template <typename T>
T& World::Shared() {
    for (auto& [key, value] : shared) {
        if (key == &sharedKey<T>) return static_cast<SharedOf<T>*>(value.get())->value;
    }
    auto made = std::make_unique<SharedOf<T>>();
    T& result = made->value;
    shared.emplace_back(&sharedKey<T>, std::move(made));
    return result;
}

}  // namespace brim
