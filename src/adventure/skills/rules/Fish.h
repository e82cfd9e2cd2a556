#pragma once
// Fish: the user casts a line. Whether anything bites, and what, is settled by the adventure when the
// command arrives (it keeps the hooked fish itself), and the catch is landed when the results are
// handled; the result itself is empty.

#include "adventure/skills/Skill.h"

namespace brim {

class Fish : public Skill {
public:
    explicit Fish(std::string inId) : Skill(std::move(inId)) {}

    using Skill::GenerateResultToTarget;
    SkillResult& GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                        CharacterData& inTarget) override;
};

}  // namespace brim
