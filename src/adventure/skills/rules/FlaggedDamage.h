#pragma once
// Three hits that carry a flag for the battle or the trip besides their damage.
//
// Flusterstorm spins round any target that is looking at its caster, so its back is then turned to
// it; a target already looking away is left so. Foretell does no harm (its amount is 0) and makes the
// next fork of the paths a warp. Pickaxe adds 5 to the source's ore bust for the hit: against ore the
// battle counts that instead of the damage, against anything else the damage is all there is.

#include "adventure/skills/rules/PlainDamage.h"

namespace brim {

class Flusterstorm : public PlainDamage {
public:
    explicit Flusterstorm(std::string inId) : PlainDamage(std::move(inId)) {}

    using PlainDamage::GenerateResultToTarget;
    SkillResult& GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                        CharacterData& inTarget) override;
};

class Foretell : public PlainDamage {
public:
    explicit Foretell(std::string inId) : PlainDamage(std::move(inId)) {}

    using PlainDamage::GenerateResultToTarget;
    SkillResult& GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                        CharacterData& inTarget) override;
};

class Pickaxe : public PlainDamage {
public:
    // The ore bust one swing adds to its wielder's own.
    static constexpr std::int64_t ORE_BUST = 5;

    explicit Pickaxe(std::string inId) : PlainDamage(std::move(inId)) {}

    using PlainDamage::GenerateResultToTarget;
    SkillResult& GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                        CharacterData& inTarget) override;
};

}  // namespace brim
