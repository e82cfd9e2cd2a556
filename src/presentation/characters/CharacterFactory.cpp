/*
 * Fills three pools when constructed and then serves each request by taking the next member and
 * binding it to the caller's record. A character is requested here first and then loads its own
 * picture, for which the human and creature requests stand ready. Scenery figures take the same
 * path, but with a record copied from the catalogue on first use and kept by the factory.
 */
#include "presentation/characters/CharacterFactory.h"

#include "engine/scene/World.h"
#include "model/characters/CharacterData.h"
#include "model/characters/EnemyCharacterData.h"
#include "model/characters/PlayerCharacterData.h"

namespace brim {

CharacterFactory::CharacterFactory(World& inWorld, const HumanSpriteTemplate& inHumanSpriteTemplate)
    : humanSpriteTemplate(inHumanSpriteTemplate) {
    // Humans are built step by step because the component takes the template as an argument and
    // sits on a copy of the template's objects. The lambdas hold this, so the factory must stay at
    // one address.
    humanSpritePool.CreateComponentPool(HUMAN_SPRITE_POOL_SIZE, "CustomHumanSprite",
                                        [this, &inWorld](const std::string& inName) {
                                            GameObject& root = humanSpriteTemplate.Build(inWorld, inName);
                                            // Keeps the pooled object alive across scene changes,
                                            // as the pool holds on to it for longer than one
                                            // scene.
                                            root.DontDestroyOnLoad();
                                            auto& sprite = root.AddComponent<CustomHumanSprite>(humanSpriteTemplate);
                                            CustomHumanSprite* raw = &sprite;
                                            sprite.leavePool = [this, raw] { humanSpritePool.Forget(raw); };
                                            // The empty deleter makes this pointer a mere handle:
                                            // the game object owns the component, and deleting it
                                            // here as well would free it twice.
                                            return std::shared_ptr<CustomHumanSprite>(raw, [](CustomHumanSprite*) {});
                                        });
    creatureSpritePool.CreateComponentPool(
        CREATURE_SPRITE_POOL_SIZE, "CreatureSprite", [this, &inWorld](const std::string& inName) {
            return MakePoolMember<CreatureSprite>(inWorld, creatureSpritePool, inName);
        });
    characterPool.CreateComponentPool(CHARACTER_POOL_SIZE, "Character", [this, &inWorld](const std::string& inName) {
        return MakePoolMember<Character>(inWorld, characterPool, inName);
    });
}

CharacterFactory::~CharacterFactory() = default;

Character& CharacterFactory::RequestCharacter(CharacterData& inData) {
    Character& character = *characterPool.GetNext();
    // The record must be bound before LoadSprite, which takes no argument and has only the
    // character's own state to go by.
    character.SetCharData(inData);
    character.LoadSprite();
    return character;
}

Character& CharacterFactory::RequestCharacterPrototype(std::string_view inId) {
    auto found = sceneryRecords.find(inId);
    // The first request for an id copies the prototype into the map; later ones find that copy,
    // along with any facing or skin colour already written to it.
    if (found == sceneryRecords.end())
        found = sceneryRecords.emplace(std::string(inId), CharacterData::Get(inId).GetCopy()).first;
    return RequestCharacter(*found->second);
}

CustomHumanSprite& CharacterFactory::RequestHumanSprite(PlayerCharacterData& inData) {
    CustomHumanSprite& sprite = *humanSpritePool.GetNext();
    sprite.SetCharacterData(inData);
    return sprite;
}

CreatureSprite& CharacterFactory::RequestCreatureSprite(EnemyCharacterData& inData) {
    CreatureSprite& sprite = *creatureSpritePool.GetNext();
    sprite.SetCharacterData(inData);
    return sprite;
}

}  // namespace brim
