#pragma once
// PlainDamage: a hit that takes the skill's amount from the target and nothing more. Most of the
// bestiary's attacks are this: what tells a bite from a meteor is the registry's row and the skill's
// amount, both found by id, and the animation, which lives elsewhere.
//
// BeginDamageResult is the common start of every damaging rule: a pooled result for this skill, source
// and target, with its "hp" change set to minus the skill's amount. An amount of 0 is still written,
// so every such result carries an "hp" change for the battle to scale.

#include "adventure/skills/Skill.h"

namespace brim {

SkillResult& BeginDamageResult(Skill& inSkill, SkillResultPool& inPool, CharacterData& inSource,
                               CharacterData& inTarget);

class PlainDamage : public Skill {
public:
    explicit PlainDamage(std::string inId) : Skill(std::move(inId)) {}

    using Skill::GenerateResultToTarget;
    SkillResult& GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                        CharacterData& inTarget) override;
};

// The skills whose rule is plain damage, by name. A variant of one of them (a claw that only looks
// different) is listed under its parent in the rule table.
using AnimeBlade = PlainDamage;
using Armageddon = PlainDamage;
using Bite = PlainDamage;
using BlackSlash = PlainDamage;
using Bolt = PlainDamage;
using BoneSplinter = PlainDamage;
using BoneToss = PlainDamage;
using Boulder = PlainDamage;
using BubbleCannon = PlainDamage;
using Claw = PlainDamage;
using CrystalToss = PlainDamage;
using CuspateBlade = PlainDamage;
using DarkSlash = PlainDamage;
using Dart = PlainDamage;
using Deluge = PlainDamage;
using Eviscerate = PlainDamage;
using ForkSlash = PlainDamage;
using GravitySlam = PlainDamage;
using Laser = PlainDamage;
using Lick = PlainDamage;
using LobsterClaws = PlainDamage;
using MegaClaw = PlainDamage;
using Meteor = PlainDamage;
using RockToss = PlainDamage;
using ShadowSlicer = PlainDamage;
using Smite = PlainDamage;
using SolarBeam = PlainDamage;
using StellarBlast = PlainDamage;
using Torment = PlainDamage;
using Trample = PlainDamage;
using WaterSpout = PlainDamage;
using Whirlwind = PlainDamage;

}  // namespace brim
