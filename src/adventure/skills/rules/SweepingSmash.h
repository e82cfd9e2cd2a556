#pragma once
// Sweeping smash: one swing through the whole line. The first target takes the user's full attack and
// everyone else the swing's tail, four fifths of it; the amount is the skill's own, not the table's.

#include "adventure/skills/Skill.h"

namespace brim {

class SweepingSmash : public Skill {
public:
    static constexpr float PRIMARY_FACTOR = 1.0f;
    static constexpr float OTHER_FACTOR = 0.8f;

    explicit SweepingSmash(std::string inId) : Skill(std::move(inId)) {}

    using Skill::GenerateResultToTarget;
    SkillResult& GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource, CharacterData& inTarget,
                                        bool inTargetIsPrimary) override;
    // The description with both factors, "1" and "0.8" as the language writes them.
    std::string GetFlavorText() const override;
};

}  // namespace brim
