#pragma once
// Relic: a permanent upgrade the player levels with essence. A stat relic raises one stat by a fixed
// amount per level — for every party member, or for the battle team as a whole when the stat is a
// whole-party one; a class relic raises the hit points, mana and attack of one adventurer class.
//
// The catalogue of 30 relics is built in code at start-up. The save file keeps the relics the player
// owns as copies holding the id, the level and the essence invested; after loading each is expanded
// from the catalogue and its bonus recomputed. Level-up prices come as an exact sum and, for large
// jumps, as a continuous estimate.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/BigInteger.h"
#include "base/EnumNames.h"
#include "model/stats/Stats.h"

namespace brim {

BRIM_ENUM(RelicType, int, STAT = 0, CLASS = 1)

class Relic {
public:
    static constexpr std::string_view kStoredName = "Brimhold.Relic";
    static constexpr std::int32_t NO_MAX_LEVEL = -1;

    // The catalogue.
    static void CreateRelics();
    static const std::vector<Relic>& relics();
    // An unknown id raises "Tried to retrieve non-existant relic '" + id + "'".
    static const Relic& GetRelic(std::string_view inId);
    static std::vector<const Relic*> GetRelicsFromCollection(std::int32_t inCollectionNum);
    // The relic sets the interdimensional area offers: below dimension 6, and from dimension 6 on.
    static std::span<const std::string_view> group1RelicIds();
    static std::span<const std::string_view> group2RelicIds();

    Relic() { Init(); }

    // On a catalogue relic: a new owned relic at level 1 with nothing invested.
    Relic GetCopy() const;
    void CopyPrototypeValuesToInstance(Relic& inInstance) const;
    void ExpandFromPrototype();
    // Its own defaults, before its row's values come over them.
    void Init() { _stats = Stats(); }
    // The save reader's after-load hook.
    void OnDeserialized();

    // Exact prices, one level at a time; stops at the max level.
    void LevelUp(std::int32_t inNumLevels);
    // One jump priced by the estimate; refused beyond the max level.
    void LevelUpUsingEstimation(std::int32_t inNumLevels);
    // Level 1, then exact level-ups to the given level, so the investment is what that would cost.
    void SetLevelManually(std::int32_t inLevel);
    void SetLevelWithoutTrackingAmountInvested(std::int32_t inLevel);

    BigInteger GetEssenceLevelUpCost(std::int32_t inNumLevels) const;
    BigInteger CalculateEstimatedCost(std::int32_t inIncrement) const;
    std::int32_t CalculateEstimatedMaximumIncrement(const BigInteger& inEssence) const;

    bool IsAtMaxLevel() const;
    std::int32_t GetInternalMaxLevel() const;
    void CalculateStatBoost();
    double GetBoostAmount() const { return _boostPerLevel * _level; }

    std::string name() const;
    // What one level gives.
    std::string GetDescription() const;
    // What the relic gives now.
    std::string GetBonusDescription() const;

    void SetId(std::string inId) { _id = std::move(inId); }
    void SetBaseValues(std::int32_t inMaxLevel, float inBoostPerLevel, std::int32_t inCollectionNum);
    void SetStatValues(std::string inStatId);
    void SetClassValues(std::string inClassId);

    const std::string& id() const { return _id; }
    std::int32_t level() const { return _level; }
    std::int32_t maxLevel() const { return _maxLevel; }
    bool hasMaxLevel() const { return _maxLevel != NO_MAX_LEVEL; }
    RelicType type() const { return _type; }
    const std::string& targetStat() const { return _targetStat; }
    const std::string& targetClass() const { return _targetClass; }
    double boostPerLevel() const { return _boostPerLevel; }
    std::int32_t collectionNum() const { return _collectionNum; }
    const Stats& stats() const { return _stats; }
    const BigInteger& amountInvested() const { return _amountInvested; }
    // A stat relic of a whole-party stat, whose bonus goes to the battle team.
    bool onlyAppliesToParty() const;

    template <typename A>
    void Persist(A& a) {
        a.Field("_id", _id);
        a.Field("_level", _level);
        a.Field("_amountInvested", _amountInvested);
    }

private:
    std::string _id;
    std::int32_t _level = 0;
    BigInteger _amountInvested;
    RelicType _type = RelicType::STAT;
    std::int32_t _maxLevel = NO_MAX_LEVEL;
    std::string _targetStat;
    std::string _targetClass;
    double _boostPerLevel = 0;
    std::int32_t _collectionNum = 0;
    Stats _stats;
};

}  // namespace brim
