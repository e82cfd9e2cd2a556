#pragma once
// Two hits whose status is left to luck, each target rolling for itself.
//
// Chromaburst dazzles: delirium for 3 turns on a coin flip. DarkDreams always poisons for 3 turns and,
// on a percentage chance of 75, puts its target to sleep for 3 first, so the sleep comes before the
// poison in the result.

#include "adventure/skills/rules/PlainDamage.h"

namespace brim {

class Chromaburst : public PlainDamage {
public:
    explicit Chromaburst(std::string inId) : PlainDamage(std::move(inId)) {}

    using PlainDamage::GenerateResultToTarget;
    SkillResult& GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                        CharacterData& inTarget) override;
};

class DarkDreams : public PlainDamage {
public:
    explicit DarkDreams(std::string inId) : PlainDamage(std::move(inId)) {}

    using PlainDamage::GenerateResultToTarget;
    SkillResult& GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                        CharacterData& inTarget) override;
};

}  // namespace brim
