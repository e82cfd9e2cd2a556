#pragma once
// A pool of objects the game needs many times a second or by the dozen (skill results, loot icons,
// shadows, character sprites, screen effects): made once at start-up, handed out with GetNext, handed
// back through the ObjectPoolRecycler. The lowest free member is always handed out first.
//
// A pool that play could exhaust grows instead of failing: when every member of its fixed array is busy
// it makes another, named "<type>_overflow_<n>". By default such a member serves once: a grown member
// that comes back waits, idle, until the owner lets go of it when it clears its effects, and every further
// request on an exhausted pool grows it again. A pool that is asked to keep its grown members
// (KeepGrownMembers) lets the first of them, up to the number given, come back and serve again after its
// fixed array, and keeps them when the owner lets go of the rest; a skill that fills the screen twice then
// makes its extra effects once. A pool that must not grow throws when exhausted; a member it has lost
// (Forget) it makes anew when it is next needed, so that it keeps its size.
//
// The pool knows nothing of scenes: a maker function builds each member from its name, so the view tier
// can make members that are scene objects while the rules pool plain values.

#include <algorithm>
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

    // How many kept grown members a request looks at before the pool grows, while it may still keep more.
    static constexpr std::size_t GROWN_LOOKS = 16;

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

    // How many grown members come back to serve again, and outlive a let-go of the idle ones; 0 (the
    // default) makes every grown member serve once.
    void KeepGrownMembers(std::size_t inCount) { keptGrownCount = inCount; }
    std::size_t KeptGrownCount() const { return keptGrownCount; }

    // The lowest inactive member, now active (the fixed array first, then the kept grown members). Throws
    // std::logic_error when every member is busy and the pool may not grow.
    PoolRef<T> GetNext() {
        for (auto& member : pool)
            if (!member->IsActiveInPool()) return HandOut(member);
        // Kept grown members are searched from the one after the last handed out: effects mostly come back
        // in the order they went, so a free one is among the first few looked at if any has come back. Until
        // the pool holds all it may keep, a few looks decide whether it grows (a screen filling up must not
        // walk every busy member for each effect); once it does, all are looked at before it grows past.
        const std::size_t kept = std::min(keptGrownCount, overflow.size());
        const std::size_t looks = overflow.size() >= keptGrownCount ? kept : std::min(kept, GROWN_LOOKS);
        for (std::size_t n = 0; n < looks; ++n) {
            const std::size_t i = (grownCursor + n) % kept;
            if (!overflow[i]->IsActiveInPool()) {
                grownCursor = (i + 1) % kept;
                return HandOut(overflow[i]);
            }
        }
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

    // Whether a let-go of idle grown members takes the one at inIndex of GetOverflow, if it is idle.
    bool IsLetGo(std::size_t inIndex) const { return inIndex >= keptGrownCount; }

    // Lets go of the grown members that are idle, but for the kept ones; returns how many went.
    std::size_t ReleaseIdleOverflow() {
        std::vector<std::shared_ptr<T>> staying;
        staying.reserve(overflow.size());
        for (std::size_t i = 0; i < overflow.size(); ++i)
            if (!IsLetGo(i) || overflow[i]->IsActiveInPool()) staying.push_back(std::move(overflow[i]));
        const std::size_t gone = overflow.size() - staying.size();
        overflow = std::move(staying);
        return gone;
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
        for (std::size_t i = 0; i < inPoolSize; ++i)
            pool.push_back(Make(poolTypeName + "_" + std::to_string(madeCount++)));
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
    std::size_t keptGrownCount = 0;
    std::size_t grownCursor = 0;  // where the search of the kept grown members begins
};

}  // namespace brim
