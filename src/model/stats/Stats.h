#pragma once
// Stats: a set of named numbers, the one value type for every numeric attribute in the game — a
// character's base and current values, the bonus of an item, relic, pet, meal or mastery, a battle
// team's whole-party values and the stat changes of skills. Keys are the Stat texts; values are
// doubles whose integer view truncates toward zero. A set remembers the order in which its keys first
// arrived, and every listing and display text follows it.
//
// It is the hottest type in the game, so it is a flat array of (key, value) pairs, copied freely. Keys
// are StatKey numbers, so finding one compares small numbers and copying a set never copies a string;
// a literal key text in a call is turned into its number while compiling.
//
// Three key tables — which keys exist, which read as percentages and which belong to the whole party
// — are built once at start-up by BuildDefaultStats; asking them anything earlier is an error.

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Saturating.h"
#include "core/pools/IPoolable.h"
#include "model/stats/Stat.h"

namespace brim {

class CharacterData;

class Stats : public IPoolable {
public:
    // The colour of stat values in display texts.
    static constexpr std::string_view highlightColor = "5cb874";

    // Key tables.
    static void BuildDefaultStats();
    static bool IsStatKey(std::string_view inKey);
    static bool IsPercentageBasedStat(std::string_view inKey);
    static bool IsWholePartyStat(std::string_view inKey);
    // Every key but the five basic ones (hp, max_hp, atk, mp, max_mp), in declaration order.
    static std::span<const std::string_view> NonbasicKeys();
    static std::span<const std::string_view> PercentageBasedKeys();
    static std::span<const std::string_view> WholePartyKeys();
    static std::span<const StatKey> WholePartyStatKeys();

    // Fills inStats from data-file cells "key=value". "spd=default" means 95; a value that is no number
    // reads as 0; a later cell overrides an earlier one. A key that is no stat, or a cell without "=",
    // raises std::invalid_argument.
    static void ParseArrayIntoStatObject(std::span<const std::string> inArray, Stats& inStats);
    // "+<color=#5cb874>12</color> Attack" and its kin.
    static std::string PrintSingleStatToString(std::string_view inStat, double inVal);
    // The keys both sets share where B is greater, with the difference B - A.
    static Stats SubtractStatsAFromStatsB(const Stats& inStatsA, const Stats& inStatsB);

    Stats() = default;

    void Set(StatKey inKey, double inValue);
    template <std::integral T>
    void Set(StatKey inKey, T inValue) {
        Set(inKey, static_cast<double>(static_cast<std::int64_t>(inValue)));
    }
    // Truncated toward zero, saturating at the 64-bit range; 0 when absent.
    std::int64_t Get(StatKey inKey) const {
        const Entry* entry = Find(inKey);
        return entry ? SaturatingCast<std::int64_t>(entry->value) : 0;
    }
    double GetAsDouble(StatKey inKey) const {
        const Entry* entry = Find(inKey);
        return entry ? entry->value : 0.0;
    }
    // 0 when absent; 2147483647 above that; otherwise truncated (and saturated below).
    std::int32_t GetAsInt(StatKey inKey) const;
    bool Has(StatKey inKey) const { return Find(inKey) != nullptr; }
    std::vector<std::string_view> GetKeys() const;
    std::size_t Count() const { return entries.size(); }
    bool IsEmpty() const { return entries.empty(); }
    void Reset() {
        entries.clear();
        placeOfStatKey.fill(0);
    }

    // The integer form works in whole numbers: a fractional value loses its fraction.
    template <std::integral T>
    void Augment(StatKey inKey, T inAmt) {
        AugmentWhole(inKey, static_cast<std::int64_t>(inAmt));
    }
    void Augment(StatKey inKey, double inAmt);

    // How much of an attempted change a stat can take: a fall is stopped at 10 for speed and at 0 for
    // the rest (and a value already below its floor is lifted back to it).
    std::int64_t GetAllowableAugmentAmountForStat(StatKey inStat, std::int64_t inAttemptedAugment) const;
    // The sum of every value except the two crit keys, which is how an item is valued.
    std::int64_t GetCumulativeValue() const;

    // An overlay: the other's keys are written in, keys the other lacks stay as they are.
    void CopyFrom(const Stats& inStats);
    void Add(const Stats& inStats);
    void Subtract(const Stats& inStats);
    void SubtractCritStatsFrom(const Stats& inStats);
    // Each key this set already has grows by inMultiplier times the boost's value, in whole numbers.
    void BoostBy(const Stats& inBoosts, std::int32_t inMultiplier);
    void BoostStatByPercent(StatKey inKey, double inPercent);
    void BoostAllStandardStatsByPercent(double inPercent);

    void EnforceNonzeroForKeys(std::span<const std::string_view> inKeys);
    // Clamps hp and mp to their maxima (or hp to 0 without one), evade to 90 and damage reduction to
    // 90, or 95 for a character with HARDY. The set must hold "hp".
    void EnforceLimits(const CharacterData* inTarget);
    void EnforceTeamLimits();

    std::string ToStringFormatted(bool onlyIncludeNonbasicStats, bool printSpeedBasedOn100, bool excludeCrit) const;
    std::string ToString() const;
    void Print() const;

    // Object-pool protocol: a pooled set is emptied when it goes back.
    bool IsActiveInPool() const override { return isActive; }
    void InitForPool() override {}
    void ActivateForPool() override { isActive = true; }
    void DeactivateForPool() override {
        Reset();
        isActive = false;
    }

    // Same keys in the same order with the same values.
    friend bool operator==(const Stats& a, const Stats& b) { return a.entries == b.entries; }

private:
    struct Entry {
        StatKey key;
        double value;
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    // Read on every rule step, so the common case of a stat key is kept where the caller can inline it.
    const Entry* Find(StatKey inKey) const {
        if (!inKey.IsKnown()) return FindOther(inKey);
        const std::uint16_t place = placeOfStatKey[inKey.index()];
        return place == 0 ? nullptr : &entries[place - 1u];
    }
    Entry* Find(StatKey inKey) { return const_cast<Entry*>(std::as_const(*this).Find(inKey)); }
    const Entry* FindOther(StatKey inKey) const;
    Entry& FindOrAdd(StatKey inKey);
    void AugmentWhole(StatKey inKey, std::int64_t inAmt);

    std::vector<Entry> entries;
    // Where each stat key's entry is, plus one (0: absent), so that finding one is a single read; keys
    // of other texts are searched for.
    std::array<std::uint16_t, Stat::ALL.size()> placeOfStatKey{};
    bool isActive = false;
};

}  // namespace brim
