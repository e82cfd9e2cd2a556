/*
 * Keeps sets of numeric attributes and does the arithmetic on them, from parsing data cells to
 * boosting, clamping and listing. A key text first becomes a small number: stat keys are found in
 * a fixed hash table, while other texts get numbers from a locked, growing registry shared by the
 * whole program. Changes to a set then go through FindOrAdd, which keeps the entry list and its
 * place index in step, or alter values in place. The key tables are shared state that
 * BuildDefaultStats must fill before cells are parsed or a table is queried; plain reads and
 * writes of a set do not need them.
 */
#include "model/stats/Stats.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <deque>
#include <limits>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "base/Saturating.h"
#include "base/Trace.h"
#include "core/context/GameContext.h"
#include "model/characters/CharacterData.h"
#include "model/stats/Stat.h"

namespace brim {

namespace {

// The texts that are no stat key but have been used as one, numbered after the stat keys. Nearly
// always empty. Guarded, since a number may be handed out from any thread.
class OtherKeyTexts {
public:
    // Built on first use, so a key made while other statics are still being initialised already
    // finds a working registry.
    static OtherKeyTexts& Get() {
        static OtherKeyTexts texts;
        return texts;
    }
    // 0 when the text has no number and inAdd is false.
    std::uint16_t Find(std::string_view inText, bool inAdd) {
        std::lock_guard lock(mutex);
        auto found = numbers.find(inText);
        if (found != numbers.end()) return found->second;
        if (!inAdd) return 0;
        // Numbers continue where the stat keys stop: with 38 stat keys the first other text gets
        // 38, the next 39. IsKnown relies on this split, and a number is never reused because
        // names only grows.
        const std::size_t number = Stat::ALL.size() + names.size();
        if (number > std::numeric_limits<std::uint16_t>::max())
            throw std::length_error("Too many distinct stat key texts");
        const std::string& stored = names.emplace_back(inText);
        // The map key is a view of the stored copy, not of inText, whose characters may be gone
        // after the call. The deque keeps that copy in place as more texts arrive.
        numbers.emplace(stored, static_cast<std::uint16_t>(number));
        return static_cast<std::uint16_t>(number);
    }
    // The number must have been handed out by Find; at() throws for one past the end. The returned
    // view stays valid after the lock is released, since stored texts are neither changed nor
    // removed.
    std::string_view Name(std::uint16_t inNumber) {
        std::lock_guard lock(mutex);
        return names.at(inNumber - Stat::ALL.size());
    }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view inText) const { return std::hash<std::string_view>{}(inText); }
    };
    std::mutex mutex;
    std::deque<std::string> names;  // elements never move
    std::unordered_map<std::string_view, std::uint16_t, Hash, std::equal_to<>> numbers;
};

// The stat key texts by a hash of their bytes, each slot holding a key's number plus one (0: empty).
class KnownKeyTexts {
public:
    static const KnownKeyTexts& Get() {
        static const KnownKeyTexts texts;
        return texts;
    }
    // -1 for a text that is no stat key.
    int Find(std::string_view inText) const {
        // Linear probing: start at the hashed slot and step forward, wrapping from 127 to 0, until
        // the text matches or an empty slot proves it absent. The full text is compared because
        // different texts can share a slot.
        for (std::size_t slot = Hash(inText);; slot = (slot + 1) % kSlots) {
            const std::uint8_t entry = slots[slot];
            if (entry == 0) return -1;
            if (Stat::ALL[entry - 1u] == inText) return entry - 1;
        }
    }

private:
    static constexpr std::size_t kSlots = 128;
    // Keeps more than half of the slots empty. Find ends only on a match or an empty slot, so a
    // full table would make it loop forever on an unknown text; the spare room also keeps the
    // probes short.
    static_assert(Stat::ALL.size() < kSlots / 2);
    static std::size_t Hash(std::string_view inText) {
        std::uint32_t h = 2166136261u;
        // 32-bit FNV-1a. The cast keeps bytes above 127 from being sign-extended where char is
        // signed, and the unsigned product wraps by design.
        for (char c : inText) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
        return h % kSlots;
    }
    KnownKeyTexts() {
        for (std::size_t i = 0; i < Stat::ALL.size(); ++i) {
            std::size_t slot = Hash(Stat::ALL[i]);
            while (slots[slot] != 0) slot = (slot + 1) % kSlots;
            slots[slot] = static_cast<std::uint8_t>(i + 1);
        }
    }
    std::array<std::uint8_t, kSlots> slots{};
};

struct KeyTables {
    // The views in these lists point at the constant key texts, which live as long as the program,
    // so no string is copied.
    std::vector<std::string_view> defaultStats;
    std::vector<std::string_view> nonbasicKeys;
    std::vector<std::string_view> percentageBasedKeys;
    std::vector<std::string_view> wholePartyKeys;
    std::vector<StatKey> wholePartyStatKeys;
};

// Empty until BuildDefaultStats has run, which is how a query made too early is told apart from a
// key that is simply not in a list.
std::optional<KeyTables>& Tables() {
    static std::optional<KeyTables> tables;
    return tables;
}

const KeyTables& TablesOrThrow(const char* inMessage) {
    if (!Tables()) throw std::logic_error(inMessage);
    return *Tables();
}

bool Contains(const std::vector<std::string_view>& inList, std::string_view inKey) {
    return std::find(inList.begin(), inList.end(), inKey) != inList.end();
}

// a - b, held at the end of the 64-bit range it would pass. Overflow with a negative b can only be
// upwards, so the largest value minus -1 stays the largest; with a positive b it can only be
// downwards.
std::int64_t SaturatingSub(std::int64_t a, std::int64_t b) {
    std::int64_t result = 0;
    if (__builtin_sub_overflow(a, b, &result))
        return b < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return result;
}

bool IsBasicKey(StatKey inKey) {
    return inKey == Stat::HP || inKey == Stat::MP || inKey == Stat::ATK || inKey == Stat::MAX_HP ||
           inKey == Stat::MAX_MP;
}

// A number as the data files write it, with blanks allowed around it; nullopt for anything else.
std::optional<double> ParseNumber(std::string_view inText) {
    while (!inText.empty() && std::isspace(static_cast<unsigned char>(inText.front()))) inText.remove_prefix(1);
    while (!inText.empty() && std::isspace(static_cast<unsigned char>(inText.back()))) inText.remove_suffix(1);
    // from_chars does not accept a leading plus, so "+5" is stripped to "5". In "+-5" the plus
    // stays, which makes the parse fail instead of reading -5.
    if (inText.size() > 1 && inText.front() == '+' && inText[1] != '-') inText.remove_prefix(1);
    double value = 0;
    auto [end, error] = std::from_chars(inText.data(), inText.data() + inText.size(), value);
    // The whole text must be used up: "12abc" stops early at the "a" and is rejected, as is a
    // number too large for a double.
    if (error != std::errc() || end != inText.data() + inText.size() || inText.empty()) return std::nullopt;
    return value;
}

}  // namespace

// Stat keys are tried first and need no lock; only a text missing there goes to the registry,
// which adds it if new. Equal texts therefore always yield equal numbers, which is what lets keys
// be compared by number alone.
StatKey::StatKey(std::string_view inText) {
    const int known = KnownKeyTexts::Get().Find(inText);
    number = known >= 0 ? static_cast<std::uint16_t>(known) : OtherKeyTexts::Get().Find(inText, true);
}

std::string_view StatKey::NameOfOther(std::uint16_t inNumber) { return OtherKeyTexts::Get().Name(inNumber); }

void Stats::BuildDefaultStats() {
    KeyTables tables;
    for (std::string_view key : Stat::ALL) {
        tables.defaultStats.push_back(key);
        if (!IsBasicKey(key)) tables.nonbasicKeys.push_back(key);
    }
    tables.percentageBasedKeys = {
        Stat::CRIT_BONUS,      Stat::CRIT_CHANCE,      Stat::MAGIC_BOOST,
        Stat::GOLD_FIND,       Stat::ESSENCE_FIND,     Stat::CHANCE_FOR_DUNGEON_KEYS,
        Stat::EVADE,           Stat::DMG_REDUCTION,    Stat::DMG_REFLECTION,
        Stat::STATUS_RESIST,   Stat::CHANCE_TO_PSN,    Stat::CHANCE_TO_BURN,
        Stat::CHANCE_TO_STUN,  Stat::CHANCE_TO_FREEZE, Stat::CHANCE_TO_SLEEP,
        Stat::CHANCE_FOR_FOOD, Stat::MASTERY_XP_BOOST, Stat::ATK_BOOST,
        Stat::MP_BOOST,        Stat::HP_BOOST,         Stat::PHYS_BOOST,
        Stat::ALL_STAT_BOOST,  Stat::WITHERING,
    };
    tables.wholePartyKeys = {
        Stat::GOLD_FIND,
        Stat::ITEM_FIND,
        Stat::ESSENCE_FIND,
        Stat::CHANCE_FOR_DUNGEON_KEYS,
        Stat::MASTERY_XP_BOOST,
        Stat::ORE_FIND,
        Stat::GOLD_MULTIPLIER,
        Stat::ESSENCE_MULTIPLIER,
        Stat::WITHERING,
        Stat::BATTLE_CREDITS_PER_BOSS,
        Stat::ENEMY_STAT_MULTIPLIER,
    };
    // Same keys in the same order as wholePartyKeys, resolved once here so that callers walking
    // them need no text lookup.
    for (std::string_view key : tables.wholePartyKeys) tables.wholePartyStatKeys.emplace_back(key);
    // Published only when complete. A second call replaces the lists, so spans handed out earlier
    // must not be used after it.
    Tables() = std::move(tables);
}

bool Stats::IsStatKey(std::string_view inKey) {
    return Contains(TablesOrThrow("Tried to query default stats before created").defaultStats, inKey);
}

bool Stats::IsPercentageBasedStat(std::string_view inKey) {
    return Contains(TablesOrThrow("Tried to query percentage based stats before created").percentageBasedKeys, inKey);
}

bool Stats::IsWholePartyStat(std::string_view inKey) {
    return Contains(TablesOrThrow("Tried to query whole team stats before created").wholePartyKeys, inKey);
}

std::span<const std::string_view> Stats::NonbasicKeys() {
    return TablesOrThrow("Tried to query default stats before created").nonbasicKeys;
}

std::span<const std::string_view> Stats::PercentageBasedKeys() {
    return TablesOrThrow("Tried to query percentage based stats before created").percentageBasedKeys;
}

std::span<const std::string_view> Stats::WholePartyKeys() {
    return TablesOrThrow("Tried to query whole team stats before created").wholePartyKeys;
}

std::span<const StatKey> Stats::WholePartyStatKeys() {
    return TablesOrThrow("Tried to query whole team stats before created").wholePartyStatKeys;
}

// Cells are written one by one, so when a bad cell throws, the cells before it have already
// changed inStats.
void Stats::ParseArrayIntoStatObject(std::span<const std::string> inArray, Stats& inStats) {
    for (const std::string& cell : inArray) {
        std::size_t equals = cell.find('=');
        if (equals == std::string::npos) throw std::invalid_argument("Malformed stat cell (no '='): " + cell);
        std::string_view key = std::string_view(cell).substr(0, equals);
        std::string_view text = std::string_view(cell).substr(equals + 1);
        // Only the part up to a second "=" counts: "hp=5=6" reads as 5. Without a second one, find
        // returns npos and the text stays whole.
        text = text.substr(0, text.find('='));
        double value = (key == Stat::SPD && text == "default") ? 95.0 : ParseNumber(text).value_or(0.0);
        // Checked before Set, because turning an unknown text into a StatKey would give it a
        // permanent number in the registry.
        if (!IsStatKey(key)) throw std::invalid_argument("Tried to parse non-existent stat: " + std::string(key));
        inStats.Set(key, value);
    }
}

// With atk 5 in A and 8 in B the result holds atk 3; equal or smaller values in B are left out
// rather than stored as 0. The result follows B's key order.
Stats Stats::SubtractStatsAFromStatsB(const Stats& inStatsA, const Stats& inStatsB) {
    Stats result;
    for (const Entry& b : inStatsB.entries) {
        if (!inStatsA.Has(b.key)) continue;
        std::int64_t valueA = inStatsA.Get(b.key);
        std::int64_t valueB = inStatsB.Get(b.key);
        if (valueB > valueA) result.Set(b.key, SaturatingSub(valueB, valueA));
    }
    return result;
}

const Stats::Entry* Stats::FindOther(StatKey inKey) const {
    for (const Entry& entry : entries)
        if (entry.key == inKey) return &entry;
    return nullptr;
}

// The returned reference is good only until the next key is added, since growing the vector can
// move the entries. A new key starts at 0 and goes to the end, which preserves arrival order.
Stats::Entry& Stats::FindOrAdd(StatKey inKey) {
    if (Entry* entry = Find(inKey)) return *entry;
    if (inKey.IsKnown()) {
        // A place is stored as index plus one in 16 bits, so 65535 is the highest that fits; one
        // more would wrap to 0 and read as absent.
        if (entries.size() >= std::numeric_limits<std::uint16_t>::max())
            throw std::length_error("Too many keys in a stat set");
        placeOfStatKey[inKey.index()] = static_cast<std::uint16_t>(entries.size() + 1);
    }
    return entries.emplace_back(Entry{inKey, 0.0});
}

void Stats::Set(StatKey inKey, double inValue) { FindOrAdd(inKey).value = inValue; }

std::int32_t Stats::GetAsInt(StatKey inKey) const {
    const Entry* entry = Find(inKey);
    return entry ? SaturatingCast<std::int32_t>(entry->value) : 0;
}

// The views refer to the key texts, not to this set, so they outlive later changes to it.
std::vector<std::string_view> Stats::GetKeys() const {
    std::vector<std::string_view> keys;
    keys.reserve(entries.size());
    for (const Entry& entry : entries) keys.push_back(entry.key.name());
    return keys;
}

// Get truncates before the addition: 2.7 plus 1 becomes 3, whereas the double form of Augment
// gives 3.7. An absent key counts as 0 and is added.
void Stats::AugmentWhole(StatKey inKey, std::int64_t inAmt) { Set(inKey, SaturatingAdd(Get(inKey), inAmt)); }

void Stats::Augment(StatKey inKey, double inAmt) { Set(inKey, GetAsDouble(inKey) + inAmt); }

std::int64_t Stats::GetAllowableAugmentAmountForStat(StatKey inStat, std::int64_t inAttemptedAugment) const {
    if (inAttemptedAugment >= 0) return inAttemptedAugment;
    std::int64_t current = Get(inStat);
    std::int64_t floor = (inStat == Stat::SPD) ? 10 : 0;
    // Speed 25 with an attempt of -20 would land on 5, so 10 - 25 = -15 is allowed. Speed 8 with
    // -1 gives 10 - 8 = +2, so the answer to a fall can be a rise.
    if (SaturatingAdd(current, inAttemptedAugment) < floor) return SaturatingSub(floor, current);
    return inAttemptedAugment;
}

// Fractions are summed first and truncated once at the end, so two values of 0.5 count as 1.
std::int64_t Stats::GetCumulativeValue() const {
    double sum = 0;
    for (const Entry& entry : entries)
        if (entry.key != Stat::CRIT_BONUS && entry.key != Stat::CRIT_CHANCE) sum += entry.value;
    return SaturatingCast<std::int64_t>(sum);
}

void Stats::CopyFrom(const Stats& inStats) {
    if (&inStats == this) return;
    for (const Entry& other : inStats.entries) FindOrAdd(other.key).value = other.value;
}

void Stats::Add(const Stats& inStats) {
    if (&inStats == this) {
        for (Entry& entry : entries) entry.value += entry.value;
        return;
    }
    for (const Entry& other : inStats.entries) FindOrAdd(other.key).value += other.value;
}

// A key this set lacks is added with the negated value: subtracting atk 4 from a set without atk
// leaves atk -4. Subtracting a set from itself keeps its keys, all at 0.
void Stats::Subtract(const Stats& inStats) {
    if (&inStats == this) {
        for (Entry& entry : entries) entry.value = 0;
        return;
    }
    for (const Entry& other : inStats.entries) FindOrAdd(other.key).value -= other.value;
}

// Unlike Subtract, this touches a crit key only when both sets hold it, so none is added. It works
// in whole numbers and may go below zero: 5 less 8 is -3.
void Stats::SubtractCritStatsFrom(const Stats& inStats) {
    for (StatKey key : {Stat::CRIT_CHANCE, Stat::CRIT_BONUS}) {
        if (Has(key) && inStats.Has(key)) {
            Set(key, SaturatingSub(Get(key), inStats.Get(key)));
        }
    }
}

void Stats::BoostBy(const Stats& inBoosts, std::int32_t inMultiplier) {
    // Index by position: the loop only changes values, never the key list.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const StatKey key = entries[i].key;
        if (!inBoosts.Has(key)) continue;
        // With atk 10, a boost of 3 and a multiplier of 2, atk becomes 16. The product and the sum
        // both saturate, so large multipliers cannot wrap round.
        std::int64_t boost = SaturatingMul<std::int64_t>(inMultiplier, inBoosts.Get(key));
        Set(key, SaturatingAdd(Get(key), boost));
    }
}

void Stats::BoostStatByPercent(StatKey inKey, double inPercent) {
    // The base is the truncated value: 40.9 raised by 25 percent is 1.25 * 40 = 50.
    double boosted = (inPercent / 100.0 + 1.0) * static_cast<double>(Get(inKey));
    // As a double this literal rounds up to 2 to the power 63, one past the largest 64-bit
    // integer, so the test against it must be a strict "less than" to keep the cast defined.
    constexpr double limit = 9223372036854775807.0;
    std::int64_t result = std::numeric_limits<std::int64_t>::max();
    if (!std::isnan(boosted) && boosted < limit && boosted >= -limit) {
        std::int64_t truncated = static_cast<std::int64_t>(boosted);
        if (truncated >= 0) result = truncated;
    }
    Set(inKey, result);
}

// Works on the doubles directly and keeps fractions: 10 raised by 25 percent is 12.5. hp and mp
// grow while their maxima do not, so they can end above them until EnforceLimits runs.
void Stats::BoostAllStandardStatsByPercent(double inPercent) {
    for (Entry& entry : entries) {
        if (entry.key == Stat::ALL_STAT_BOOST || entry.key == Stat::SPD || entry.key == Stat::MAX_HP ||
            entry.key == Stat::MAX_MP || entry.key == Stat::ORE_BUST)
            continue;
        entry.value = entry.value + inPercent / 100.0 * entry.value;
    }
}

// Only negative values are raised to 0. An absent key reads as 0 and is therefore not added.
void Stats::EnforceNonzeroForKeys(std::span<const std::string_view> inKeys) {
    for (std::string_view key : inKeys)
        if (Get(key) < 0) Set(key, std::int64_t{0});
}

void Stats::EnforceLimits(const CharacterData* inTarget) {
    if (!Has(Stat::HP)) throw std::logic_error("Tried to enforce the limits of a stat set without hp");
    std::int64_t hp = Get(Stat::HP);
    if (Has(Stat::MAX_HP)) {
        if (hp > Get(Stat::MAX_HP)) {
            Set(Stat::HP, Get(Stat::MAX_HP));
        } else if (hp < 0) {
            Set(Stat::HP, std::int64_t{0});
        }
    }
    if (Has(Stat::MAX_MP)) {
        std::int64_t mp = Get(Stat::MP);
        if (mp > Get(Stat::MAX_MP)) {
            Set(Stat::MP, Get(Stat::MAX_MP));
        } else if (mp < 0) {
            Set(Stat::MP, std::int64_t{0});
        }
    }
    constexpr std::int64_t kMaxEvade = GameContext::MAX_EVADE_PERCENT;
    if (Has(Stat::EVADE) && Get(Stat::EVADE) > kMaxEvade) Set(Stat::EVADE, kMaxEvade);
    // The cap depends on the character's skills; without a target the ordinary one applies.
    std::int64_t reductionCap = (inTarget != nullptr && inTarget->HasSkillTrait(SkillTrait::RAISES_REDUCTION_CAP))
                                    ? GameContext::MAX_DMG_REDUCTION_PERCENT_RAISED
                                    : GameContext::MAX_DMG_REDUCTION_PERCENT;
    if (Has(Stat::DMG_REDUCTION) && Get(Stat::DMG_REDUCTION) > reductionCap) Set(Stat::DMG_REDUCTION, reductionCap);
}

// Caps only from above, and only keys that are present, so a set lacking them gains no new
// entries.
void Stats::EnforceTeamLimits() {
    constexpr std::int64_t kMaxWither = GameContext::MAX_WITHER_PERCENT;
    constexpr std::int64_t kMaxKeyFind = GameContext::MAX_KEY_FIND_PERCENT;
    if (Has(Stat::WITHERING) && Get(Stat::WITHERING) > kMaxWither) Set(Stat::WITHERING, kMaxWither);
    if (Has(Stat::CHANCE_FOR_DUNGEON_KEYS) && Get(Stat::CHANCE_FOR_DUNGEON_KEYS) > kMaxKeyFind)
        Set(Stat::CHANCE_FOR_DUNGEON_KEYS, kMaxKeyFind);
}

std::string Stats::ToString() const {
    std::string text;
    for (const Entry& entry : entries) {
        if (!text.empty()) text += ", ";
        text += fmt::format("{}:{}", entry.key.name(), entry.value);
    }
    return text;
}

void Stats::Print() const {
    for (const Entry& entry : entries) Trace::Format("{}:{}", entry.key.name(), entry.value);
}

}  // namespace brim
