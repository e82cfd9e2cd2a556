#pragma once
// Cook: the chef serves the meal the battle chose for this turn (the current meal). What the meal does
// is its effect's business, and its strength M comes from the meal table: some meals change the target's
// numbers at once, before the battle decides anything (so an evasion cannot undo them), some fill the
// result's hp change, and some leave a boost for the whole party. Whether the meal falls on friends and
// whether it heals is the meal's, so the skill takes both from it on every serving.
//
// With no meal chosen the chef has nothing to serve: the result is empty and the skill stays hostile
// and unhealing, as the registry made it.

#include "adventure/skills/CurrentMeal.h"
#include "adventure/skills/Skill.h"

namespace brim {

class MealData;

class Cook : public Skill {
public:
    explicit Cook(std::string inId) : Skill(std::move(inId)) {}

    using Skill::GenerateResultToTarget;
    SkillResult& GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                        CharacterData& inTarget) override;

    // Friendly when the meal falls on allies, healing for the one meal that heals; neither without a
    // meal. Done as soon as a meal is chosen, since the battle asks whether the command is friendly
    // when it receives it, before any result is made.
    void TakeFlagsFrom(const MealData* inMeal);

    // The meal that cuts a share of the target's hp may be boosted at most twice over; the meal that
    // heals a share of max hp heals at most a quarter of it, whatever the boost.
    static constexpr float kHpCutMaxBoostFactor = 2.f;
    static constexpr std::int64_t kMaxHpHealDivisor = 4;
    static MealHitLimits HitLimitsOf(const MealData& inMeal);

private:
    static void Serve(const MealData& inMeal, CharacterData& inTarget, SkillResult& outResult);
};

}  // namespace brim
