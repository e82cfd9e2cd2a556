#pragma once
// The skills that only bring a status: no hp change at all, just the effect. Camouflage makes the
// target hard to hit, a mark makes it take half again the damage, a recharge pours mana back, a curse
// turns it to stone, a whetstone gives it three sure critical hits and "CLEANSE_ALL" cures it.

#include <cstdint>

#include "adventure/skills/Skill.h"

namespace brim {

class Camo : public Skill {
public:
    explicit Camo(std::string inId) : Skill(std::move(inId)) {}

    using Skill::GenerateResultToTarget;
    SkillResult& GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                        CharacterData& inTarget) override;
};

class Mark : public Skill {
public:
    // How long a mark holds, for the rule and the description alike; the battle applies the damage
    // factor, GameContext::MARKED_DAMAGE_MULTIPLIER, which the description shows.
    static constexpr std::int32_t TURNS = 2;

    explicit Mark(std::string inId) : Skill(std::move(inId)) {}

    using Skill::GenerateResultToTarget;
    SkillResult& GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                        CharacterData& inTarget) override;
    // The description with the damage factor ("1.5x") and the mark's turns.
    std::string GetFlavorText() const override;
};

class Recharge : public Skill {
public:
    explicit Recharge(std::string inId) : Skill(std::move(inId)) {}

    using Skill::GenerateResultToTarget;
    SkillResult& GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                        CharacterData& inTarget) override;
};

class Curse : public Skill {
public:
    explicit Curse(std::string inId) : Skill(std::move(inId)) {}

    using Skill::GenerateResultToTarget;
    SkillResult& GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                        CharacterData& inTarget) override;
};

class Sharpen : public Skill {
public:
    static constexpr std::int32_t AUTO_CRITS = 3;

    explicit Sharpen(std::string inId) : Skill(std::move(inId)) {}

    using Skill::GenerateResultToTarget;
    SkillResult& GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                        CharacterData& inTarget) override;
};

class CleanseAll : public Skill {
public:
    explicit CleanseAll(std::string inId) : Skill(std::move(inId)) {}

    using Skill::GenerateResultToTarget;
    SkillResult& GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                        CharacterData& inTarget) override;
};

}  // namespace brim
