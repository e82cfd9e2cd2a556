#pragma once
// CharacterData: every combatant — the adventurer classes and the enemy types — and the one table of
// their prototypes. Everything that fights is a copy of a prototype: a hired party member, an enemy on a
// spawn point, an arena opponent. A saved copy keeps only its id and skin colour; after loading it is
// expanded from its prototype again.
//
// The fields past the saved ones are the working state of a trip and a battle, which the battle rules
// fill; they are public because those rules are the ones that own them.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/EnumNames.h"
#include "core/util/Color.h"
#include "model/characters/CharacterFlags.h"
#include "model/characters/CooldownData.h"
#include "model/characters/SkillTraits.h"
#include "model/stats/Stats.h"
#include "model/status/StatusEffect.h"

namespace brim {

class CharacterFileView;
class CharacterTeam;
class NectarScript;
struct SkillFacts;

BRIM_ENUM(Species, int, HUMAN = 0, CREATURE = 1)
BRIM_ENUM(Faction, int, PLAYER = 0, ENEMY = 1)

// Two whole numbers, both ends included.
struct Range {
    std::int32_t min = 0;
    std::int32_t max = 0;

    constexpr Range() = default;
    constexpr Range(std::int32_t inMin, std::int32_t inMax) : min(inMin), max(inMax) {}
    constexpr bool Contains(std::int32_t inVal) const { return min <= inVal && inVal <= max; }
    friend constexpr bool operator==(const Range&, const Range&) = default;
};

struct Position2 {
    float x = 0.f;
    float y = 0.f;
    friend constexpr bool operator==(const Position2&, const Position2&) = default;
};

class CharacterData {
public:
    static constexpr std::string_view kStoredName = "Brimhold.CharacterData";

    virtual ~CharacterData() = default;

    // The prototype table.
    static void InitCharacterCollection();
    // A second prototype of an id already present is a data error.
    static void AddToCollection(std::shared_ptr<const CharacterData> inPrototype);
    // An id without a prototype raises "Tried to retrieve non-existant character '" + id + "'".
    static const CharacterData& Get(std::string_view inId);
    static bool Exists(std::string_view inId);

    // Virtual operations, in the order the classes below override them. Those that take a file read the
    // save file the character belongs to; none means no file is in play.
    virtual void Init();
    virtual std::shared_ptr<CharacterData> GetCopy() const = 0;
    virtual void ExpandFromPrototype() = 0;
    virtual void CopyPrototypeValuesToInstance(CharacterData& inInstance) const;
    virtual void CalculateModifiedStats(const CharacterFileView* inFile) = 0;
    virtual void RebuildSkillList(const CharacterFileView* inFile);
    virtual bool IsImmuneToBackAttackBonus(const CharacterFileView*) const { return false; }
    virtual bool HasItemToPreventStatusEffect(StatusEffectType, const CharacterFileView*) const { return false; }
    // The save reader's after-load hook.
    void OnDeserialized() { ExpandFromPrototype(); }

    const std::string& id() const { return _id; }
    const Stats& baseStats() const { return _baseStats; }
    Stats& baseStats() { return _baseStats; }
    const Stats& stats() const { return _stats; }
    Stats& stats() { return _stats; }
    const std::vector<const SkillFacts*>& skills() const { return _skills; }
    const std::vector<const SkillFacts*>& nonStaticSkills() const { return _nonStaticSkills; }
    Species species() const { return _species; }
    Faction baseFaction() const { return _baseFaction; }
    Faction curFaction() const { return _curFaction; }
    std::vector<StatusEffect>& statusEffects() { return _statusEffects; }
    const std::vector<StatusEffect>& statusEffects() const { return _statusEffects; }
    bool dead() const { return _dead; }
    void SetDead(bool inDead) { _dead = inDead; }
    bool tempered() const { return _tempered; }
    void SetTempered(bool inTempered) { _tempered = inTempered; }
    bool isOre() const { return FlagIsSet(CharacterFlags::MINABLE); }
    bool hasEssence() const { return heldEssence > 0; }
    std::int64_t curHp() const { return _stats.Get("hp"); }
    std::int64_t curMp() const { return _stats.Get("mp"); }
    // "DINNER_BOY" for the dinner-boy variant, else the class's or enemy's own name.
    std::string name() const;

    void SetId(std::string inId) { _id = std::move(inId); }
    void SetSpecies(Species inSpecies) { _species = inSpecies; }
    void SetBaseFaction(Faction inFaction) { _baseFaction = inFaction; }
    void SetCurFaction(Faction inFaction) { _curFaction = inFaction; }
    void SetSkinColor(const Rgba& inColor);
    Rgba GetSkinColor() const;
    // The stored form: eight hex digits, red, green, blue, alpha.
    const std::string& skinColorHex() const { return _skinColor; }
    void SetSkinColorHex(std::string inHex) { _skinColor = std::move(inHex); }

    void SetFlags(CharacterFlags inFlags) { flags = flags | inFlags; }
    void UnsetFlags(CharacterFlags inFlags) { flags = flags & ~inFlags; }
    // True when every given bit is set.
    bool FlagIsSet(CharacterFlags inFlag) const { return (flags & inFlag) == inFlag; }

    // Resolves the ids (blanks around each are trimmed). An id that names no skill raises
    // "Could not parse skill id {id} for character {character}" with the id as given.
    void SetBaseSkills(const std::vector<std::string>& inSkillIds);
    const std::vector<const SkillFacts*>& GetBaseSkills() const { return baseSkills; }

    bool HasStatusEffect(StatusEffectType inType) const;
    // The first effect of the type, or none.
    StatusEffect* GetStatusEffect(StatusEffectType inType);
    // A repeat of a refreshing type renews the effect already there; anything else joins the list and
    // takes hold. An immobilised character loses its cooldowns.
    void ApplyStatusEffect(StatusEffect inEffect);
    // Asleep, turned to stone, stunned or frozen.
    bool HasImmobileStatusEffect() const;
    void ClearCooldowns() { cooldowns.clear(); }
    bool IsExhausted() const { return exhaustionTurnCount > 0; }
    bool HasSkill(std::string_view inSkillId) const;
    // Whether any of its skills, passive or not, has the trait on its row.
    bool HasSkillTrait(SkillTrait inTrait) const;
    void ResetStatsToBase();
    void UpdateMostRecentSourceOfDamage(std::string inSource, std::string inSkillId, bool inWasStatusProc,
                                        bool inWasBackAttack, bool inWasFromReflect);

    // A saved copy keeps only who it is and how it looks; the rest comes from its prototype.
    template <typename A>
    void Persist(A& a) {
        a.Field("_id", _id);
        a.Field("_skinColor", _skinColor);
    }

    // The working state of a trip and a battle.
    std::vector<CooldownData> cooldowns;
    std::int32_t direction = 1;
    bool isDefending = false;
    std::int32_t orderInTeam = 0;
    std::int32_t originalOrderInTeam = 0;
    std::int32_t teamsId = 0;
    Position2 spawnPosition;
    bool hasBeenStolenFrom = false;
    std::int32_t darkSaviorUseCount = 0;
    std::shared_ptr<NectarScript> activeNectarScript;
    CharacterFlags flags = CharacterFlags::NONE;
    CharacterTeam* team = nullptr;  // the team that holds this character, which outlives its battle
    std::int64_t speedUnitsUntilReadyForTurn = 0;
    std::int32_t exhaustionTurnCount = 0;
    std::int64_t heldEssence = 0;
    std::int32_t variableTargetPreference = 1;
    bool isArenaNpc = false;
    bool isDinnerBoy = false;
    std::string mostRecentSourceOfDamage;
    std::string mostRecentSkillIdToCauseDamage;
    bool mostRecentSourceOfDamageWasStatusEffect = false;
    bool mostRecentSourceOfDamageWasBackAttack = false;
    bool mostRecentSourceOfDamageWasFromReflect = false;
    std::int64_t primaryWeaponDamage = 0;
    std::int64_t secondaryWeaponDamage = 0;
    std::int64_t primaryWeaponCritChance = 0;
    std::int64_t secondaryWeaponCritChance = 0;
    std::int64_t primaryWeaponCritBonus = 0;
    std::int64_t secondaryWeaponCritBonus = 0;
    std::int32_t autoCritsRemaining = 0;

protected:
    CharacterData() = default;
    CharacterData(const CharacterData&) = default;
    CharacterData& operator=(const CharacterData&) = default;

    void AppendSkill(const SkillFacts& inSkill);

    std::string _id;
    std::string _skinColor;
    Stats _baseStats;
    Stats _stats;
    std::vector<const SkillFacts*> _skills;
    std::vector<const SkillFacts*> _nonStaticSkills;
    Species _species = Species::HUMAN;
    Faction _baseFaction = Faction::PLAYER;
    Faction _curFaction = Faction::PLAYER;
    std::vector<StatusEffect> _statusEffects;
    bool _dead = false;
    bool _tempered = false;
    std::vector<const SkillFacts*> baseSkills;
};

}  // namespace brim
