#pragma once
// Taunt: the user dares the other side to hit it. The lure lands on the user itself (the adventure
// makes the user the first target of its own taunt) and, while it lasts, the first target of the other
// side's hostile skills is turned onto the lured member. The hit itself is worth nothing.

#include "adventure/skills/Skill.h"

namespace brim {

class Taunt : public Skill {
public:
    explicit Taunt(std::string inId) : Skill(std::move(inId)) {}

    using Skill::GenerateResultToTarget;
    SkillResult& GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                        CharacterData& inTarget) override;
};

}  // namespace brim
