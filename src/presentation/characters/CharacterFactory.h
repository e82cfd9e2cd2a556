#pragma once
// CharacterFactory: the one source of on-screen characters and of the pictures inside them. It owns three
// fixed pools made at start-up and kept for the run: 30 layered humans (copies of the human template),
// 10 creatures and 40 characters. Every screen that shows someone asks here — the battle for its party,
// enemies and escaped lords, the tavern for its patrons, the town and cutscenes for their figures, the
// portraits for the party — and gives the character back through the pool recycler, never through the
// factory. None of the pools grows: a request beyond them is a fault of the caller and throws.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/pools/ObjectPool.h"
#include "presentation/characters/Character.h"
#include "presentation/characters/CreatureSprite.h"
#include "presentation/characters/CustomHumanSprite.h"
#include "presentation/characters/HumanSpriteTemplate.h"

namespace brim {

class CharacterData;
class EnemyCharacterData;
class PlayerCharacterData;
class World;

class CharacterFactory {
public:
    static constexpr std::size_t HUMAN_SPRITE_POOL_SIZE = 30;
    static constexpr std::size_t CREATURE_SPRITE_POOL_SIZE = 10;
    static constexpr std::size_t CHARACTER_POOL_SIZE = 40;

    CharacterFactory(World& inWorld, const HumanSpriteTemplate& inHumanSpriteTemplate);
    ~CharacterFactory();
    CharacterFactory(const CharacterFactory&) = delete;
    CharacterFactory& operator=(const CharacterFactory&) = delete;

    // The record itself is bound, not a copy, and must outlive the character's use of it.
    Character& RequestCharacter(CharacterData& inData);
    // A scenery figure of the catalogue's id. Every request of one id shares one record, the factory's
    // own copy of the prototype: a figure may turn about and change its skin, the catalogue may not.
    Character& RequestCharacterPrototype(std::string_view inId);
    CustomHumanSprite& RequestHumanSprite(PlayerCharacterData& inData);
    CreatureSprite& RequestCreatureSprite(EnemyCharacterData& inData);

    const HumanSpriteTemplate& humanSpriteTemplate;
    MemberPool<CustomHumanSprite> humanSpritePool{false};
    MemberPool<CreatureSprite> creatureSpritePool{false};
    MemberPool<Character> characterPool{false};

private:
    std::map<std::string, std::shared_ptr<CharacterData>, std::less<>> sceneryRecords;
};

}  // namespace brim
