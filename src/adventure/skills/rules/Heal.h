#pragma once
// The healers: each gives the target back the amount its id is worth (twenty hp for a plain heal, a
// share of the target's maximum hp for the rest). "CLEANSE" shares the plain heal's rule and also cures
// the target; the battle caps a group heal at half the target's maximum hp.

#include "adventure/skills/Skill.h"

namespace brim {

// "HEAL", and the variants "HEAL_2" and "CLEANSE".
class Heal : public Skill {
public:
    explicit Heal(std::string inId) : Skill(std::move(inId)) {}

    using Skill::GenerateResultToTarget;
    SkillResult& GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                        CharacterData& inTarget) override;
};

class FirstAid : public Skill {
public:
    explicit FirstAid(std::string inId) : Skill(std::move(inId)) {}

    using Skill::GenerateResultToTarget;
    SkillResult& GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                        CharacterData& inTarget) override;
};

class GrillHeal : public Skill {
public:
    explicit GrillHeal(std::string inId) : Skill(std::move(inId)) {}

    using Skill::GenerateResultToTarget;
    SkillResult& GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                        CharacterData& inTarget) override;
};

class GroupHeal : public Skill {
public:
    explicit GroupHeal(std::string inId) : Skill(std::move(inId)) {}

    using Skill::GenerateResultToTarget;
    SkillResult& GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                        CharacterData& inTarget) override;
};

// "MEDITATE", and the arena's stronger "MEDITATE_2".
class Meditate : public Skill {
public:
    explicit Meditate(std::string inId) : Skill(std::move(inId)) {}

    using Skill::GenerateResultToTarget;
    SkillResult& GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                        CharacterData& inTarget) override;
};

}  // namespace brim
