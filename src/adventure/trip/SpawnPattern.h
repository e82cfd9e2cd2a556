#pragma once
// SpawnPattern: a formation, the ordered places on the battle stage where a team stands and the way
// each place faces. Party formations exist for every team size, for a normal battle and for an ambush;
// enemy formations also say which rank and sizes of enemy may stand on each place. The formations are
// built once at start-up and never change; a battle takes a copy and writes the ids of the coming
// enemies into it, so that one battle's enemies can never leak into the next.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/EnumNames.h"
#include "core/ids/Direction.h"
#include "model/characters/CharacterData.h"
#include "model/characters/EnemyCharacterData.h"
#include "model/items/AdventureArea.h"

namespace brim {

class Random;

BRIM_ENUM(SpawnPatternId, int, ONE_PLAYER = 0, TWO_PLAYER = 1, THREE_PLAYER = 2, FOUR_PLAYER = 3, FIVE_PLAYER = 4,
          SIX_PLAYER = 5, ONE_PLAYER_AMBUSHED = 6, TWO_PLAYER_AMBUSHED = 7, THREE_PLAYER_AMBUSHED = 8,
          FOUR_PLAYER_AMBUSHED = 9, FIVE_PLAYER_AMBUSHED = 10, SIX_PLAYER_AMBUSHED = 11, ONE_ENEMY = 12, TWO_ENEMY = 13,
          THREE_ENEMY = 14, FOUR_ENEMY = 15, FIVE_ENEMY = 16, SEVEN_ENEMY = 17, MINIBOSS = 18, BOSS = 19,
          DUNGEON_BOSS = 20, TEMPERED_BOSS = 21, TWO_ENEMY_LIQUID = 22, THREE_ENEMY_LIQUID = 23, FOUR_ENEMY_LIQUID = 24,
          TWO_ENEMY_AMBUSH = 25, FOUR_ENEMY_AMBUSH = 26, SIX_ENEMY_AMBUSH = 27)

// One place: where it is in world units (x to the right, y upwards), which way its character faces,
// who may stand there and who does. Party places carry no constraints.
struct SpawnPoint {
    Position2 position;
    Direction direction = Direction::LEFT;
    EnemyRank allowedRank = EnemyRank::NORM;
    EnemySize allowedSizes = EnemySize::NONE;
    std::string characterId;

    SpawnPoint() = default;
    SpawnPoint(float inX, float inY, Direction inDirection) : position{inX, inY}, direction(inDirection) {}

    // The place and its constraints, with nobody on it.
    SpawnPoint Clone() const;
    void AugmentPosition(float inDx, float inDy);
    void SetDirection(Direction inDirection) { direction = inDirection; }
    void SetEnemyConstraints(EnemyRank inRank, EnemySize inSizes);
    void Clear() { characterId.clear(); }
    bool isEmpty() const { return characterId.empty(); }
    bool EnemyFitsSpawnPointRequirements(const EnemyCharacterData& inEnemy) const;
};

class SpawnPattern {
public:
    explicit SpawnPattern(SpawnPatternId inId) : _id(inId) {}

    static void CreateSpawnPatterns();
    // Throws std::out_of_range for a formation that is not built.
    static const SpawnPattern& GetSpawnPattern(SpawnPatternId inId);
    // For 1 to 6 members; throws std::out_of_range for any other size.
    static const SpawnPattern& GetStandardPlayerSpawnPatternForTeamSize(std::size_t inSize);
    static const SpawnPattern& GetAmbushedPlayerSpawnPatternForTeamSize(std::size_t inSize);
    // The fixed enemies of the first ten battles of the first trip; none for any other battle.
    static std::optional<SpawnPattern> GetPremadeSpawnPattern(std::int64_t inBattleNum, bool inOreAllowed);
    static const std::vector<SpawnPattern>& spawnPatterns();

    void AddPlayerSpawnPoint(float inX, float inY, Direction inDirection);
    void AddEnemySpawnPoint(EnemyRank inRank, EnemySize inSizes, float inX, float inY);
    void CopySpawnPointsFrom(const SpawnPattern& inOther);

    // Writes the ids into the places from the first on; places beyond the list keep theirs. Throws
    // std::invalid_argument when there are more ids than places.
    void FillManually(std::initializer_list<std::string_view> inIds);
    void FillManually(const std::vector<std::string>& inIds);
    void FillManuallyWithAll(std::string_view inId);
    void ChangeRandomSpawnTo(std::string_view inEnemyId, Random& inDice);
    // The enemy catalogue chooses who stands on each empty place.
    void FillFromArea(AdventureArea inArea, std::int32_t inAreaProgressPercent);
    void ClearSpawns();
    bool IsFull() const;

    SpawnPatternId id() const { return _id; }
    const std::vector<SpawnPoint>& spawnPoints() const { return _spawnPoints; }
    std::vector<SpawnPoint>& spawnPoints() { return _spawnPoints; }
    std::size_t availableSpawnPoints() const { return _spawnPoints.size(); }
    bool isEnemySpawnPattern() const { return _isEnemySpawnPattern; }

private:
    SpawnPatternId _id;
    std::vector<SpawnPoint> _spawnPoints;
    bool _isEnemySpawnPattern = false;
};

}  // namespace brim
