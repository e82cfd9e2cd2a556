#pragma once
// PoolMember: the pooled scene components of the character views (characters, their sprites, item
// sprites, shadows, stat containers). A member normally lives for the whole run, but while it is handed
// out it sits under its holder's objects, and a holder that forgets to give it back before its scene goes
// takes it down with it. The member then tells its pool to let it go, so that the pool never hands out an
// object that no longer exists.

#include <functional>
#include <memory>
#include <string>

#include "core/pools/ObjectPool.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "ui/pools/PooledComponent.h"

namespace brim {

class PoolMember : public PooledComponent {
public:
    // Set by the pool's owner; cleared when the owner goes first.
    std::function<void()> leavePool;

protected:
    void OnDestroy() override {
        if (auto leave = std::exchange(leavePool, nullptr)) leave();
    }
};

// A member of inPool on a new object named inName that survives scene loads. The world owns the
// component; the pool only points at it.
template <typename T, typename... Args>
std::shared_ptr<T> MakePoolMember(World& inWorld, ObjectPool<T>& inPool, const std::string& inName, Args&&... inArgs) {
    GameObject& object = inWorld.Create(inName);
    object.DontDestroyOnLoad();
    T& member = object.AddComponent<T>(std::forward<Args>(inArgs)...);
    T* raw = &member;
    member.leavePool = [&inPool, raw] { inPool.Forget(raw); };
    return std::shared_ptr<T>(raw, [](T*) {});
}

// For the owner's destructor: its members may outlive it in the world's last moments.
template <typename T>
void ReleasePoolMembers(ObjectPool<T>& inPool) {
    for (const auto& member : inPool.GetPool()) member->leavePool = nullptr;
    for (const auto& member : inPool.GetOverflow()) member->leavePool = nullptr;
}

// A pool of such members that lets them go when it goes.
template <typename T>
class MemberPool : public ObjectPool<T> {
public:
    using ObjectPool<T>::ObjectPool;
    ~MemberPool() { ReleasePoolMembers(*this); }
};

}  // namespace brim
