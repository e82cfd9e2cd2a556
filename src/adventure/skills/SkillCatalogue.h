#pragma once
// The rows from which the registry creates the skills: the base properties of each active skill and
// the stat a passive skill lends. Creation order is the order of the three lists, one after the other.

#include <cstdint>
#include <span>
#include <string_view>

#include "adventure/skills/SkillKinds.h"

namespace brim {

struct SkillRow {
    std::string_view id;
    SkillType type = SkillType::PHYSICAL;
    std::int32_t mp = 0;
    SkillTarget target = SkillTarget::SINGLE;
    bool displaysName = false;
    bool friendly = false;
    bool healing = false;
    bool selfTarget = false;
    StatusEffectCategory category = StatusEffectCategory::NONE;
    bool arena = true;  // arena opponents may use it
    bool backAttack = false;
    bool notDamage = false;
    std::int32_t cooldown = 0;
    float multiplier = 0.f;
    std::int32_t poison = 0;  // "chance_to_psn"
    std::int32_t burn = 0;    // "chance_to_burn"
    SkillTrait traits = SkillTrait::NONE;
};

struct PassiveRow {
    std::string_view id;
    std::string_view statKey;  // empty for a passive skill without stats
    double statValue = 0;
    SkillTrait traits = SkillTrait::NONE;
};

std::span<const SkillRow> ActiveSkillRowsBeforePassives();
std::span<const PassiveRow> PassiveSkillRows();
std::span<const SkillRow> ActiveSkillRowsAfterPassives();

}  // namespace brim
