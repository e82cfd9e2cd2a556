#pragma once
// What a pooled object does when it enters its pool, is handed out and comes back. Whether a member is
// free is always its own answer to IsActiveInPool; the pool keeps no flag of its own.
//
// Each hand-out begins a new generation of the member, and a return ends it. Whoever keeps a pooled
// object beyond the current call keeps a PoolRef, which reads empty once that generation is over, so a
// reused effect can never be mistaken for the one that was sent off earlier.

#include <cstdint>

namespace brim {

class IPoolable {
public:
    virtual ~IPoolable() = default;

    virtual bool IsActiveInPool() const = 0;
    // Once, on a new member before it enters the pool: puts it in its inactive state.
    virtual void InitForPool() = 0;
    virtual void ActivateForPool() = 0;
    // On return: back to an empty, inactive state.
    virtual void DeactivateForPool() = 0;

    std::uint32_t PoolGeneration() const { return generation; }

protected:
    IPoolable() = default;
    IPoolable(const IPoolable&) {}
    IPoolable& operator=(const IPoolable&) { return *this; }

private:
    friend struct PoolGenerations;
    void BeginGeneration() { ++generation; }

    std::uint32_t generation = 0;
};

// The pools' one way to begin a member's next generation.
struct PoolGenerations {
    static void Begin(IPoolable& inMember) { inMember.BeginGeneration(); }
};

// A member that is active from its hand-out to its return: most plain pooled types.
class Poolable : public IPoolable {
public:
    bool IsActiveInPool() const override { return isActive; }
    void InitForPool() override { isActive = false; }
    void ActivateForPool() override { isActive = true; }
    void DeactivateForPool() override { isActive = false; }

protected:
    bool isActive = false;
};

// Hands a member back to whichever pool it came from.
class ObjectPoolRecycler {
public:
    // Deactivates an active member; a member that is not active throws std::logic_error and is left as it is.
    void Recycle(IPoolable& inPoolable) const;
};

}  // namespace brim
