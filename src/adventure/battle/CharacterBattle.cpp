/*
 * These functions set up and change one character's state for adventures and battles, and all of
 * that state lives in the character passed in. PrepareForAdventure comes first because it
 * recalculates the stats that the starting boosts then alter, and PrepareForBattle resets what
 * lasts a single battle. During a battle, speed units count down to a turn, while status effects
 * and cooldowns decide what the character may do with it. The skill pickers search the non-static
 * skills, and those that promise a usable one ask CanUseSkill. The remaining functions roll
 * criticals, evasion and resistance from the current stats.
 */
#include "adventure/battle/CharacterBattle.h"

#include <algorithm>
#include <cmath>

#include "adventure/battle/CharacterTeam.h"
#include "adventure/skills/Skill.h"
#include "base/Saturating.h"
#include "core/ids/ItemId.h"
#include "core/util/Chance.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/characters/SkillFacts.h"

namespace brim {

namespace {

const PlayerCharacterData* AsAdventurer(const CharacterData& inCharacter) {
    return dynamic_cast<const PlayerCharacterData*>(&inCharacter);
}

bool WearsManaItem(const CharacterData& inCharacter) {
    const PlayerCharacterData* adventurer = AsAdventurer(inCharacter);
    return adventurer && adventurer->ItemOrVariantIsEquipped(ItemId::MYTHIC_ACC_8);
}

Skill& SkillOf(const SkillFacts* inFacts) { return Skill::GetSkill(*inFacts); }

// Up to inTries random picks of the non-static skills; the first that passes, or none.
template <typename Pass>
Skill* PickRandomly(const CharacterData& inCharacter, int inTries, Pass inPass) {
    // Picks may repeat, so a passing skill can be missed in every try. Null therefore does not
    // prove that none passes.
    const auto& skills = inCharacter.nonStaticSkills();
    if (skills.empty()) return nullptr;
    for (int i = 0; i < inTries; ++i) {
        Skill& pick = SkillOf(GetRandomElement(skills));
        if (inPass(pick)) return &pick;
    }
    return nullptr;
}

template <typename Pass>
Skill* FirstThat(const CharacterData& inCharacter, Pass inPass) {
    for (const SkillFacts* facts : inCharacter.nonStaticSkills()) {
        Skill& skill = SkillOf(facts);
        if (inPass(skill)) return &skill;
    }
    return nullptr;
}

// The highest cost among the passing skills, the earliest on a tie.
template <typename Pass>
Skill* Costliest(const CharacterData& inCharacter, Pass inPass) {
    Skill* best = nullptr;
    for (const SkillFacts* facts : inCharacter.nonStaticSkills()) {
        Skill& skill = SkillOf(facts);
        if (inPass(skill) && (!best || skill.mpCost > best->mpCost)) best = &skill;
    }
    return best;
}

}  // namespace

// The order matters: max hp and max mp are copied from the freshly calculated hp and mp, so the
// character starts at full health. The character keeps a pointer to the team, which must outlive
// that use.
void PrepareForAdventure(CharacterData& inCharacter, CharacterTeam& inTeam, const CharacterFileView* inFile) {
    inCharacter.team = &inTeam;
    inCharacter.SetCurFaction(inTeam.faction);
    inCharacter.RebuildSkillList(inFile);
    inCharacter.CalculateModifiedStats(inFile);
    inCharacter.statusEffects().clear();
    Stats& stats = inCharacter.stats();
    stats.Set("max_hp", stats.GetAsDouble("hp"));
    stats.Set("max_mp", stats.GetAsDouble("mp"));
    inCharacter.cooldowns.clear();
    inCharacter.SetDead(false);
    inCharacter.isDefending = false;
    inCharacter.exhaustionTurnCount = 0;
}

// Hp, mp, status effects and cooldowns are left alone, so they carry over from one battle to the
// next.
void PrepareForBattle(CharacterData& inCharacter) {
    inCharacter.darkSaviorUseCount = 0;
    ResetSpeedUnits(inCharacter);
}

void BoostStartingHp(CharacterData& inCharacter, std::int64_t inAmt) {
    Stats& stats = inCharacter.stats();
    stats.Augment("hp", inAmt);
    // The new maximum is the current hp, so this suits a character at full health; a wounded one
    // would have its maximum lowered to what it has left.
    stats.Set("max_hp", stats.GetAsDouble("hp"));
}

void BoostStartingAtk(CharacterData& inCharacter, std::int64_t inAmt) { inCharacter.stats().Augment("atk", inAmt); }

void IncreaseStartingHPAndAtkByMultiplier(CharacterData& inCharacter, double inMultiplier) {
    Stats& stats = inCharacter.stats();
    stats.Set("hp", stats.GetAsDouble("hp") * inMultiplier);
    stats.Set("atk", stats.GetAsDouble("atk") * inMultiplier);
    stats.Set("max_hp", stats.GetAsDouble("hp"));
}

void ReduceStartingHpAndAtkByPercent(CharacterData& inCharacter, double inPercent) {
    Stats& stats = inCharacter.stats();
    const double hp = stats.GetAsDouble("hp");
    const double atk = stats.GetAsDouble("atk");
    // The loss is cut to a whole number before it is subtracted: 10 percent of 55 is 5.5, so 5 is
    // lost and 50 remains.
    stats.Set("hp", hp - std::trunc(inPercent / 100.0 * hp));
    stats.Set("atk", atk - std::trunc(inPercent / 100.0 * atk));
    stats.Set("max_hp", stats.GetAsDouble("hp"));
}

void MakeTempered(CharacterData& inCharacter) {
    inCharacter.SetTempered(true);
    Stats& stats = inCharacter.stats();
    stats.Augment("spd", 50);
    stats.Set("hp", 2.0 * stats.GetAsDouble("hp"));
    // Attack goes through single precision and back to a whole number; 50 becomes 60.
    stats.Set("atk", SaturatingCast<std::int64_t>(static_cast<float>(stats.GetAsDouble("atk")) * 1.2f));
}

void FullHeal(CharacterData& inCharacter) {
    Stats& stats = inCharacter.stats();
    stats.Set("hp", stats.GetAsDouble("max_hp"));
    stats.Set("mp", stats.GetAsDouble("max_mp"));
}

// Only marks the effects as expired. They stay in the list, and count for checks that look at the
// type alone, until RemoveExpiredStatusEffects runs.
void Cure(CharacterData& inCharacter) {
    for (StatusEffect& effect : inCharacter.statusEffects())
        if (effect.IsNegative()) effect.ForceExpire();
}

void ResetSpeedUnits(CharacterData& inCharacter) {
    inCharacter.speedUnitsUntilReadyForTurn = SPEED_UNITS_REQUIRED_FOR_TURN;
}

// Speed is taken off at each tick, so a faster character gets there sooner. The count may pass
// below zero, which is why readiness tests for zero or less, and ResetSpeedUnits drops the
// overshoot.
void TickSpeedUnits(CharacterData& inCharacter) {
    inCharacter.speedUnitsUntilReadyForTurn -= inCharacter.stats().Get("spd");
}

bool IsReadyForTurn(const CharacterData& inCharacter) { return inCharacter.speedUnitsUntilReadyForTurn <= 0; }

bool IsAbleToTakeTurn(const CharacterData& inCharacter) {
    if (inCharacter.FlagIsSet(CharacterFlags::IMMOBILE)) return false;
    if (inCharacter.exhaustionTurnCount > 0) return false;
    return !HasImmobileStatusEffect(inCharacter);
}

// Expiry is not looked at, so an expired sleep or stun still holds the character until it is
// removed from the list.
bool HasImmobileStatusEffect(const CharacterData& inCharacter) {
    for (const StatusEffect& effect : inCharacter.statusEffects()) {
        switch (effect.type()) {
            case StatusEffectType::SLEEP:
            case StatusEffectType::STONE:
            case StatusEffectType::STUNNED:
            case StatusEffectType::FROZEN:
                return true;
            default:
                break;
        }
    }
    return false;
}

void ProcEffectsThatOnlyOccurOnOwnTurn(CharacterData& inCharacter) {
    // Counted down on the character's own turn, so an exhaustion of 2 blocks it until two of its
    // turns have been processed.
    if (inCharacter.exhaustionTurnCount > 0) --inCharacter.exhaustionTurnCount;
    for (StatusEffect& effect : inCharacter.statusEffects())
        if (effect.onlyProcsOnOwnTurn() && !effect.hasExpired()) effect.ProcTarget(inCharacter);
}

// Triggers the first live lure and stops, so several lures act one at a time. The return value
// tells the caller whether one acted.
bool ProcLure(CharacterData& inCharacter) {
    for (StatusEffect& effect : inCharacter.statusEffects()) {
        if (effect.type() == StatusEffectType::LURE && !effect.hasExpired()) {
            effect.ProcTarget(inCharacter);
            return true;
        }
    }
    return false;
}

bool HasLiveStatusEffect(const CharacterData& inCharacter, StatusEffectType inType) {
    for (const StatusEffect& effect : inCharacter.statusEffects())
        if (effect.type() == inType && !effect.hasExpired()) return true;
    return false;
}

void FlipDirection(CharacterData& inCharacter) { inCharacter.direction = -inCharacter.direction; }

// Direction 1 looks towards larger x and -1 towards smaller. At x -2 with direction -1, a
// character has its back to one at x 3. With equal x the back is never turned, so IsFacing is
// true.
bool BackIsTurnedTo(const CharacterData& inCharacter, const CharacterData& inOther) {
    const float x = inCharacter.spawnPosition.x;
    const float other = inOther.spawnPosition.x;
    return (x < other && inCharacter.direction == -1) || (x > other && inCharacter.direction == 1);
}

bool IsFacing(const CharacterData& inCharacter, const CharacterData& inOther) {
    return !BackIsTurnedTo(inCharacter, inOther);
}

// The exact middle counts as the right side.
int GetSideOfScreen(const CharacterData& inCharacter) { return inCharacter.spawnPosition.x < 0.f ? -1 : 1; }

// An effect that combines with its own type merges into the one already held; otherwise it is
// added as a separate entry. It is stored first and applied from its place in the list, since the
// argument has been moved from by then.
void ApplyStatusEffect(CharacterData& inCharacter, StatusEffect inEffect) {
    StatusEffect* existing = inEffect.CombinesWithOwnType() ? GetStatusEffect(inCharacter, inEffect.type()) : nullptr;
    if (existing) {
        existing->CombineWith(inEffect);
    } else {
        inCharacter.statusEffects().push_back(std::move(inEffect));
        inCharacter.statusEffects().back().ApplyToTarget(inCharacter);
    }
    // Cooldowns are dropped whenever the character is immobile after the call, even if an earlier
    // effect is the cause.
    if (HasImmobileStatusEffect(inCharacter)) ClearCooldowns(inCharacter);
}

// Returns expired effects as well, unlike HasLiveStatusEffect. The pointer leads into the
// character's list, so do not keep it across additions or removals.
StatusEffect* GetStatusEffect(CharacterData& inCharacter, StatusEffectType inType) {
    for (StatusEffect& effect : inCharacter.statusEffects())
        if (effect.type() == inType) return &effect;
    return nullptr;
}

void RemoveExpiredStatusEffects(CharacterData& inCharacter) {
    std::erase_if(inCharacter.statusEffects(), [](const StatusEffect& inEffect) { return inEffect.hasExpired(); });
}

bool HasAnyStatusEffect(const CharacterData& inCharacter) {
    // Stored automatic criticals count as an effect, and as a positive one in the next function,
    // although they have no entry in the list.
    return inCharacter.autoCritsRemaining > 0 || !inCharacter.statusEffects().empty();
}

bool HasPostiveStatusEffect(const CharacterData& inCharacter) {
    if (inCharacter.autoCritsRemaining > 0) return true;
    return std::ranges::any_of(inCharacter.statusEffects(), [](const StatusEffect& e) { return e.IsPositive(); });
}

bool HasNegativeStatusEffect(const CharacterData& inCharacter) {
    return std::ranges::any_of(inCharacter.statusEffects(), [](const StatusEffect& e) { return e.IsNegative(); });
}

bool IsAbleToUseDarkSavior(const CharacterData& inCharacter) {
    return inCharacter.darkSaviorUseCount == 0 && inCharacter.HasSkillTrait(SkillTrait::SAVES_TEAMMATE);
}

// Does not ask whether the character can afford the amount; CanUseSkill makes that check
// beforehand.
void SpendMp(CharacterData& inCharacter, std::int64_t inAmt) { inCharacter.stats().Augment("mp", -inAmt); }

std::int64_t EffectiveMpCost(const CharacterData& inCharacter, const Skill& inSkill) {
    // The item brings any cost above 1 down to 1, while free skills stay free.
    if (inSkill.mpCost > 1 && WearsManaItem(inCharacter)) return 1;
    return inSkill.mpCost;
}

std::vector<Skill*> GetNonbasicSkills(const CharacterData& inCharacter) {
    std::vector<Skill*> skills;
    for (const SkillFacts* facts : inCharacter.skills())
        if (Skill& skill = SkillOf(facts); !skill.Has(SkillTrait::BASIC)) skills.push_back(&skill);
    return skills;
}

void AddCooldown(CharacterData& inCharacter, std::string_view inSkillId, std::int32_t inNumTurns) {
    for (CooldownData& cooldown : inCharacter.cooldowns) {
        if (cooldown.skillId == inSkillId) {
            // A repeated cooldown lengthens the old entry: 2 turns left plus 3 makes 5. This keeps
            // one entry per skill.
            cooldown.turns += inNumTurns;
            return;
        }
    }
    inCharacter.cooldowns.push_back({std::string(inSkillId), inNumTurns});
}

void ProcCooldowns(CharacterData& inCharacter) {
    auto& cooldowns = inCharacter.cooldowns;
    // Walks backwards so that erasing an entry does not shift one still to be visited. An entry
    // with 1 turn left goes now, and one with 2 stays with 1.
    for (auto i = cooldowns.size(); i-- > 0;) {
        if (--cooldowns[i].turns <= 0) cooldowns.erase(cooldowns.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void ClearCooldowns(CharacterData& inCharacter) { inCharacter.cooldowns.clear(); }

// The skill must be among the character's own and have no cooldown entry, however few turns are
// left on it. What remains is either a weapon check or an mp check, never both.
bool CanUseSkill(const CharacterData& inCharacter, std::string_view inSkillId) {
    const SkillFacts* found = nullptr;
    for (const SkillFacts* facts : inCharacter.skills())
        if (facts->id == inSkillId) found = found ? found : facts;
    if (!found) return false;
    for (const CooldownData& cooldown : inCharacter.cooldowns)
        if (cooldown.skillId == inSkillId) return false;
    const Skill& skill = SkillOf(found);
    if (skill.Has(SkillTrait::NEEDS_WEAPON)) {
        const PlayerCharacterData* adventurer = AsAdventurer(inCharacter);
        // A weapon skill is settled here without looking at mp, and a character that is no
        // adventurer cannot use one.
        return adventurer && adventurer->GetNumWeaponsEquipped() >= 1;
    }
    return inCharacter.curMp() >= EffectiveMpCost(inCharacter, skill);
}

Skill* GetDefaultSkill(const CharacterData& inCharacter) {
    const auto& skills = inCharacter.nonStaticSkills();
    return skills.empty() ? nullptr : &SkillOf(skills.front());
}

Skill* GetRandomUsableSkill(const CharacterData& inCharacter) {
    const auto usable = [&](const Skill& inSkill) {
        return !inSkill.Has(SkillTrait::DEFENDS) && CanUseSkill(inCharacter, inSkill.id);
    };
    // Random tries give variety, and the ordered search behind them guarantees that null means no
    // skill is usable. Defending is left out of both.
    if (Skill* pick = PickRandomly(inCharacter, 50, usable)) return pick;
    return FirstThat(inCharacter, usable);
}

// Neither this nor the next function asks CanUseSkill, so the skill may be on cooldown or too
// costly. Null can also mean that 50 picks had no luck.
Skill* GetAnyNonFriendlySkillThatUsesMP(const CharacterData& inCharacter) {
    if (inCharacter.skills().size() == 1) return nullptr;
    return PickRandomly(inCharacter, 50, [](const Skill& s) { return s.mpCost > 0 && !s.isFriendly; });
}

Skill* GetAnyNonFriendlySkillThatDoesntUseMP(const CharacterData& inCharacter) {
    return PickRandomly(inCharacter, 50,
                        [](const Skill& s) { return s.mpCost == 0 && !s.isFriendly && !s.Has(SkillTrait::DEFENDS); });
}

// The buff and debuff searches take the first match in list order and do not check whether it can
// be used now.
Skill* GetAnySkillThatBuffs(const CharacterData& inCharacter) {
    return FirstThat(inCharacter,
                     [](const Skill& s) { return s.statusEffectCategory == StatusEffectCategory::POSITIVE; });
}

Skill* GetAnySkillThatDebuffs(const CharacterData& inCharacter) {
    return FirstThat(inCharacter,
                     [](const Skill& s) { return s.statusEffectCategory == StatusEffectCategory::NEGATIVE; });
}

Skill* GetAnySkillThatSelfBuffs(const CharacterData& inCharacter) {
    return FirstThat(inCharacter, [](const Skill& s) {
        return s.allowsSelfTarget && s.statusEffectCategory == StatusEffectCategory::POSITIVE;
    });
}

// Mp cost stands in for strength. A flag that is false lifts its condition instead of demanding
// the opposite.
Skill* GetStrongestUsableHealSkill(const CharacterData& inCharacter, bool inMustTargetGroup,
                                   bool inMustAllowSelfTarget) {
    return Costliest(inCharacter, [&](const Skill& s) {
        return s.isHealing && (!inMustTargetGroup || s.IsTargetType(SkillTarget::ALL)) &&
               (!inMustAllowSelfTarget || s.allowsSelfTarget) && CanUseSkill(inCharacter, s.id);
    });
}

Skill* GetStrongestUsableDamageSkill(const CharacterData& inCharacter, bool inMustTargetGroup,
                                     bool inMustTargetSingle) {
    Skill* best = nullptr;
    for (const SkillFacts* facts : inCharacter.nonStaticSkills()) {
        Skill& s = SkillOf(facts);
        if (s.primaryEffectIsNotDamage || s.isFriendly) continue;
        if (inMustTargetGroup && !s.IsTargetType(SkillTarget::ALL)) continue;
        if (inMustTargetSingle && !s.IsTargetType(SkillTarget::SINGLE)) continue;
        if (!CanUseSkill(inCharacter, s.id)) continue;
        // A skill that strikes with both weapons wins at once, even over a costlier one found
        // earlier or still to come.
        if (s.Has(SkillTrait::BOTH_WEAPONS)) return &s;
        if (!best || s.mpCost > best->mpCost) best = &s;
    }
    return best;
}

bool RollCritChance(CharacterData& inCharacter, bool inForPrimaryWeapon) {
    std::int64_t chance = 0;
    if (inCharacter.autoCritsRemaining > 0) {
        // One automatic critical is used up by each roll, and a chance of 100 then meets any roll
        // up to 100.
        --inCharacter.autoCritsRemaining;
        chance = 100;
    } else {
        const std::int64_t other =
            inForPrimaryWeapon ? inCharacter.secondaryWeaponCritChance : inCharacter.primaryWeaponCritChance;
        // The stat covers both weapons, so the other weapon's share is taken off: 30 in all with
        // 10 from the secondary leaves 20 for the primary. Zero returns before the dice, since a
        // roll of 0 would pass the comparison below.
        chance = inCharacter.stats().Get("crit_chance") - other;
        if (chance == 0) return false;
    }
    return chance >= RuleDice().Range(0, 100);
}

float GetCritBonusAppliedToDamage(const CharacterData& inCharacter, float inDamage, bool inForPrimaryWeapon) {
    const std::int64_t other =
        inForPrimaryWeapon ? inCharacter.secondaryWeaponCritBonus : inCharacter.primaryWeaponCritBonus;
    const float bonus = static_cast<float>(inCharacter.stats().Get("crit_bonus") - other);
    // Damage is negative, so rounding down makes the hit larger: -15 with a bonus of 50 percent is
    // -22.5 and becomes -23.
    return std::floor((bonus / 100.f + 1.f) * inDamage);
}

bool PassesEvasionCheck(const CharacterData& inCharacter) {
    // A character held by an immobile effect cannot evade, whatever its stat says.
    if (HasImmobileStatusEffect(inCharacter)) return false;
    const std::int64_t evade = inCharacter.stats().Get("evade");
    if (evade == 0) return false;
    return PercentageChance(SaturatingCast<int>(evade));
}

// The order decides: ore resists everything, even a mark, and a sleeper cannot be turned to stone.
// A mark on any other target always takes, without a roll.
bool PassesStatusResistCheck(const CharacterData& inCharacter, StatusEffectType inType) {
    if (inCharacter.isOre()) return true;
    if (inType == StatusEffectType::STONE && inCharacter.HasStatusEffect(StatusEffectType::SLEEP)) return true;
    if (inType == StatusEffectType::MARKED) return false;
    return PercentageChance(SaturatingCast<int>(inCharacter.stats().Get("status_resist")));
}

std::int64_t GetHpPercent(const CharacterData& inCharacter) {
    const Stats& stats = inCharacter.stats();
    return SaturatingCast<std::int64_t>(stats.GetAsDouble("hp") / stats.GetAsDouble("max_hp") * 100.0);
}

std::int64_t GetMpPercent(const CharacterData& inCharacter) {
    const Stats& stats = inCharacter.stats();
    // A character without mp counts as full, which also avoids dividing by zero.
    if (stats.Get("max_mp") == 0) return 100;
    return SaturatingCast<std::int64_t>(stats.GetAsDouble("mp") / stats.GetAsDouble("max_mp") * 100.0);
}

}  // namespace brim
