/*
 * Owns the scene objects and drives them through each logic step. BeginStep takes the new time and
 * carries out a requested scene load; FinishStep then runs starts, updates, routines, tweens and
 * late updates, and destroys what was marked meanwhile. Components are stepped from one flat list
 * of raw pointers in the order they were registered, and a removed one leaves a null there until
 * the list is compacted. Marking and freeing are kept apart, so objects destroyed by a callback
 * stay in memory until RunDestruction has finished the farewells.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <stdexcept>

namespace brim {

namespace {
// Callbacks of dying objects may make new objects that die too; past this many rounds something
// keeps resurrecting itself, which is a programming error.
constexpr int MAX_DESTRUCTION_ROUNDS = 64;
}  // namespace

World::World(std::string inFirstScene) : activeScene(std::make_unique<Scene>(std::move(inFirstScene))) {}

// Done in the destructor's body, while the members still exist, because the callbacks of dying
// objects may use the world.
World::~World() { DestroyEverything(); }

void World::DestroyEverything() {
    // OnDestroy may create objects, so this repeats until none are left or the rounds run out.
    // Unlike a scene load, it then gives up without throwing.
    for (int round = 0; round < MAX_DESTRUCTION_ROUNDS && !objects.empty(); ++round) {
        DestroyRoots(*activeScene);
        DestroyRoots(survivors);
        RunDestruction();
    }
    routines.Clear();
    tweens.Clear();
    // Only objects that kept making new ones as they died are left; they go without their callbacks.
    objects.clear();
    // The list held raw pointers to components that went with their objects, so it and its
    // bookkeeping are reset together.
    stepList.clear();
    unstarted = 0;
    stepListHasHoles = false;
}

GameObject& World::Create(std::string inName, GameObject* inParent) {
    if (inParent && &inParent->world != this)
        throw std::logic_error("World::Create: the parent lives in another world");
    // The constructor is private, so std::make_unique could not call it.
    auto made = std::unique_ptr<GameObject>(new GameObject(*this, std::move(inName)));
    GameObject& object = *made;
    // Slot is the object's index in the list; RunDestruction relies on it to remove an object
    // without searching.
    object.slot = objects.size();
    objects.push_back(std::move(made));
    if (inParent) {
        object.parent = inParent;
        inParent->children.push_back(&object);
        // A new object's activeSelf is true, so the parent's flag alone decides. No callbacks are
        // due, as it has no components yet.
        object.activeInHierarchy = inParent->activeInHierarchy;
    } else {
        AddRoot(object, *activeScene);
    }
    return object;
}

// With a '/', the first name must be that of a root: "Canvas/Panel/Button" looks for a root
// "Canvas" and follows "Panel/Button" below it, going on to the next root of that name if this
// fails. A plain name is searched depth first at any level. The active scene comes before the
// survivors.
GameObject* World::Find(std::string_view inNameOrPath) const {
    if (inNameOrPath.empty()) return nullptr;
    const std::size_t cut = inNameOrPath.find('/');
    const Scene* scenes[] = {activeScene.get(), &survivors};
    if (cut != std::string_view::npos) {
        const std::string_view rootName = inNameOrPath.substr(0, cut);
        const std::string_view rest = inNameOrPath.substr(cut + 1);
        for (const Scene* scene : scenes) {
            for (GameObject* root : scene->roots) {
                if (root->name != rootName || !root->activeInHierarchy) continue;
                GameObject* found = rest.empty() ? root : root->Find(rest);
                if (found && found->activeInHierarchy) return found;
            }
        }
        return nullptr;
    }
    auto search = [&](auto& inSelf, GameObject& inObject) -> GameObject* {
        // Everything below an inactive object is inactive too, so the whole branch can be skipped.
        if (!inObject.activeInHierarchy) return nullptr;
        if (inObject.name == inNameOrPath) return &inObject;
        for (GameObject* child : inObject.children) {
            if (GameObject* found = inSelf(inSelf, *child)) return found;
        }
        return nullptr;
    };
    for (const Scene* scene : scenes) {
        for (GameObject* root : scene->roots) {
            if (GameObject* found = search(search, *root)) return found;
        }
    }
    return nullptr;
}

// Unlike Find, this includes inactive objects, and also those already marked for destruction.
std::vector<GameObject*> World::FindAllWithTag(std::string_view inTag) const {
    std::vector<GameObject*> found;
    auto visit = [&](auto& inSelf, GameObject& inObject) -> void {
        if (inObject.tag == inTag) found.push_back(&inObject);
        for (GameObject* child : inObject.children) inSelf(inSelf, *child);
    };
    for (const Scene* scene : {static_cast<const Scene*>(activeScene.get()), &survivors}) {
        for (GameObject* root : scene->roots) visit(visit, *root);
    }
    return found;
}

// Only notes the name; BeginStep does the loading. A second call before then replaces the first.
void World::LoadScene(std::string inName) { pendingScene = std::move(inName); }

void World::SetSceneBuilder(std::string inName, std::function<void(World&)> inBuilder) {
    builders[std::move(inName)] = std::move(inBuilder);
}

void World::BeginStep(const StepTime& inTime) {
    time = inTime;
    routines.BeginStep();
    tweens.BeginStep();
    // Loading runs RunDestruction, which compacts the step list, so it happens here, before
    // FinishStep starts walking that list.
    if (pendingScene) CarryOutSceneLoad();
}

// Starts come before updates, so a component started now also gets its first Update in this step.
// Destruction comes last, when no pass is walking the step list any more.
void World::FinishStep() {
    RunStarts();
    RunUpdates(false);
    routines.RunStep();
    tweens.RunStep();
    RunUpdates(true);
    routines.RunEndOfFrame();
    RunDestruction();
}

void World::OnDeactivated(const Trackable& inOwner) {
    if (!routines.Empty()) routines.StopAllOwnedBy(inOwner);
}

void World::CarryOutSceneLoad() {
    const std::string name = std::move(*pendingScene);
    // Cleared before any callback or builder runs, so a LoadScene made by one of them is kept for
    // the next BeginStep.
    pendingScene.reset();
    // Roots made by dying objects join the old scene, which is still the active one, so they are
    // caught by the next round. Survivors are left alone.
    for (int round = 0; !activeScene->roots.empty(); ++round) {
        if (round == MAX_DESTRUCTION_ROUNDS)
            throw std::logic_error("Scene '" + activeScene->name + "' keeps making objects as it unloads");
        DestroyRoots(*activeScene);
        RunDestruction();
    }
    activeScene = std::make_unique<Scene>(name);
    // A name without a builder gives an empty scene. The builder runs before the event, so
    // listeners find its objects in place.
    if (auto found = builders.find(name); found != builders.end()) found->second(*this);
    sceneLoaded.Emit(name);
}

void World::DestroyRoots(Scene& ioScene) {
    for (GameObject* root : std::vector<GameObject*>(ioScene.roots)) root->Destroy();
}

void World::RunStarts() {
    if (unstarted == 0) return;
    // The size is read afresh each time, so components attached by a Start can start in this same
    // pass. Components that are not live stay counted in unstarted and are looked at again next
    // step.
    for (std::size_t i = 0; i < stepList.size() && unstarted > 0; ++i) {
        Component* component = stepList[i];
        if (!component || component->started || !component->live) continue;
        if (component->destroying || component->gameObject.destroying) continue;
        component->started = true;
        --unstarted;
        component->Start();
    }
}

void World::RunUpdates(bool inLate) {
    // Components added during this pass wait for the next step: they have not started yet.
    const std::size_t count = stepList.size();
    // Walks by index because a callback may attach components, and the growing vector would
    // invalidate iterators.
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = stepList[i];
        if (!component || !component->started || !component->live) continue;
        if (component->destroying || component->gameObject.destroying) continue;
        if (inLate) {
            component->LateUpdate();
        } else {
            component->Update();
        }
    }
}

// The subtree gets only the destroying flag, while the object itself is also doomed. SetParent
// relies on the difference: a child moved out from under it drops the mark, the object itself
// keeps it.
void World::MarkForDestruction(GameObject& inObject) {
    auto mark = [](auto& inSelf, GameObject& inEach) -> void {
        inEach.destroying = true;
        for (GameObject* child : inEach.children) inSelf(inSelf, *child);
    };
    mark(mark, inObject);
    inObject.doomed = true;
    doomedObjects.emplace_back(&inObject);
}

// The component stays in its object's list until RunDestruction, but the GetComponent family skips
// it from now on.
void World::MarkForDestruction(Component& inComponent) {
    inComponent.destroying = true;
    doomedComponents.emplace_back(&inComponent);
}

// Puts each parent before its children; RunDestruction walks the result backwards to free children
// first.
void World::CollectSubtree(GameObject& inObject, std::vector<GameObject*>& ioOut) {
    ioOut.push_back(&inObject);
    for (GameObject* child : inObject.children) CollectSubtree(*child, ioOut);
}

// Works in two phases. First it runs all farewell callbacks, repeating until they doom nothing
// more; nothing is freed meanwhile, so the raw pointers gathered stay valid. Then it empties the
// handles, ends what the dead owned, unlinks them and frees the memory.
void World::RunDestruction() {
    if (doomedObjects.empty() && doomedComponents.empty()) return;
    std::vector<Component*> goneComponents;  // destroyed alone, their objects stay
    std::vector<GameObject*> goneRoots;      // destroyed with their whole subtree

    // OnDisable, then OnDestroy if it ever woke; each at most once however it was doomed. A subtree
    // is first disabled whole, so that no OnDestroy finds a neighbour still enabled.
    auto disable = [](Component& inComponent) {
        // The flag drops before the callback, so a component reached again by another path is not
        // disabled twice.
        if (inComponent.live) {
            inComponent.live = false;
            inComponent.OnDisable();
        }
    };
    auto destroy = [](Component& inComponent) {
        if (inComponent.awoken) {
            inComponent.awoken = false;
            inComponent.OnDestroy();
        }
    };

    // Each pass drains both doomed lists, then looks for late arrivals under everything gathered
    // so far. It ends when a pass finds neither.
    for (int pass = 0;; ++pass) {
        if (pass == MAX_DESTRUCTION_ROUNDS) throw std::logic_error("Dying objects keep gaining children");
        for (int round = 0; !doomedObjects.empty() || !doomedComponents.empty(); ++round) {
            if (round == MAX_DESTRUCTION_ROUNDS)
                throw std::logic_error("Objects keep destroying one another without end");
            // The lists are taken over whole because the callbacks below may add to them; what
            // they add is handled in the next round.
            std::vector<Handle<Component>> components = std::move(doomedComponents);
            std::vector<Handle<GameObject>> roots = std::move(doomedObjects);
            doomedComponents.clear();
            doomedObjects.clear();
            for (const Handle<Component>& handle : components) {
                Component* component = handle.Get();
                if (!component ||
                    std::find(goneComponents.begin(), goneComponents.end(), component) != goneComponents.end())
                    continue;
                goneComponents.push_back(component);
                disable(*component);
                destroy(*component);
            }
            for (const Handle<GameObject>& handle : roots) {
                GameObject* root = handle.Get();
                if (!root || std::find(goneRoots.begin(), goneRoots.end(), root) != goneRoots.end()) continue;
                goneRoots.push_back(root);
                std::vector<GameObject*> subtree;
                CollectSubtree(*root, subtree);
                // Gathered as handles before any callback runs, since callbacks may attach
                // components or move objects while the loops go on.
                std::vector<Handle<Component>> all;
                for (GameObject* object : subtree) {
                    object->destroying = true;
                    for (auto& component : object->components) all.emplace_back(component.get());
                }
                // One taken out from under the dying root by a neighbour's farewell (a pooled icon handed
                // back) is saved, and must wake as it was when it is used again.
                for (const Handle<Component>& each : all) {
                    if (Component* component = each.Get(); component && component->gameObject.destroying)
                        disable(*component);
                }
                for (const Handle<Component>& each : all) {
                    if (Component* component = each.Get(); component && component->gameObject.destroying)
                        destroy(*component);
                }
            }
        }

        // Late arrivals: objects made under a dying one, or components added to one, after it was
        // gathered. They are finished like the rest, which may doom more.
        std::vector<Handle<Component>> late;
        for (GameObject* root : goneRoots) {
            std::vector<GameObject*> subtree;
            CollectSubtree(*root, subtree);
            for (GameObject* object : subtree) {
                object->destroying = true;
                for (auto& component : object->components) {
                    // Finished components have both flags down, so they are not picked up again.
                    // One that never woke is not either: it is freed without callbacks.
                    if (component->live || component->awoken) late.emplace_back(component.get());
                }
            }
        }
        if (late.empty() && doomedObjects.empty() && doomedComponents.empty()) break;
        for (const Handle<Component>& each : late) {
            if (Component* component = each.Get()) disable(*component);
        }
        for (const Handle<Component>& each : late) {
            if (Component* component = each.Get()) destroy(*component);
        }
    }

    // A root whose ancestor is also gone goes with that ancestor.
    std::erase_if(goneRoots, [&](GameObject* inRoot) {
        for (GameObject* up = inRoot->parent; up; up = up->parent) {
            if (std::find(goneRoots.begin(), goneRoots.end(), up) != goneRoots.end()) return true;
        }
        return false;
    });
    // The same goes for components: one whose object, or an ancestor of it, is going leaves with
    // that object, and removing it here as well would unregister it twice.
    std::erase_if(goneComponents, [&](Component* inComponent) {
        for (GameObject* up = &inComponent->gameObject; up; up = up->parent) {
            if (std::find(goneRoots.begin(), goneRoots.end(), up) != goneRoots.end()) return true;
        }
        return false;
    });

    // Handles read empty before any memory goes, so that nothing freed below can be reached through one.
    std::vector<GameObject*> goneObjects;
    for (GameObject* root : goneRoots) CollectSubtree(*root, goneObjects);
    for (Component* component : goneComponents) component->Invalidate();
    for (GameObject* object : goneObjects) {
        object->Invalidate();
        for (auto& component : object->components) component->Invalidate();
    }
    // What the dead owned ends while their memory is still there: a routine's locals may touch it.
    routines.SweepDead();
    tweens.SweepDead();

    for (Component* component : goneComponents) {
        // Must come before the erase, which frees the component.
        Unregister(*component);
        auto& list = component->gameObject.components;
        list.erase(
            std::find_if(list.begin(), list.end(), [&](const auto& inEach) { return inEach.get() == component; }));
    }
    for (GameObject* root : goneRoots) {
        // Only the top of each dying subtree needs unlinking from something that lives on; the
        // links inside it die with it.
        if (root->parent) {
            std::erase(root->parent->children, root);
            root->parent = nullptr;
        } else {
            RemoveRoot(*root);
        }
    }
    // Children before parents, so that no object outlives its parent even for a moment.
    for (auto it = goneObjects.rbegin(); it != goneObjects.rend(); ++it) {
        GameObject* object = *it;
        for (auto& component : object->components) Unregister(*component);
        const std::size_t slot = object->slot;
        std::unique_ptr<GameObject> dying = std::move(objects[slot]);
        // Fills the gap with the last object instead of shifting the rest: with five objects and
        // slot 1, the one at 4 moves to 1 and its slot is updated. The last object itself needs no
        // move.
        if (slot + 1 != objects.size()) {
            objects[slot] = std::move(objects.back());
            objects[slot]->slot = slot;
        }
        objects.pop_back();
        // The children were freed earlier in this backward walk, so these pointers are stale. The
        // object itself goes only now, when the list is whole again.
        dying->children.clear();
        dying.reset();
    }

    // An object taken out from under a dying parent before the end of the step lives on.
    for (auto& object : objects) object->destroying = object->doomed = false;

    // Closes the gaps in one go, keeping the order: A, null, C becomes A, C, and C's stepIndex
    // goes from 2 to 1. Unregister relies on these indices.
    if (stepListHasHoles) {
        std::erase(stepList, nullptr);
        for (std::size_t i = 0; i < stepList.size(); ++i) stepList[i]->stepIndex = i;
        stepListHasHoles = false;
    }
}

// Appends at the end, so components start and update in the order they were attached.
void World::Register(Component& inComponent) {
    inComponent.stepIndex = stepList.size();
    stepList.push_back(&inComponent);
    ++unstarted;
}

// Leaves a null instead of erasing, so the stepIndex of every other component stays right until
// the list is compacted.
void World::Unregister(Component& inComponent) {
    stepList[inComponent.stepIndex] = nullptr;
    stepListHasHoles = true;
    if (!inComponent.started) --unstarted;
    inComponent.started = true;  // never counted again
}

// Does not take the object out of a former scene; callers do that first with RemoveRoot, or it
// would be listed in two.
void World::AddRoot(GameObject& inObject, Scene& inScene) {
    inObject.scene = &inScene;
    inScene.roots.push_back(&inObject);
}

// Does nothing for an object that is in no scene. Afterwards the object belongs to none until
// AddRoot or a new parent takes it.
void World::RemoveRoot(GameObject& inObject) {
    if (!inObject.scene) return;
    std::erase(inObject.scene->roots, &inObject);
    inObject.scene = nullptr;
}

}  // namespace brim
