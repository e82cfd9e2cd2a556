#pragma once
// How characters leave a battle. A fallen adventurer retreats off the side of the screen; an arena
// fighter vanishes in a puff; ore bursts into shards that fly to the gold bag; a common creature fades;
// a boss flashes, dissolves and explodes; a dungeon boss turns out to be the dark lord in disguise, who
// escapes through a portal, as he does when he loses to the party himself.
//
// Each sequence is a chain of tweens and delayed calls on the character and ends by reporting
// FinishDeathAnimation, so the length of these sequences paces the battle. The sequences change only
// what is on screen: a retreating adventurer turns his picture, never his record.

#include <string>

namespace brim {

class Character;

class CharacterDeathSequence {
public:
    enum class Kind {
        NONE,
        PLAYER_RETREAT,
        ARENA_VANISH,
        ORE_BURST,
        PLAIN_FADE,
        BOSS_DISSOLVE,
        UNMASKING,
        PORTAL_ESCAPE
    };

    CharacterDeathSequence() = delete;

    // Makes Character::PlayAnim(DIE) play these sequences.
    static void Install();
    static Kind Choose(const Character& inCharacter);
    static void Play(Character& inCharacter);
};

}  // namespace brim
