#pragma once
// Checked references to scene objects and components. Anything the scene tree owns derives from
// Trackable; whoever keeps such a thing beyond the current call keeps a Handle<T>, which reads empty
// once the thing is destroyed. A pooled object starts a new generation each time it is handed out, and
// handles taken before that read empty too, as if the old object had died.

#include <cstdint>
#include <memory>
#include <type_traits>

namespace brim {

class Trackable;

namespace detail {
// Shared between a Trackable and every handle to it; the Trackable clears it as it dies.
struct HandleAnchor {
    Trackable* target = nullptr;
    std::uint32_t generation = 0;
};
}  // namespace detail

// Base of everything a Handle can point at. Not copyable: identity is the point.
class Trackable {
public:
    Trackable() : anchor(std::make_shared<detail::HandleAnchor>(detail::HandleAnchor{this, 0})) {}
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() { anchor->target = nullptr; }

    std::uint32_t Generation() const { return anchor->generation; }

private:
    template <typename T>
    friend class Handle;
    friend class OwnerRef;
    friend class GameObject;
    friend class World;

    // Every handle taken so far reads empty from now on.
    void BumpGeneration() { ++anchor->generation; }
    // Handles read empty from now on, a little before the memory goes.
    void Invalidate() { anchor->target = nullptr; }

    std::shared_ptr<detail::HandleAnchor> anchor;
};

// A checked pointer: Get() is null once the target has died or started a new generation.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* inTarget) {  // NOLINT: implicit on purpose, a handle stands where a pointer would
        if (inTarget) {
            anchor = static_cast<const Trackable*>(inTarget)->anchor;
            generation = anchor->generation;
        }
    }
    Handle(T& inTarget) : Handle(&inTarget) {}  // NOLINT
    template <typename U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& inOther) : Handle(inOther.Get()) {}  // NOLINT

    T* Get() const {
        if (!anchor || !anchor->target || anchor->generation != generation) return nullptr;
        return static_cast<T*>(anchor->target);
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { anchor.reset(); }

    // Two handles are equal when they name the same living thing, or are both empty.
    friend bool operator==(const Handle& inA, const Handle& inB) { return inA.Get() == inB.Get(); }
    friend bool operator==(const Handle& inA, const T* inB) { return inA.Get() == inB; }

private:
    std::shared_ptr<detail::HandleAnchor> anchor;
    std::uint32_t generation = 0;
};

// An untyped handle used by routines, tweens and delayed calls to know whether their owner lives.
class OwnerRef {
public:
    OwnerRef() = default;
    explicit OwnerRef(const Trackable* inOwner) {
        if (inOwner) anchor = inOwner->anchor, generation = anchor->generation;
    }
    bool Alive() const { return anchor && anchor->target && anchor->generation == generation; }
    bool Is(const Trackable* inOwner) const { return Alive() && anchor->target == inOwner; }
    Trackable* Get() const { return Alive() ? anchor->target : nullptr; }

private:
    std::shared_ptr<detail::HandleAnchor> anchor;
    std::uint32_t generation = 0;
};

}  // namespace brim
