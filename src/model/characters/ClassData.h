#pragma once
// ClassData: the save file's record of one unlocked adventurer class — what the player has built up for
// it across trips. Its mastery experience gives a mastery level and stat bonuses that every hired
// member of the class receives; it also keeps the script assigned to the class, a remembered loadout
// and chef menu, the chosen cosmetics, whether the class may be offered in the tavern, and how often it
// went on a trip.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/characters/ClassEquipmentPreference.h"
#include "model/cosmetics/CosmeticItemType.h"
#include "model/stats/Stats.h"
#include "progression/mastery/MasteryReward.h"

namespace brim {

class PlayerCharacterData;

class ClassData {
public:
    static constexpr std::string_view kStoredName = "Brimhold.ClassData";

    ClassData() = default;
    explicit ClassData(std::string inCharId);

    // Recomputes the level and bonuses from the experience.
    void CalculateMasteryLevelAndStatBoost();
    // The caller recomputes afterwards.
    void IncreaseMasteryXp(double inAmt) { _masteryXp += inAmt; }
    void CopyCosmeticsFromCharacterPrototype(const PlayerCharacterData& inData);
    void CopyLoadoutPreferencesFromClass(const PlayerCharacterData& inData);
    void CopyChefMenuChoicesFromClass(const PlayerCharacterData& inData);
    void ClearLoadoutPreferences();

    // The chosen piece of a type; another type raises "could not locate a cosmetic item of type " + type.
    std::int32_t GetIdOfCurCosmeticType(CosmeticItemType inType) const;
    float GetPercentProgressToNextMasteryLevel() const;
    std::int32_t GetXPUntilNextLevel() const;
    std::string PrintAbridgedMasteryDataToString() const;
    std::string PrintMasteryDataToString(bool inIncludeLevel, bool inIncludeTotalXP) const;
    // The level at which the class's first reward of the type is earned; -1 when it has none.
    std::int32_t GetLevelRequiredForMasteryRewardType(MasteryRewardType inType) const;
    bool HasUnlockedEyeCustomization() const;
    bool HasUnlockedSkinCustomization() const;
    bool HasUnlockedDarkLordSkinSelect() const;
    // The rewards of a type the class has earned at its level, in level order.
    std::vector<MasteryReward> GetEarnedRewards(MasteryRewardType inType) const;

    void SetCustomNectarScriptId(std::int32_t inId) { _customNectarScriptId = inId; }
    void UnsetCustomNectarScriptId() { _customNectarScriptId = -1; }
    void IncrementUseCount() { ++_useCount; }
    // The save reader's after-load hook: the level is never stored, always recomputed.
    void OnDeserialized() { CalculateMasteryLevelAndStatBoost(); }

    const std::string& characterId() const { return _characterId; }
    double masteryXp() const { return _masteryXp; }
    std::int32_t masteryLevel() const { return _masteryLevel; }
    std::int32_t customNectarScriptId() const { return _customNectarScriptId; }
    const Stats& masteryBonusStats() const { return _masteryBonusStats; }
    const std::vector<ClassEquipmentPreference>& loadoutPreferences() const { return _loadoutPreferences; }
    // None until captured.
    const std::vector<std::string>* chefMenuChoices() const { return _hasChefMenu ? &_chefMenuChoices : nullptr; }
    std::uint64_t useCount() const { return _useCount; }

    // Chosen cosmetic ids; a negative one keeps the class's own look.
    std::int32_t eyes = 0;
    std::int32_t skin = 0;
    std::int32_t hair = 0;
    std::int32_t accessory = 0;
    bool preventSpawn = false;

    template <typename A>
    void Persist(A& a) {
        a.Field("_characterId", _characterId);
        a.Field("_masteryXp", _masteryXp);
        a.Field("_customNectarScriptId", _customNectarScriptId);
        a.Field("_loadoutPreferences", _loadoutPreferences);
        a.Field("eyes", eyes);
        a.Field("skin", skin);
        a.Field("hair", hair);
        a.Field("accessory", accessory);
        a.Field("preventSpawn", preventSpawn);
        a.Field("_useCount", _useCount);
        a.Field("_chefMenuChoices", _chefMenuChoices);
        _hasChefMenu = _hasChefMenu || !_chefMenuChoices.empty();
    }

private:
    std::string _characterId;
    double _masteryXp = 0;
    std::int32_t _customNectarScriptId = -1;
    std::vector<ClassEquipmentPreference> _loadoutPreferences;
    std::uint64_t _useCount = 0;
    std::vector<std::string> _chefMenuChoices;
    bool _hasChefMenu = false;
    std::int32_t _masteryLevel = 1;
    Stats _masteryBonusStats;
};

}  // namespace brim
