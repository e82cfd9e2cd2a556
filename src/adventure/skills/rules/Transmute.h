#pragma once
// Transmute: an attempt to turn the target into ore. The battle decides whether it takes: only a
// common enemy that is not ore already (and not the grill), and only once a battle.

#include "adventure/skills/Skill.h"

namespace brim {

class Transmute : public Skill {
public:
    explicit Transmute(std::string inId) : Skill(std::move(inId)) {}

    using Skill::GenerateResultToTarget;
    SkillResult& GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                        CharacterData& inTarget) override;
};

}  // namespace brim
