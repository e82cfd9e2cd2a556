#pragma once
// Stun: a weapon blow that leaves the target reeling for two turns. Only a party member can land it:
// with two weapons it always stuns, with one on a coin flip; the battle does not let a character without
// a weapon use it at all.

#include "adventure/skills/Skill.h"

namespace brim {

class Stun : public Skill {
public:
    explicit Stun(std::string inId) : Skill(std::move(inId)) {}

    using Skill::GenerateResultToTarget;
    SkillResult& GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                        CharacterData& inTarget) override;
};

}  // namespace brim
