/*
 * Ends a member's time in use: deactivation comes first, then a new generation, so that every
 * older PoolRef reads empty.
 */
#include <stdexcept>

#include "core/pools/IPoolable.h"

namespace brim {

void ObjectPoolRecycler::Recycle(IPoolable& inPoolable) const {
    if (!inPoolable.IsActiveInPool()) throw std::logic_error("tried to recycle an object that was already deactivated");
    inPoolable.DeactivateForPool();
    PoolGenerations::Begin(inPoolable);
}

}  // namespace brim
