#pragma once
// A pool of objects the game needs many times a second or by the dozen (skill results, loot icons,
// shadows, character sprites, screen effects): made once at start-up, handed out with GetNext, handed
// back through the ObjectPoolRecycler. The lowest free member is always handed out first.
//
// A pool that play could exhaust grows instead of failing: when every member of its fixed array is busy
// it makes another, named "<type>_overflow_<n>". Such a member serves once: the search for a free member
// walks only the fixed array, so a grown member that comes back waits, idle, until the owner lets go of
// it when it clears its effects, and every further request on an exhausted pool grows it again. A pool
// that must not grow throws when exhausted; a member it has lost (Forget) it makes anew when it is next
// needed, so that it keeps its size.
//
// The pool knows nothing of scenes: a maker function builds each member from its name, so the view tier
// can make members that are scene objects while the rules pool plain values.

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/pools/IPoolable.h"

namespace brim {

// One generation of a pooled member: empty once the member has been returned or handed out again, or
// has been let go by its pool.
template <typename T>
class PoolRef {
public:
    PoolRef() = default;
    PoolRef(const std::shared_ptr<T>& inMember) : member(inMember), generation(inMember->PoolGeneration()) {}

    T* Get() const {
        auto held = member.lock();
        return held && held->PoolGeneration() == generation ? held.get() : nullptr;
    }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* held = Get();
        if (!held) throw std::logic_error("A pooled object was used after it went back to its pool");
        return *held;
    }
    friend bool operator==(const PoolRef& a, const PoolRef& b) { return a.Get() == b.Get(); }

private:
    std::weak_ptr<T> member;
    std::uint32_t generation = 0;
};

template <typename T>
requires std::derived_from<T, IPoolable>
class ObjectPool {
public:
    using Maker = std::function<std::shared_ptr<T>(const std::string& inName)>;

    explicit ObjectPool(bool inGrowsWhenExhausted) : growsWhenExhausted(inGrowsWhenExhausted) {}
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // Plain members, each made with T's default constructor.
    void CreatePool(std::size_t inPoolSize) {
        Fill(inPoolSize, "", [](const std::string&) { return std::make_shared<T>(); });
    }

    // Members made by inMaker and named "pooled_<inTypeName>_0", "pooled_<inTypeName>_1" ...
    void CreateComponentPool(std::size_t inPoolSize, const std::string& inTypeName, Maker inMaker) {
        Fill(inPoolSize, "pooled_" + inTypeName, std::move(inMaker));
    }

    // The lowest inactive member, now active. Throws std::logic_error when every member is busy and the
    // pool may not grow.
    PoolRef<T> GetNext() {
        for (auto& member : pool)
            if (!member->IsActiveInPool()) return HandOut(member);
        if (!growsWhenExhausted) {
            if (lostCount == 0) throw std::logic_error("Pool has no inactive members to distribute");
            --lostCount;
            pool.push_back(Make(poolTypeName + "_" + std::to_string(madeCount++)));
            return HandOut(pool.back());
        }
        // Named by the count of grown members held now: after the owner lets go of them all, the next
        // is "<type>_overflow_0" again.
        auto member = Make(poolTypeName + "_overflow_" + std::to_string(overflow.size()));
        overflow.push_back(member);
        return HandOut(overflow.back());
    }

    // Deactivates every active member of the fixed array; grown members are left to their owner.
    void DeactivateAll() {
        for (auto& member : pool) {
            if (member->IsActiveInPool()) {
                member->DeactivateForPool();
                PoolGenerations::Begin(*member);
            }
        }
    }

    // Lets go of the grown members that are idle; returns how many went.
    std::size_t ReleaseIdleOverflow() {
        return std::erase_if(overflow, [](const std::shared_ptr<T>& inMember) { return !inMember->IsActiveInPool(); });
    }

    // Lets go of a member its owner has lost (a pooled scene object destroyed along with the object it was
    // parented to), so that it is never handed out again; false when it was no member.
    bool Forget(const T* inMember) {
        auto same = [inMember](const std::shared_ptr<T>& inEach) { return inEach.get() == inMember; };
        const std::size_t fromPool = std::erase_if(pool, same);
        lostCount += fromPool;
        return fromPool + std::erase_if(overflow, same) > 0;
    }

    std::span<const std::shared_ptr<T>> GetPool() const { return pool; }
    std::span<const std::shared_ptr<T>> GetOverflow() const { return overflow; }
    bool GrowsWhenExhausted() const { return growsWhenExhausted; }
    std::size_t ActiveCount() const {
        std::size_t count = 0;
        for (const auto* list : {&pool, &overflow})
            for (const auto& member : *list) count += member->IsActiveInPool() ? 1 : 0;
        return count;
    }

private:
    void Fill(std::size_t inPoolSize, std::string inTypeName, Maker inMaker) {
        if (!pool.empty() || maker) throw std::logic_error("A pool is filled once");
        poolTypeName = std::move(inTypeName);
        maker = std::move(inMaker);
        pool.reserve(inPoolSize);
        for (std::size_t i = 0; i < inPoolSize; ++i) pool.push_back(Make(poolTypeName + "_" + std::to_string(madeCount++)));
    }

    std::shared_ptr<T> Make(const std::string& inName) {
        auto member = maker(inName);
        if (!member) throw std::logic_error("The pool's maker made nothing for " + inName);
        member->InitForPool();
        return member;
    }

    PoolRef<T> HandOut(std::shared_ptr<T>& inMember) {
        PoolGenerations::Begin(*inMember);
        inMember->ActivateForPool();
        return PoolRef<T>(inMember);
    }

    bool growsWhenExhausted;
    std::string poolTypeName;
    Maker maker;
    std::vector<std::shared_ptr<T>> pool;
    std::vector<std::shared_ptr<T>> overflow;
    std::size_t madeCount = 0;  // members of the pool proper made so far, for their names
    std::size_t lostCount = 0;  // members of the pool proper forgotten and not yet made anew
};

}  // namespace brim
