/*
 * Changes the shape and active state of the scene tree and looks objects up in it. An object is
 * active in the hierarchy when its own flag and its parent's hierarchy flag are both set;
 * SetActive and SetParent end in RefreshActive, which settles that down the subtree and then runs
 * the component callbacks. Those callbacks may change the tree again, so lists kept across them
 * hold handles. Destroy only marks through the World, which frees the object later in
 * RunDestruction.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/World.h"

namespace brim {

GameObject::GameObject(World& inWorld, std::string inName)
    : world(inWorld), transform(*this), name(std::move(inName)) {}

GameObject::~GameObject() {
    // Last added goes first, so a component never outlives one it was given at its creation.
    while (!components.empty()) components.pop_back();
}

GameObject& GameObject::AddChild(std::string inName) { return world.Create(std::move(inName), this); }

// Registers the component before it wakes, so it has its place in the world's step list by the
// time Awake runs. On an inactive object, Awake is put off until RefreshActive finds the object
// active.
Component& GameObject::Attach(std::unique_ptr<Component> inComponent) {
    Component& component = *inComponent;
    components.push_back(std::move(inComponent));
    world.Register(component);
    if (activeInHierarchy) {
        // Set before the call, so an Awake that turns the object off and on again is not run
        // twice.
        component.awoken = true;
        component.Awake();
        component.RefreshLive();
    }
    return component;
}

// Under an inactive parent only activeSelf changes: RefreshActive finds activeInHierarchy still
// false, and no callback runs.
void GameObject::SetActive(bool inActive) {
    if (activeSelf == inActive) return;
    activeSelf = inActive;
    RefreshActive();
}

void GameObject::RefreshActive() {
    // First settle the flags of the whole subtree, so that every callback below sees the final state.
    std::vector<Handle<GameObject>> changed;
    auto settle = [&](auto& inSelf, GameObject& inObject) -> void {
        const bool now = inObject.activeSelf && (!inObject.parent || inObject.parent->activeInHierarchy);
        // Children depend on the ancestors only through this flag, so when it stays the same the
        // subtree is already right.
        if (now == inObject.activeInHierarchy) return;
        inObject.activeInHierarchy = now;
        changed.emplace_back(&inObject);
        for (GameObject* child : inObject.children) inSelf(inSelf, *child);
    };
    settle(settle, *this);

    for (const Handle<GameObject>& each : changed) {
        GameObject* object = each.Get();
        if (!object) continue;
        const bool now = object->activeInHierarchy;
        std::vector<Handle<Component>> snapshot;
        // Copied as handles because a callback may attach components, which can reallocate the
        // vector being walked.
        for (auto& component : object->components) snapshot.emplace_back(component.get());
        for (const Handle<Component>& handle : snapshot) {
            Component* component = handle.Get();
            // A callback may have flipped the object back meanwhile; it settled its own callbacks then.
            if (!component || object->activeInHierarchy != now) continue;
            if (now && !component->awoken) {
                component->awoken = true;
                component->Awake();
            }
            component->RefreshLive();
            if (!now) world.OnDeactivated(*component);
        }
        if (!now && !object->activeInHierarchy) world.OnDeactivated(*object);
    }
}

void GameObject::SetParent(GameObject* inParent, bool inWorldPositionStays) {
    if (inParent == parent) return;
    if (inParent && &inParent->world != &world) throw std::logic_error("SetParent across worlds");
    if (inParent && inParent->IsChildOf(*this)) {
        throw std::logic_error("SetParent: '" + name + "' cannot go under its own descendant '" + inParent->name + "'");
    }
    // Read while the old parent is still linked; afterwards these world values could no longer be
    // worked out.
    const glm::vec3 position = transform.Position();
    const float rotation = transform.Rotation();
    const glm::vec3 scale = transform.LossyScale();

    // Only roots carry a scene, so it is looked up before the links change. An object that leaves
    // its parent becomes a root of that same scene.
    Scene* home = Root().scene;
    if (parent) {
        std::erase(parent->children, this);
    } else {
        world.RemoveRoot(*this);
    }
    parent = inParent;
    if (parent) {
        parent->children.push_back(this);
    } else {
        world.AddRoot(*this, *home);
    }
    // Cleared so that MarkDirty does not stop at its early return: matrices cached in this subtree
    // were built on the old parent.
    transform.dirty = false;
    transform.MarkDirty();
    // Taken out from under a dying parent, it is saved; put under one, it goes with it.
    auto inherit = [](auto& inSelf, GameObject& inEach) -> void {
        inEach.destroying = inEach.doomed || (inEach.parent && inEach.parent->destroying);
        for (GameObject* child : inEach.children) inSelf(inSelf, *child);
    };
    inherit(inherit, *this);

    if (inWorldPositionStays) {
        glm::vec3 parentScale = parent ? parent->transform.LossyScale() : glm::vec3(1.f);
        // World scale 2 under a parent of scale 4 gives a local 0.5. A zero parent scale cannot be
        // divided out, so the world value is then used as the local one.
        auto divide = [](float inA, float inB) { return inB != 0.f ? inA / inB : inA; };
        transform.SetLocalScale(
            glm::vec3(divide(scale.x, parentScale.x), divide(scale.y, parentScale.y), divide(scale.z, parentScale.z)));
        transform.SetRotation(rotation);
        transform.SetPosition(position);
    }
    // The new parent may differ in active state. Callbacks come last, when links, flags and
    // transform are settled.
    RefreshActive();
}

GameObject& GameObject::Root() {
    GameObject* each = this;
    while (each->parent) each = each->parent;
    return *each;
}

std::size_t GameObject::SiblingIndex() const {
    const GameObject* root = this;
    while (root->parent) root = root->parent;
    std::span<GameObject* const> siblings =
        parent ? std::span<GameObject* const>(parent->children) : root->scene->Roots();
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// The index counts the siblings without this object: with A, B, C, moving A to 1 gives B, A, C.
// Larger values are clamped to the end, which is why SetAsLastSibling can pass the full size.
void GameObject::SetSiblingIndex(std::size_t inIndex) {
    std::vector<GameObject*>& siblings = parent ? parent->children : Root().scene->roots;
    std::erase(siblings, this);
    inIndex = std::min(inIndex, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(inIndex), this);
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(parent ? parent->children.size() : Root().scene->roots.size()); }

bool GameObject::IsChildOf(const GameObject& inAncestor) const {
    for (const GameObject* each = this; each; each = each->parent) {
        if (each == &inAncestor) return true;
    }
    return false;
}

// "Button/Label" first takes the child "Button", then looks for "Label" below it. There is no
// backtracking: if the first "Button" has no "Label", a second "Button" is not tried. A trailing
// '/' is ignored.
GameObject* GameObject::Find(std::string_view inPath) const {
    if (inPath.empty()) return nullptr;
    const GameObject* at = this;
    while (!inPath.empty()) {
        const std::size_t cut = inPath.find('/');
        const std::string_view step = inPath.substr(0, cut);
        inPath = cut == std::string_view::npos ? std::string_view{} : inPath.substr(cut + 1);
        const GameObject* next = nullptr;
        for (const GameObject* child : at->children) {
            if (child->name == step) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<GameObject*>(at);
}

GameObject* GameObject::FindDescendant(std::string_view inName) const {
    for (GameObject* child : children) {
        if (child->name == inName) return child;
        if (GameObject* found = child->FindDescendant(inName)) return found;
    }
    return nullptr;
}

void GameObject::Destroy() {
    if (!destroying) world.MarkForDestruction(*this);
}

// Moves the whole root, so everything else under it survives scene loads too.
void GameObject::DontDestroyOnLoad() {
    GameObject& root = Root();
    if (root.scene == &world.survivors) return;
    world.RemoveRoot(root);
    world.AddRoot(root, world.survivors);
}

void GameObject::NewGeneration() {
    BumpGeneration();
    for (auto& component : components) component->BumpGeneration();
    for (GameObject* child : children) child->NewGeneration();
}

}  // namespace brim
