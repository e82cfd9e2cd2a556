#pragma once
// Closing time: common enemies and minibosses are thrown out whole, their entire maximum hp taken
// at once. Bosses, the dark lords and anyone who is not an enemy type stay for another round and take
// nothing.

#include "adventure/skills/Skill.h"

namespace brim {

class ClosingTime : public Skill {
public:
    explicit ClosingTime(std::string inId) : Skill(std::move(inId)) {}

    using Skill::GenerateResultToTarget;
    SkillResult& GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                        CharacterData& inTarget) override;
};

}  // namespace brim
