#pragma once
// DamageWithOwnChances: a hit that rolls the skill's own chances to poison, burn, stun, find food,
// freeze or put to sleep, each on its own, once per target. The chances are the registry's stats of
// the skill, so a fetid blast burns as often as its row says whoever throws it. (The basic attack
// rolls its user's chances instead: see Strike.)
//
// Burp also turns its target around, every time: a target burped at twice faces its burper again.

#include "adventure/skills/rules/PlainDamage.h"

namespace brim {

class DamageWithOwnChances : public PlainDamage {
public:
    explicit DamageWithOwnChances(std::string inId) : PlainDamage(std::move(inId)) {}

    using PlainDamage::GenerateResultToTarget;
    SkillResult& GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                        CharacterData& inTarget) override;
};

class Burp : public DamageWithOwnChances {
public:
    explicit Burp(std::string inId) : DamageWithOwnChances(std::move(inId)) {}

    using DamageWithOwnChances::GenerateResultToTarget;
    SkillResult& GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                        CharacterData& inTarget) override;
};

using Biohazard = DamageWithOwnChances;
using Infect = DamageWithOwnChances;
using Noxin = DamageWithOwnChances;
using Pyroblast = DamageWithOwnChances;
using SkullBash = DamageWithOwnChances;
using Stomp1 = DamageWithOwnChances;

}  // namespace brim
