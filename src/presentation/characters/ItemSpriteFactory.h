#pragma once
// ItemSpriteFactory: the one pool of item sprites, 30 of them, made at start-up and kept for the run. A
// layered human requests one for each item it draws and hands them back through the recycler.

#include "core/pools/ObjectPool.h"
#include "presentation/characters/ItemSprite.h"
#include "presentation/characters/PoolMember.h"

namespace brim {

class World;

class ItemSpriteFactory {
public:
    static constexpr std::size_t ITEM_SPRITE_POOL_SIZE = 30;

    explicit ItemSpriteFactory(World& inWorld);
    ~ItemSpriteFactory();
    ItemSpriteFactory(const ItemSpriteFactory&) = delete;
    ItemSpriteFactory& operator=(const ItemSpriteFactory&) = delete;

    // Throws when all 30 are in use.
    ItemSprite& RequestItemSprite();

    MemberPool<ItemSprite> itemSpritePool{false};
};

}  // namespace brim
