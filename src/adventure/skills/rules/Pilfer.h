#pragma once
// Pilfer and its greedier variant Ransack: a hand in the target's pockets. Each target can be robbed
// once a trip, by either skill; only a creature among the enemies (ore has no pockets, people hold on to
// theirs) gives anything. A pilfer takes one of its drops, one time in half its drop rate, or else its
// gold; a ransack rolls its full drop rate for an item, takes its gold and its essence whatever the roll,
// and hits as well, robbed or not.

#include "adventure/skills/Skill.h"

namespace brim {

class LootBundle;
class EnemyCharacterData;

class Pilfer : public Skill {
public:
    explicit Pilfer(std::string inId) : Skill(std::move(inId)) {}

    using Skill::GenerateResultToTarget;
    SkillResult& GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                        CharacterData& inTarget) override;

protected:
    // What a successful hand takes from inEnemy's pockets into outLoot.
    virtual void Rob(const EnemyCharacterData& inEnemy, const CharacterData& inTarget, LootBundle& outLoot) const;
};

// "RANSACK": the same pockets, a heavier hand: the surer take, and a hit.
class Ransack : public Pilfer {
public:
    explicit Ransack(std::string inId) : Pilfer(std::move(inId)) {}

    using Pilfer::GenerateResultToTarget;
    SkillResult& GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                        CharacterData& inTarget) override;

protected:
    void Rob(const EnemyCharacterData& inEnemy, const CharacterData& inTarget, LootBundle& outLoot) const override;
};

}  // namespace brim
