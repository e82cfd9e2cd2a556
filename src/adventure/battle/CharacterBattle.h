#pragma once
// The operations the battle rules call on a combatant: preparing it for a trip and a battle, its
// starting stats, the speed budget of the turn engine, facing, status effects, exhaustion and lure,
// cooldowns, the pickers the scripts use to choose a skill, and the chance rolls for critical hits,
// evasion and status resistance. The character's data and its own virtual operations are the model's;
// what only a battle needs of it lives here.

#include <cstdint>
#include <string_view>
#include <vector>

#include "model/characters/CharacterData.h"
#include "model/status/StatusEffect.h"

namespace brim {

class CharacterFileView;
class CharacterTeam;
class Random;
class Skill;

inline constexpr std::int64_t SPEED_UNITS_REQUIRED_FOR_TURN = 1000;

// Preparation and starting stats.
void PrepareForAdventure(CharacterData& inCharacter, CharacterTeam& inTeam, const CharacterFileView* inFile);
void PrepareForBattle(CharacterData& inCharacter);
void BoostStartingHp(CharacterData& inCharacter, std::int64_t inAmt);
void BoostStartingAtk(CharacterData& inCharacter, std::int64_t inAmt);
void IncreaseStartingHPAndAtkByMultiplier(CharacterData& inCharacter, double inMultiplier);
void ReduceStartingHpAndAtkByPercent(CharacterData& inCharacter, double inPercent);
void MakeTempered(CharacterData& inCharacter);
void FullHeal(CharacterData& inCharacter);
// Force-expires every negative effect; they leave at the battle's next removal of expired effects.
void Cure(CharacterData& inCharacter);

// Speed units.
void ResetSpeedUnits(CharacterData& inCharacter);
void TickSpeedUnits(CharacterData& inCharacter);
bool IsReadyForTurn(const CharacterData& inCharacter);
bool IsAbleToTakeTurn(const CharacterData& inCharacter);
bool HasImmobileStatusEffect(const CharacterData& inCharacter);
// One turn of exhaustion passes and each live MARKED effect ticks. An expired effect never ticks again:
// a duration counted past 0 would never expire.
void ProcEffectsThatOnlyOccurOnOwnTurn(CharacterData& inCharacter);
// The first live LURE ticks once; an expired lure pulls nothing. False when there was none.
bool ProcLure(CharacterData& inCharacter);
bool HasLiveStatusEffect(const CharacterData& inCharacter, StatusEffectType inType);

// Facing: 1 faces right, -1 left.
void FlipDirection(CharacterData& inCharacter);
bool BackIsTurnedTo(const CharacterData& inCharacter, const CharacterData& inOther);
bool IsFacing(const CharacterData& inCharacter, const CharacterData& inOther);
int GetSideOfScreen(const CharacterData& inCharacter);

// Status effects.
void ApplyStatusEffect(CharacterData& inCharacter, StatusEffect inEffect);
StatusEffect* GetStatusEffect(CharacterData& inCharacter, StatusEffectType inType);
// Drops the expired effects; the battle has given their stat changes back beforehand.
void RemoveExpiredStatusEffects(CharacterData& inCharacter);
bool HasAnyStatusEffect(const CharacterData& inCharacter);
bool HasPostiveStatusEffect(const CharacterData& inCharacter);
bool HasNegativeStatusEffect(const CharacterData& inCharacter);

// Skills, mana and cooldowns.
bool IsAbleToUseDarkSavior(const CharacterData& inCharacter);
void SpendMp(CharacterData& inCharacter, std::int64_t inAmt);
// A skill's cost for this character: 1 for a cost above 1 when an adventurer wears the mana item.
std::int64_t EffectiveMpCost(const CharacterData& inCharacter, const Skill& inSkill);
std::vector<Skill*> GetNonbasicSkills(const CharacterData& inCharacter);
void AddCooldown(CharacterData& inCharacter, std::string_view inSkillId, std::int32_t inNumTurns);
void ProcCooldowns(CharacterData& inCharacter);
void ClearCooldowns(CharacterData& inCharacter);
bool CanUseSkill(const CharacterData& inCharacter, std::string_view inSkillId);

// Skill pickers for the scripts; none is nullptr.
Skill* GetDefaultSkill(const CharacterData& inCharacter);
// A random usable skill other than "DEFEND"; after 50 unusable picks the first such skill in list
// order, and none when the character has no such skill at all.
Skill* GetRandomUsableSkill(const CharacterData& inCharacter);
Skill* GetAnyNonFriendlySkillThatUsesMP(const CharacterData& inCharacter);
Skill* GetAnyNonFriendlySkillThatDoesntUseMP(const CharacterData& inCharacter);
Skill* GetAnySkillThatBuffs(const CharacterData& inCharacter);
Skill* GetAnySkillThatDebuffs(const CharacterData& inCharacter);
Skill* GetAnySkillThatSelfBuffs(const CharacterData& inCharacter);
Skill* GetStrongestUsableHealSkill(const CharacterData& inCharacter, bool inMustTargetGroup,
                                   bool inMustAllowSelfTarget);
Skill* GetStrongestUsableDamageSkill(const CharacterData& inCharacter, bool inMustTargetGroup, bool inMustTargetSingle);

// Rolls.
bool RollCritChance(CharacterData& inCharacter, bool inForPrimaryWeapon);
inline bool RollPrimaryCritChance(CharacterData& inCharacter) { return RollCritChance(inCharacter, true); }
inline bool RollSecondaryCritChance(CharacterData& inCharacter) { return RollCritChance(inCharacter, false); }
float GetCritBonusAppliedToDamage(const CharacterData& inCharacter, float inDamage, bool inForPrimaryWeapon);
inline float GetPrimaryCritBonusAppliedToDamage(const CharacterData& inCharacter, float inDamage) {
    return GetCritBonusAppliedToDamage(inCharacter, inDamage, true);
}
inline float GetSecondaryCritBonusAppliedToDamage(const CharacterData& inCharacter, float inDamage) {
    return GetCritBonusAppliedToDamage(inCharacter, inDamage, false);
}
bool PassesEvasionCheck(const CharacterData& inCharacter);
bool PassesStatusResistCheck(const CharacterData& inCharacter, StatusEffectType inType);

// Percentages.
std::int64_t GetHpPercent(const CharacterData& inCharacter);
std::int64_t GetMpPercent(const CharacterData& inCharacter);

}  // namespace brim
