#pragma once
// NectarScriptTrigger: one row of a nectar script — whom it looks at, the conditions they must meet,
// and how the skill is chosen when they do. Every field is saved with the player's scripts.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "base/EnumNames.h"

namespace brim {

BRIM_ENUM(NectarScriptTarget, int, SELF = 1, ALLY = 2, ENEMY = 3)
BRIM_ENUM(NectarScriptComparison, int, LESS_THAN = 1, GREATER_THAN = 2, EQUALS = 3, NOT_EQUALS = 4)
BRIM_ENUM(NectarScriptCondition, int, ANY = 1, WEAKEST = 2, HP = 3, MP = 4, TEAM_ALIVE = 5, RANK = 6, IS_ORE = 7,
          ISNT_ORE = 8, BACK_IS_TURNED = 9, BACK_ISNT_TURNED = 10, STATUS = 11, TEAM_HP = 12, TEAM_NUM_BACK_TURNED = 13,
          HAS_ESSENCE = 14, IS_JANITOR = 15, ISNT_JANITOR = 16, NO_ESSENCE = 17, POSITION = 18)
BRIM_ENUM(NectarScriptSkillCategory, int, SPECIFIC = 1, DEFAULT = 2, STRONGEST_SELF_HEAL = 3, STRONGEST_HEAL = 4,
          STRONGEST_GROUP_HEAL = 5, STRONGEST_ATTACK = 6, STRONGEST_GROUP_ATTACK = 7,
          ANY_NON_FRIENDLY_THAT_CONSUMES_MP = 8, ANY_NON_FRIENDLY_THAT_DOESNT_CONSUME_MP = 9, ANY = 10,
          STRONGEST_SINGLE_TARGET_ATTACK = 11, ANY_SELF_BUFF = 12, ANY_BUFF = 13, ANY_DEBUFF = 14)

class NectarScriptTrigger {
public:
    static constexpr std::string_view kStoredName = "Brimhold.NectarScriptTrigger";

    // The trigger every new script starts with, and the one every script falls back on: the weakest
    // enemy, with the default skill, always.
    static NectarScriptTrigger Default() {
        NectarScriptTrigger trigger(NectarScriptTarget::ENEMY, NectarScriptCondition::WEAKEST,
                                    NectarScriptComparison::EQUALS, "");
        trigger.SetSkill(NectarScriptSkillCategory::DEFAULT, "", 100);
        return trigger;
    }

    NectarScriptTrigger() = default;
    // A bare row: the skill, the chance and the secondary condition stay at zero for the caller to fill.
    NectarScriptTrigger(NectarScriptTarget inTarget, NectarScriptCondition inCondition,
                        NectarScriptComparison inComparison, std::string inCompareValue)
        : target(inTarget),
          condition(inCondition),
          comparison(inComparison),
          compareValue(std::move(inCompareValue)),
          secondaryCondition{},
          secondaryComparison{},
          skillCategory{},
          percentageChance(0) {}

    void SetSkill(NectarScriptSkillCategory inCategory, std::string inSkillId, std::int32_t inPercentageChance) {
        skillCategory = inCategory;
        skillId = std::move(inSkillId);
        percentageChance = inPercentageChance;
    }
    void SetSecondaryCondition(NectarScriptCondition inCondition, NectarScriptComparison inComparison,
                               std::string inCompareValue) {
        secondaryCondition = inCondition;
        secondaryComparison = inComparison;
        secondaryCompareValue = std::move(inCompareValue);
        hasSecondaryCondition = true;
    }
    // Only switches the secondary condition off: its values stay, and come back if it is switched on.
    void RemoveSecondaryCondition() { hasSecondaryCondition = false; }
    // A copy for another script; a secondary condition that is switched off is not carried over.
    NectarScriptTrigger GetCopy() const;
    // Three lines naming the target, the condition and the skill category, for diagnostics.
    std::string ToString() const;

    NectarScriptTarget target = NectarScriptTarget::ENEMY;
    NectarScriptCondition condition = NectarScriptCondition::WEAKEST;
    NectarScriptComparison comparison = NectarScriptComparison::EQUALS;
    std::string compareValue;
    bool hasSecondaryCondition = false;
    NectarScriptCondition secondaryCondition = NectarScriptCondition::ANY;
    NectarScriptComparison secondaryComparison = NectarScriptComparison::EQUALS;
    std::string secondaryCompareValue;
    NectarScriptSkillCategory skillCategory = NectarScriptSkillCategory::DEFAULT;
    std::string skillId;
    std::int32_t percentageChance = 100;

    friend bool operator==(const NectarScriptTrigger&, const NectarScriptTrigger&) = default;

    template <typename A>
    void Persist(A& a) {
        a.Field("target", target);
        a.Field("condition", condition);
        a.Field("comparison", comparison);
        a.Field("compareValue", compareValue);
        a.Field("hasSecondaryCondition", hasSecondaryCondition);
        FieldOrUnset(a, "secondaryCondition", secondaryCondition);
        FieldOrUnset(a, "secondaryComparison", secondaryComparison);
        a.Field("secondaryCompareValue", secondaryCompareValue);
        a.Field("skillCategory", skillCategory);
        a.Field("skillId", skillId);
        a.Field("percentageChance", percentageChance);
    }

private:
    // A trigger without a secondary condition holds 0 in both of its fields, and is stored so.
    template <typename A, typename E>
    static void FieldOrUnset(A& a, std::string_view inName, E& ioValue) {
        auto raw = static_cast<std::int32_t>(ioValue);
        a.Field(inName, raw);
        if (raw != 0 && !EnumIsMember(static_cast<E>(raw)))
            throw std::invalid_argument("field '" + std::string(inName) + "': unknown value " + std::to_string(raw));
        ioValue = static_cast<E>(raw);
    }
};

}  // namespace brim
