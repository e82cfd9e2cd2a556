/*
 * Fills a fixed-size pool with item sprites, each made in the given world by a callback that binds
 * it to the pool, and hands out the next one on request.
 */
#include "presentation/characters/ItemSpriteFactory.h"

namespace brim {

ItemSpriteFactory::ItemSpriteFactory(World& inWorld) {
    itemSpritePool.CreateComponentPool(ITEM_SPRITE_POOL_SIZE, "ItemSprite",
                                       [this, &inWorld](const std::string& inName) {
                                           return MakePoolMember<ItemSprite>(inWorld, itemSpritePool, inName);
                                       });
}

ItemSpriteFactory::~ItemSpriteFactory() = default;

ItemSprite& ItemSpriteFactory::RequestItemSprite() { return *itemSpritePool.GetNext(); }

}  // namespace brim
