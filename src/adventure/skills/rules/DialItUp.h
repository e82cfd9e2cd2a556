#pragma once
// Dial it up: a call that hits hardest with a signal. With no network at all the device gives only
// half the damage, truncated.

#include "adventure/skills/Skill.h"

namespace brim {

class DialItUp : public Skill {
public:
    explicit DialItUp(std::string inId) : Skill(std::move(inId)) {}

    using Skill::GenerateResultToTarget;
    SkillResult& GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                        CharacterData& inTarget) override;
};

}  // namespace brim
