#pragma once
// Judgement: halves whatever the target has left, and takes the last hp of a target down to 1 or
// less. It always succeeds; the flags are for the animation, which shows the verdict.

#include "adventure/skills/Skill.h"

namespace brim {

class Judgement : public Skill {
public:
    explicit Judgement(std::string inId) : Skill(std::move(inId)) {}

    using Skill::GenerateResultToTarget;
    SkillResult& GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                        CharacterData& inTarget) override;

    // Set by every result; the animation reads them.
    bool success = false;
    bool successWasDeterminedByAnimation = false;
};

}  // namespace brim
