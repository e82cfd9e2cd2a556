#pragma once
// EnemyCharacterData: an enemy type — where it spawns, its rank and size, how rare it is and in which
// part of an area, what it drops, and what its creature sprite needs. The prototypes come from
// "data/enemy_character_data", read once at start-up (at most 500 types). Each battle takes copies for
// the places of a formation, and FillSpawnPlaces chooses which type stands on each empty place. Enemies
// are never saved; their storage number indexes the save file's per-enemy counters.

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/EnumNames.h"
#include "model/characters/CharacterData.h"
#include "model/characters/SpriteRef.h"
#include "model/items/AdventureArea.h"

namespace brim {

class DataFiles;
class Random;

BRIM_ENUM(EnemyRank, int, NORM = 0, MBOS = 1, BOSS = 2, DBOS = 3)
BRIM_ENUM(EnemySize, int, NONE = 0, SM = 1, MD = 2, MED_OR_SMALLER = 3, LG = 4, LG_OR_SMALLER = 7, XL = 8, ALL = 15)

constexpr bool SizeFits(EnemySize inSize, EnemySize inAllowed) {
    return (static_cast<int>(inSize) & static_cast<int>(inAllowed)) == static_cast<int>(inSize);
}

// One place of an enemy formation as the filling sees it: which rank and sizes may stand there, and who
// does (an empty id while nobody does).
struct SpawnPlace {
    EnemyRank allowedRank = EnemyRank::NORM;
    EnemySize allowedSizes = EnemySize::ALL;
    std::string characterId;
};

class EnemyCharacterData : public CharacterData {
public:
    static constexpr std::string_view DATA_FILE = "data/enemy_character_data";
    static constexpr std::size_t MAX_ENEMY_TYPES = 500;
    // The N of the one-in-N drop roll when the data says "default".
    static constexpr std::int32_t DEFAULT_DROP_RATE = 9;

    // Builds the catalogue from the data file (after the adventurer classes). inFileName names the
    // file in error messages.
    static void LoadFromJson(const DataFiles& inFiles, std::string_view inPath = DATA_FILE);
    static void LoadFromJsonText(std::string_view inJsonText, std::string_view inFileName);
    static void LoadFromJsonValue(const nlohmann::json& inFile, std::string_view inFileName);

    // An id that is no enemy raises "Tried to retrieve non-existant enemy '" + id + "'".
    static const EnemyCharacterData& GetEnemyData(std::string_view inId);
    // Every type, in loading order.
    static const std::vector<std::shared_ptr<const EnemyCharacterData>>& enemyCollectionList();
    // The types that are not ore nodes and spawn in any of the areas, in loading order.
    static std::vector<const EnemyCharacterData*> GetEnemiesForArea(AdventureArea inArea);
    static std::vector<const EnemyCharacterData*> GetEnemiesOfRank(EnemyRank inRank);
    static std::vector<const EnemyCharacterData*> GetEnemiesOfSize(EnemySize inSize);
    static std::string GetRandomBossEnemyIdInArea(AdventureArea inArea);
    static std::string GetRandomSmallEnemyIdInArea(AdventureArea inArea);
    static std::size_t GetTotalNumEnemiesInGame();

    // Chooses an enemy type for every empty place. A type is picked at random among those that fit and
    // accepted one time in (spawn rate - 1); after 101 refusals the area's least rare type stands there,
    // even if it does not fit. Areas and formations are authored so that somebody always spawns; a
    // place with nobody to choose from raises std::logic_error naming the area and progress.
    static void FillSpawnPlaces(std::span<SpawnPlace> ioPlaces, AdventureArea inAdventureArea,
                                std::int32_t inAreaProgress);

    EnemyCharacterData();

    std::shared_ptr<CharacterData> GetCopy() const override;
    std::shared_ptr<EnemyCharacterData> GetEnemyCopy() const;
    void ExpandFromPrototype() override;
    void CopyPrototypeValuesToInstance(CharacterData& inInstance) const override;
    void CalculateModifiedStats(const CharacterFileView* inFile) override;

    bool SpawnsInArea(AdventureArea inArea) const { return SharesArea(spawnAreas, inArea); }
    bool CanSpawnForAreaCompletion(std::int32_t inCompletionPercent) const {
        return areaSpawnRange.Contains(inCompletionPercent);
    }
    bool HasItemDrops() const { return !itemDrops.empty(); }
    const std::string& GetRandomItemDrop() const;
    SpriteRef GetBaseSprite() const;
    // Half of max hp plus attack; nothing for a type that yields no gold.
    std::int64_t CalcGoldValue() const;
    void StoreGoldValue() { goldValue = CalcGoldValue(); }

    void SetRankAndSize(EnemyRank inRank, EnemySize inSize);
    void SetSpawnValues(std::int32_t inRate, std::int32_t inMinAreaPercent, std::int32_t inMaxAreaPercent);
    void SetItemDrops(std::int32_t inRate, std::vector<std::string> inItems);
    void SetVisualValues(std::int32_t inFps, std::int32_t inFrames, std::int32_t inFadeAmt, std::int32_t inShadowSize,
                         Position2 inShadowOffset);
    void SetFlightValue(std::int32_t inFlyHeight, std::int32_t inFlySpeed);
    void SetStorageId(std::int32_t inStorageId) { storageId = inStorageId; }
    void SetProjectileOffset(Position2 inOffset) { projectileSpawnOffset = inOffset; }
    void SetVariableTargetPreference(std::int32_t inPreference) { variableTargetPreference = inPreference; }
    void SetSpawnAreas(AdventureArea inAreas) { spawnAreas = inAreas; }

    std::int32_t storageId = 0;
    AdventureArea spawnAreas = AdventureArea::NONE;
    EnemyRank rank = EnemyRank::NORM;
    EnemySize size = EnemySize::SM;
    std::int32_t spawnRate = 0;
    Range areaSpawnRange;
    std::int32_t dropRate = DEFAULT_DROP_RATE;
    std::vector<std::string> itemDrops;
    std::int32_t fps = 0;
    std::int32_t frames = 0;
    std::int32_t shadowSize = 0;
    Position2 shadowOffset;
    std::int32_t flyHeight = 0;
    std::int32_t flySpeed = 0;
    Position2 projectileSpawnOffset;
    std::int32_t fadeAmt = 0;
    std::int64_t goldValue = 0;
};

}  // namespace brim
