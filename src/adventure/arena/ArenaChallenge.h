#pragma once
// ArenaChallenge: one fixed series of arena battles against human fighters, with the classes they may
// be, the area and item levels they are dressed from, how much stronger than themselves they grow, the
// party sizes allowed and the reward for reaching the end. The challenges of each arena rank are built
// in code at start-up; the boss rush is the one without an end, where the castle's bosses come one
// after another. A trip works on its own copy, which alone fills the fighters' allowed equipment.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/BigInteger.h"
#include "base/EnumNames.h"
#include "model/characters/CharacterData.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/items/AdventureArea.h"
#include "model/loot/LootBundle.h"

namespace brim {

BRIM_ENUM(ArenaRank, int, COMPETITOR = 0, WARRIOR = 1, BOSS_RUSH = 2)

class ArenaChallenge {
public:
    ArenaChallenge(ArenaRank inRank, std::int32_t inDifficulty, std::int32_t inNumBattles, std::int32_t inMinTeamSize,
                   std::int32_t inMaxTeamSize);

    // The whole table; building it again replaces it.
    static void CreateChallenges();
    // Empty for a rank that has no challenges yet.
    static const std::vector<ArenaChallenge>& GetChallengesForRank(ArenaRank inRank);
    // Appends a challenge at the next difficulty of its rank, counted from 1.
    static ArenaChallenge& CreateNewChallengeForRank(ArenaRank inRank, std::int32_t inNumBattles,
                                                     std::int32_t inMinTeamSize, std::int32_t inMaxTeamSize);

    void SetMinDungeonLevelRequirement(std::int32_t inNum) { _minDungeonLevelRequirement = inNum; }
    void SetAllowedClasses(std::vector<std::string> inClasses) { _allowedEnemyClasses = std::move(inClasses); }
    void SetEnemyScaling(float inScaling) { _enemyScaling = inScaling; }
    void SetEnemyEquipmentConstraints(AdventureArea inArea, std::int32_t inMinSpawnLevel, std::int32_t inMaxSpawnLevel);
    void SetAsBossRush() { _isBossRush = true; }
    void AddReward(LootType inType, std::string_view inId, const BigInteger& inValue);

    // The fighters wear the items of the challenge's area whose minimum spawn level lies in its range,
    // and something of each kind even where the area offers none.
    void FillAllowedItemLists();
    void ClearAllowedItemLists() { _allowedEquipment.reset(); }

    ArenaRank rank() const { return _rank; }
    std::int32_t difficulty() const { return _difficulty; }
    std::int32_t minDungeonLevelRequirement() const { return _minDungeonLevelRequirement; }
    // 0 means the battles never run out.
    std::int32_t battleLimit() const { return _battleLimit; }
    const std::vector<std::string>& allowedEnemyClasses() const { return _allowedEnemyClasses; }
    AdventureArea enemyEquipmentArea() const { return _enemyEquipmentArea; }
    Range enemyEquipmentSpawnLevelRange() const { return _enemyEquipmentSpawnLevelRange; }
    float enemyScaling() const { return _enemyScaling; }
    const LootBundle& rewardBundle() const { return _rewardBundle; }
    std::int32_t minTeamSize() const { return _minTeamSize; }
    std::int32_t maxTeamSize() const { return _maxTeamSize; }
    bool isBossRush() const { return _isBossRush; }
    // None until FillAllowedItemLists, and again after ClearAllowedItemLists.
    const std::optional<ArenaEquipment>& allowedEquipment() const { return _allowedEquipment; }

private:
    ArenaRank _rank;
    std::int32_t _difficulty;
    std::int32_t _minDungeonLevelRequirement = 0;
    std::int32_t _battleLimit;
    std::vector<std::string> _allowedEnemyClasses;
    AdventureArea _enemyEquipmentArea = AdventureArea::NONE;
    Range _enemyEquipmentSpawnLevelRange;
    float _enemyScaling = 1.f;
    LootBundle _rewardBundle;
    std::int32_t _minTeamSize;
    std::int32_t _maxTeamSize;
    bool _isBossRush = false;
    std::optional<ArenaEquipment> _allowedEquipment;
};

}  // namespace brim
