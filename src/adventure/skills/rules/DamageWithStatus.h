#pragma once
// DamageWithStatus: a hit that also brings one status of a fixed length to every target it lands on,
// a new effect for each result. Whether the status takes hold is the target's business at resolution
// (its resistance, its items), not the skill's.
//
// Base is the class the skill descends from; the rule replaces the base's, so a stomp that turns to
// stone does not also burn like the stomp it comes from.

#include "adventure/battle/SkillResult.h"
#include "adventure/skills/rules/DamageWithOwnChances.h"
#include "adventure/skills/rules/PlainDamage.h"
#include "core/context/GameContext.h"
#include "model/status/StatusEffect.h"

namespace brim {

template <StatusEffectType kType, std::int32_t kTurns, typename Base = PlainDamage>
class DamageWithStatus : public Base {
public:
    explicit DamageWithStatus(std::string inId) : Base(std::move(inId)) {}

    using Base::GenerateResultToTarget;
    SkillResult& GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                        CharacterData& inTarget) override {
        SkillResult& result = BeginDamageResult(*this, inPool, inSource, inTarget);
        result.statusEffects.push_back(StatusEffect::CreateNew(kType, kTurns));
        return result;
    }
};

// clang-format off
using Boil            = DamageWithStatus<StatusEffectType::BURN, 5>;
using ConcussiveBlast = DamageWithStatus<StatusEffectType::STUNNED, 5>;
using Constrict       = DamageWithStatus<StatusEffectType::STUNNED, 5>;
using DeadlyGlare     = DamageWithStatus<StatusEffectType::STONE, 3>;
using Disorient       = DamageWithStatus<StatusEffectType::CONFUSION, 3>;
using Doots           = DamageWithStatus<StatusEffectType::CONFUSION, 3>;
using FilthRain       = DamageWithStatus<StatusEffectType::SPEED_DOWN, 3>;
using Lovestruck      = DamageWithStatus<StatusEffectType::DELIRIUM, 5>;
using Regress         = DamageWithStatus<StatusEffectType::SPEED_DOWN, 5>;
using Screech         = DamageWithStatus<StatusEffectType::STUNNED, 3>;
using Stomp2          = DamageWithStatus<StatusEffectType::STONE, 3, Stomp1>;
using StunBolt        = DamageWithStatus<StatusEffectType::STUNNED, GameContext::STUN_TURNS, Smite>;
using WebBall         = DamageWithStatus<StatusEffectType::SPEED_DOWN, 3>;
// clang-format on

}  // namespace brim
