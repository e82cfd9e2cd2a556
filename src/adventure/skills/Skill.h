#pragma once
// Skill: every action in battle — the basic attack, defending, surrendering, each class's and enemy's
// special moves — and the passive traits that only change stats or rules. Each skill id has exactly
// one shared Skill object, created once at start-up into the registry and found by GetSkill. A skill
// only proposes what a use does to one target (GenerateResultToTarget); the battle scales, resolves and
// shows it. What a use needs per target lives in its SkillResult, so the shared object holds no state
// of a battle.
//
// A skill's own rule is a class derived from Skill, named after its id in camel case; its animation is
// another class in the view tiers. SkillRules.cpp joins each id to its rule class. An id without one
// is a plain Skill, which refuses to make results. What the battle does differently for a skill beyond
// its rule (the pickaxe on stone, the group heal's cap, a passive's protection) is a trait on the
// skill's row, which the battle and the views ask for with Has.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "adventure/skills/SkillKinds.h"
#include "model/stats/Stats.h"

namespace brim {

class CharacterData;
class SaveFile;
class SkillResult;
class SkillResultPool;
struct HpRule;
struct SkillFacts;

class Skill {
public:
    virtual ~Skill() = default;
    Skill(const Skill&) = delete;
    Skill& operator=(const Skill&) = delete;

    // The registry: all the skills of the game in catalogue order, built once before anything asks for
    // a skill. Building again replaces the whole registry.
    static void CreateSkills();
    // Makes the rule class of inId (a plain Skill without one), applies the nine base properties and
    // appends it.
    static Skill& CreateSkill(std::string_view inId, SkillType inType, std::int32_t inMpCost, SkillTarget inTargetType,
                              bool inDisplaysName, bool inIsFriendly, bool inIsHealing, bool inAllowsSelfTarget,
                              StatusEffectCategory inEffectCategory, bool inAllowedForArenaNpcs);
    // A passive skill: a plain Skill of type STATIC that costs nothing.
    static Skill& CreateStaticSkill(std::string_view inId);
    // An unknown id raises "Tried to retrieve non-existant skill '" + id + "'"; ids are case-sensitive.
    static Skill& GetSkill(std::string_view inId);
    static Skill& GetSkill(const SkillFacts& inFacts);
    static bool Exists(std::string_view inId);
    static std::span<const std::unique_ptr<Skill>> AllSkills();
    static void AugmentAllSkillsBasedOnSaveFile(const SaveFile& inFile);

    // The rule. Called once per use before any result is made.
    virtual void PerformSetupTasks() {}
    // Takes a result from inPool, fills it for one target and returns it. The base passes on to the
    // two-target-argument form; only a rule that treats the primary target apart overrides this one.
    virtual SkillResult& GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                                CharacterData& inTarget, bool inTargetIsPrimary);
    // The base raises "This method should not be called on base class 'Skill'".
    virtual SkillResult& GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource,
                                                CharacterData& inTarget);
    // The localised text of "SKILL_DESC_" + id.
    virtual std::string GetFlavorText() const;
    // Lets a skill adapt to the save file in play; the base changes nothing.
    virtual void AugmentPropertiesBasedOnSaveFile(const SaveFile&) {}

    // The magnitude of this skill's hp change on inTarget; the rule decides the sign. The three skills
    // with amounts of their own raise "<id> is a special skill and should not derive its damage number
    // from the main Skill class".
    std::int64_t CalcHpChange(const CharacterData& inSource, const CharacterData& inTarget) const;

    // Rounding for the rules: products in single precision, truncated toward zero.
    static std::int64_t Floor(std::int64_t inAmt, float inMul);
    static std::int64_t Max(std::int64_t inA, std::int64_t inB) { return inA > inB ? inA : inB; }

    void SetBaseProperties(SkillType inType, std::int32_t inMpCost, SkillTarget inTargetType, bool inDisplaysName,
                           bool inIsFriendly, bool inIsHealing, bool inAllowsSelfTarget,
                           StatusEffectCategory inEffectCategory, bool inAllowedForArenaNpcs);
    void AddStat(std::string_view inStatId, double inValue);
    void SetCooldown(std::int32_t inCooldown) { cooldown = inCooldown; }
    void MarkAsBackAttackCapable() { canBackAttack = true; }
    void MarkAsPrimaryEffectIsNotDamage() { primaryEffectIsNotDamage = true; }
    void SetAttackMultiplier(float inMul) { attackMultiplier = inMul; }
    void AddTraits(SkillTrait inTraits) { traits = traits | inTraits; }

    // Every bit of inType is set (so IsType of no bits is true for every skill).
    bool IsType(SkillType inType) const;
    bool IsTargetType(SkillTarget inType) const { return targetType == inType; }
    bool IncludesStatusBuff() const { return statusEffectCategory == StatusEffectCategory::POSITIVE; }
    bool IncludesStatusDebuff() const { return statusEffectCategory == StatusEffectCategory::NEGATIVE; }
    bool IsStatic() const { return IsType(SkillType::STATIC); }
    bool Is(std::string_view inId) const { return id == inId; }
    // Whether the skill's row gives it the trait; the rules ask this rather than compare ids. A character's
    // skills are asked together with CharacterData::HasSkillTrait.
    bool Has(SkillTrait inTrait) const { return HasTrait(traits, inTrait); }

    // Texts and icon.
    std::string name() const;
    std::string GetNameAndCost() const;
    std::string GetFullDesc() const;
    // A sprite name of the "ui" atlas.
    std::string GetIconSprite(bool inTinySize) const;

    const std::string& GetId() const { return id; }
    const SkillFacts& facts() const { return *registeredFacts; }

    std::string id;
    SkillType type = SkillType::PHYSICAL;
    std::int32_t mpCost = 0;
    SkillTarget targetType = SkillTarget::SINGLE;
    bool displaysName = false;
    bool canBackAttack = false;
    bool primaryEffectIsNotDamage = false;
    bool isFriendly = false;
    bool isHealing = false;
    bool allowsSelfTarget = false;
    bool allowedForArenaNpcs = true;
    StatusEffectCategory statusEffectCategory = StatusEffectCategory::NONE;
    std::optional<Stats> stats;
    std::int32_t cooldown = 0;
    float attackMultiplier = 0.f;
    SkillTrait traits = SkillTrait::NONE;

protected:
    explicit Skill(std::string inId) : id(std::move(inId)) {}

private:
    friend class SkillRegistry;
    // Publishes id, cost, passiveness and stats for the characters' skill lists.
    void RegisterFacts();

    const SkillFacts* registeredFacts = nullptr;
    mutable const HpRule* hpRule = nullptr;  // looked up on first use
};

}  // namespace brim
