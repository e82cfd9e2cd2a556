#pragma once
// Reap: the reaper's touch leaves its target at exactly 1 hp, however much it had. The battle does
// the setting, so that a guarded target (one with PARTY_PROTECTION and a living teammate) is spared; the
// result itself changes nothing.

#include "adventure/skills/Skill.h"

namespace brim {

class Reap : public Skill {
public:
    explicit Reap(std::string inId) : Skill(std::move(inId)) {}

    using Skill::GenerateResultToTarget;
    SkillResult& GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                        CharacterData& inTarget) override;
};

}  // namespace brim
