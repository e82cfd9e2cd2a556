#pragma once
// GameObject: a node of the scene tree. It has a name, an active flag, a layer, a transform, a parent,
// ordered children and components. The World owns every object; code keeps a GameObject& only for the
// current call and a Handle<GameObject> beyond it.
//
//   GameObject& panel = world.Create("Panel", &canvas);
//   auto& button = panel.AddChild("Button").AddComponent<Button>(options);
//   panel.Find("Button/Label")            // path below this object, inactive ones included
//   world.Find("Canvas/Panel/Button")     // path from a root, active objects only
//
// Active: an object is active in the hierarchy when it and every ancestor are active. Deactivating
// an object disables its components (OnDisable) and stops the routines they own; tweens keep running.
// Destroy marks the object and its subtree; they are destroyed at the end of the step.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace brim {

class Scene;
class World;

class GameObject final : public Trackable {
public:
    ~GameObject() override;

    World& world;
    Transform transform;

    const std::string& Name() const { return name; }
    void SetName(std::string inName) { name = std::move(inName); }
    int Layer() const { return layer; }
    void SetLayer(int inLayer) { layer = inLayer; }
    // A word that marks objects of one kind across scenes (World::FindAllWithTag); empty by default.
    const std::string& Tag() const { return tag; }
    void SetTag(std::string inTag) { tag = std::move(inTag); }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool inActive);

    // Hierarchy. SetParent(nullptr) makes the object a root of its scene. With inWorldPositionStays the
    // object keeps its place, turn and size in the world; without it, it keeps its local values.
    GameObject* Parent() const { return parent; }
    void SetParent(GameObject* inParent, bool inWorldPositionStays = true);
    std::span<GameObject* const> Children() const { return children; }
    std::size_t ChildCount() const { return children.size(); }
    GameObject* Child(std::size_t inIndex) const { return inIndex < children.size() ? children[inIndex] : nullptr; }
    GameObject& Root();
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t inIndex);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const GameObject& inAncestor) const;  // true for the object itself too

    // A new child, created by the world (see World::Create).
    GameObject& AddChild(std::string inName);

    // Lookup below this object. A path is names joined by '/'; each step takes the first child of that
    // name. Inactive objects are found too.
    GameObject* Find(std::string_view inPath) const;
    // The first object of that name anywhere below, depth first.
    GameObject* FindDescendant(std::string_view inName) const;

    // Components. T's constructor may take arguments; Awake runs before AddComponent returns when the
    // object is active.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... inArgs);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    // This object first, then its descendants depth first; inactive ones only when asked.
    template <typename T>
    T* GetComponentInChildren(bool inIncludeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool inIncludeInactive = false) const;
    // This object first, then each ancestor.
    template <typename T>
    T* GetComponentInParent() const;
    // Marks the first component of type T for destruction; false when there is none.
    template <typename T>
    bool RemoveComponent();
    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    // Marks this object and everything below it for destruction at the end of the step.
    void Destroy();
    bool IsDestroying() const { return destroying; }
    // Keeps this object's root alive through scene loads.
    void DontDestroyOnLoad();

    // For pools: the object is being handed out again. Every handle taken so far, to the object or to
    // one of its components, reads empty from now on, and the routines, tweens and delayed calls those
    // owned end, exactly as if the object had been destroyed and made anew.
    void NewGeneration();

private:
    friend class World;
    friend class Component;
    friend class Transform;
    GameObject(World& inWorld, std::string inName);

    Component& Attach(std::unique_ptr<Component> inComponent);
    void RefreshActive();
    template <typename T>
    static void CollectInChildren(const GameObject& inObject, bool inIncludeInactive, std::vector<T*>& ioOut,
                                  bool inFirstOnly);

    std::string name;
    std::string tag;
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool destroying = false;  // it or an ancestor was destroyed during this step
    bool doomed = false;      // Destroy was called on it itself
    GameObject* parent = nullptr;
    Scene* scene = nullptr;  // set on roots only
    std::size_t slot = 0;    // place in the world's list of objects
    std::vector<GameObject*> children;
    std::vector<std::unique_ptr<Component>> components;
};

// --- templates ---------------------------------------------------------------------------------

namespace detail {
// The object a component is being constructed on; Component's constructor reads it.
GameObject*& ObjectUnderConstruction();
}  // namespace detail

template <typename T, typename... Args>
T& GameObject::AddComponent(Args&&... inArgs) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent<T>: T must be a Component");
    GameObject* previous = std::exchange(detail::ObjectUnderConstruction(), this);
    std::unique_ptr<T> made;
    try {
        made = std::make_unique<T>(std::forward<Args>(inArgs)...);
    } catch (...) {
        detail::ObjectUnderConstruction() = previous;
        throw;
    }
    detail::ObjectUnderConstruction() = previous;
    T& result = *made;
    Attach(std::move(made));
    return result;
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& component : components) {
        if (component->destroying) continue;
        if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components) {
        if (component->destroying) continue;
        if (auto* each = dynamic_cast<T*>(component.get())) found.push_back(each);
    }
    return found;
}

template <typename T>
void GameObject::CollectInChildren(const GameObject& inObject, bool inIncludeInactive, std::vector<T*>& ioOut,
                                   bool inFirstOnly) {
    if (!inIncludeInactive && !inObject.activeInHierarchy) return;
    for (const auto& component : inObject.components) {
        if (component->destroying) continue;
        if (auto* each = dynamic_cast<T*>(component.get())) {
            ioOut.push_back(each);
            if (inFirstOnly) return;
        }
    }
    for (GameObject* child : inObject.children) {
        CollectInChildren(*child, inIncludeInactive, ioOut, inFirstOnly);
        if (inFirstOnly && !ioOut.empty()) return;
    }
}

template <typename T>
T* GameObject::GetComponentInChildren(bool inIncludeInactive) const {
    std::vector<T*> found;
    CollectInChildren(*this, inIncludeInactive, found, true);
    return found.empty() ? nullptr : found.front();
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool inIncludeInactive) const {
    std::vector<T*> found;
    CollectInChildren(*this, inIncludeInactive, found, false);
    return found;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* each = this; each; each = each->parent) {
        if (T* found = each->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <typename T>
bool GameObject::RemoveComponent() {
    if (T* found = GetComponent<T>()) {
        found->Destroy();
        return true;
    }
    return false;
}

}  // namespace brim
