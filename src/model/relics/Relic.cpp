/*
 * Keeps the relic catalogue and handles the levelling, pricing and texts of owned relics.
 * CreateRelics must run first, since GetCopy starts from a catalogue entry and a loaded relic is
 * refilled from the entry with its id. Prices come in two forms: a level-by-level sum, and a
 * closed formula whose cost doesn't grow with the size of the jump. Each way of changing the level
 * ends in CalculateStatBoost, which keeps a stat relic's bonus in step; a class relic's bonus is
 * worked out from its level on demand.
 */
#include "model/relics/Relic.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "base/Saturating.h"
#include "core/locale/Locale.h"
#include "core/services/RuleServices.h"
#include "core/util/NumberFormat.h"
#include "model/catalogue/RowInstance.h"
#include "model/characters/CharacterData.h"
#include "model/characters/ClassTraits.h"

namespace brim {

namespace {

// The largest level the 32-bit field can hold; one more increment would overflow.
constexpr std::int32_t kLevelCeiling = std::numeric_limits<std::int32_t>::max();
// The exponents are single-precision values widened, as the prices were always worked out.
const double kCostExponent = static_cast<double>(1.3f);
// One more than the cost exponent, because the integral of x^1.3 is x^2.3 / 2.3. The two constants
// have to change together.
const double kEstimateExponent = static_cast<double>(2.3f);

// The type decides how the target is read: as a stat id for STAT, as a class id for CLASS.
struct RelicRow {
    std::string_view id;
    RelicType type;
    std::string_view target;
    float boostPerLevel;
    std::int32_t maxLevel;
    std::int32_t collection;
};

constexpr std::int32_t NONE = Relic::NO_MAX_LEVEL;
using enum RelicType;

constexpr std::array<RelicRow, 30> kRelicRows = {{
    {.id = "1", .type = STAT, .target = "hp", .boostPerLevel = 5, .maxLevel = NONE, .collection = 1},
    {.id = "2", .type = STAT, .target = "atk", .boostPerLevel = 2, .maxLevel = NONE, .collection = 1},
    {.id = "3", .type = STAT, .target = "mp", .boostPerLevel = 3, .maxLevel = NONE, .collection = 1},
    {.id = "7", .type = STAT, .target = "gold_find", .boostPerLevel = 1, .maxLevel = NONE, .collection = 1},
    {.id = "8", .type = STAT, .target = "crit_chance", .boostPerLevel = 0.1f, .maxLevel = 250, .collection = 1},
    {.id = "11", .type = STAT, .target = "crit_bonus", .boostPerLevel = 0.5f, .maxLevel = 250, .collection = 1},
    {.id = "12", .type = STAT, .target = "essence_find", .boostPerLevel = 0.2f, .maxLevel = NONE, .collection = 1},
    {.id = "13", .type = STAT, .target = "hp_regen", .boostPerLevel = 1, .maxLevel = 100, .collection = 1},
    {.id = "14", .type = STAT, .target = "phys_boost", .boostPerLevel = 0.25f, .maxLevel = NONE, .collection = 1},
    {.id = "15", .type = STAT, .target = "magic_boost", .boostPerLevel = 0.2f, .maxLevel = NONE, .collection = 1},
    {.id = "4",
     .type = STAT,
     .target = "chance_for_dungeon_keys",
     .boostPerLevel = 0.2f,
     .maxLevel = 300,
     .collection = 2},
    {.id = "5", .type = STAT, .target = "mastery_xp_boost", .boostPerLevel = 0.1f, .maxLevel = 100, .collection = 2},
    {.id = "6", .type = STAT, .target = "ore_find", .boostPerLevel = 0.1f, .maxLevel = 100, .collection = 2},
    {.id = "9", .type = STAT, .target = "status_resist", .boostPerLevel = 0.25f, .maxLevel = 52, .collection = 2},
    {.id = "10", .type = STAT, .target = "dmg_reflection", .boostPerLevel = 0.2f, .maxLevel = 100, .collection = 2},
    {.id = "100", .type = CLASS, .target = "nectar_junkie", .boostPerLevel = 2, .maxLevel = NONE, .collection = 3},
    {.id = "101", .type = CLASS, .target = "carpenter", .boostPerLevel = 2, .maxLevel = NONE, .collection = 3},
    {.id = "102", .type = CLASS, .target = "miner", .boostPerLevel = 2, .maxLevel = NONE, .collection = 3},
    {.id = "103", .type = CLASS, .target = "nurse", .boostPerLevel = 2, .maxLevel = NONE, .collection = 3},
    {.id = "104", .type = CLASS, .target = "psychic", .boostPerLevel = 2, .maxLevel = NONE, .collection = 3},
    {.id = "106", .type = CLASS, .target = "huntress", .boostPerLevel = 2, .maxLevel = NONE, .collection = 3},
    {.id = "105", .type = CLASS, .target = "thief", .boostPerLevel = 2, .maxLevel = NONE, .collection = 3},
    {.id = "107", .type = CLASS, .target = "darkmage", .boostPerLevel = 2, .maxLevel = NONE, .collection = 3},
    {.id = "108", .type = CLASS, .target = "dual_wield", .boostPerLevel = 2, .maxLevel = NONE, .collection = 3},
    {.id = "109", .type = CLASS, .target = "dark_lord", .boostPerLevel = 2, .maxLevel = NONE, .collection = 3},
    {.id = "110", .type = CLASS, .target = "chef", .boostPerLevel = 2, .maxLevel = NONE, .collection = 3},
    {.id = "111", .type = CLASS, .target = "wizard", .boostPerLevel = 2, .maxLevel = NONE, .collection = 3},
    {.id = "112", .type = CLASS, .target = "blacksmith", .boostPerLevel = 2, .maxLevel = NONE, .collection = 3},
    {.id = "113", .type = CLASS, .target = "tavern_owner", .boostPerLevel = 2, .maxLevel = NONE, .collection = 3},
    {.id = "114", .type = CLASS, .target = "janitor", .boostPerLevel = 2, .maxLevel = NONE, .collection = 3},
}};

// The two groups together hold the same ten ids as collection 1, but they are separate lists: a
// relic added to that collection in the table doesn't appear here by itself.
constexpr std::array<std::string_view, 5> kGroup1RelicIds = {"1", "2", "3", "7", "8"};
constexpr std::array<std::string_view, 5> kGroup2RelicIds = {"11", "12", "13", "14", "15"};

std::vector<Relic>& Catalogue() {
    static std::vector<Relic> catalogue;
    return catalogue;
}

}  // namespace

// Builds the list aside and swaps it in whole, so repeated calls don't duplicate relics. Pointers
// and references into the previous catalogue are invalid afterwards. Entries stay at level 0
// without a computed bonus; GetCopy sets both on the owned relic.
void Relic::CreateRelics() {
    std::vector<Relic> built;
    built.reserve(kRelicRows.size());
    for (const RelicRow& row : kRelicRows) {
        Relic& relic = built.emplace_back();
        relic.SetId(std::string(row.id));
        relic.SetBaseValues(row.maxLevel, row.boostPerLevel, row.collection);
        if (row.type == STAT)
            relic.SetStatValues(std::string(row.target));
        else
            relic.SetClassValues(std::string(row.target));
    }
    Catalogue() = std::move(built);
}

const std::vector<Relic>& Relic::relics() { return Catalogue(); }

const Relic& Relic::GetRelic(std::string_view inId) {
    for (const Relic& relic : Catalogue())
        if (relic._id == inId) return relic;
    throw std::out_of_range("Tried to retrieve non-existant relic '" + std::string(inId) + "'");
}

// The pointers refer to catalogue entries, in table order, and last until the next CreateRelics. A
// number that no relic carries gives an empty list.
std::vector<const Relic*> Relic::GetRelicsFromCollection(std::int32_t inCollectionNum) {
    std::vector<const Relic*> found;
    for (const Relic& relic : Catalogue())
        if (relic._collectionNum == inCollectionNum) found.push_back(&relic);
    return found;
}

std::span<const std::string_view> Relic::group1RelicIds() { return kGroup1RelicIds; }
std::span<const std::string_view> Relic::group2RelicIds() { return kGroup2RelicIds; }

Relic Relic::GetCopy() const {
    Relic copy = NewInstanceOf<Relic>(*this);
    copy._level = 1;
    copy._amountInvested = 0;
    copy.CalculateStatBoost();
    return copy;
}

// Leaves out the id, level and investment, which are the instance's own saved state, and the
// bonus, which is recomputed from the level.
void Relic::CopyPrototypeValuesToInstance(Relic& inInstance) const {
    inInstance._maxLevel = _maxLevel;
    inInstance._boostPerLevel = _boostPerLevel;
    inInstance._collectionNum = _collectionNum;
    inInstance._type = _type;
    inInstance._targetClass = _targetClass;
    inInstance._targetStat = _targetStat;
}

// Finds the entry by the relic's own id, so that must be set already; an unknown id throws.
void Relic::ExpandFromPrototype() { RefillFromRow(*this, GetRelic(_id)); }

// The bonus comes second because it needs the type, target and boost, none of which are saved.
void Relic::OnDeserialized() {
    ExpandFromPrototype();
    CalculateStatBoost();
}

// Going up from level n costs n^1.3, and each price becomes a whole number before it is added.
// From level 1, three levels cost the converted values of 1, about 2.46 and about 4.17. Zero or
// fewer levels cost nothing. Only the 32-bit ceiling ends the sum early, not the relic's own max
// level.
BigInteger Relic::GetEssenceLevelUpCost(std::int32_t inNumLevels) const {
    BigInteger cost = 0;
    for (std::int64_t i = 0; i < inNumLevels; ++i) {
        // Added in 64 bits, so a level near the ceiling can't overflow before the check below.
        std::int64_t level = std::int64_t{_level} + i;
        if (level >= kLevelCeiling) break;
        cost += SaturatingCast<std::int64_t>(std::pow(static_cast<double>(level), kCostExponent));
    }
    return cost;
}

void Relic::LevelUp(std::int32_t inNumLevels) {
    if (_level == kLevelCeiling) return;
    for (std::int32_t i = 0; i < inNumLevels; ++i) {
        // The price depends on the current level, so it has to be added before the level goes up.
        _amountInvested += GetEssenceLevelUpCost(1);
        ++_level;
        // Checked after every step, so a jump that reaches the limit ends there and charges
        // nothing more: from 248 with a max of 250, a request for 5 levels takes 2.
        if (_level == kLevelCeiling || _level == _maxLevel) break;
    }
    CalculateStatBoost();
}

// Replaces the sum of n^1.3 with its integral, starting half a level lower so that each level sits
// in the middle of its own slice. From level 1, three levels run from 0.5 to 3.5: (17.84 - 0.20) /
// 2.3 is about 7.67, rounded to 8, where the unrounded powers add up to about 7.63. The level must
// be at least 1, since a negative base with this exponent gives NaN.
BigInteger Relic::CalculateEstimatedCost(std::int32_t inIncrement) const {
    double from = static_cast<double>(_level) - 0.5;
    double estimate =
        (std::pow(from + inIncrement, kEstimateExponent) - std::pow(from, kEstimateExponent)) / kEstimateExponent;
    return BigInteger::FromDouble(std::round(estimate));
}

void Relic::LevelUpUsingEstimation(std::int32_t inNumLevels) {
    if (_level == kLevelCeiling || _level == _maxLevel) return;
    // A jump past the limit is refused whole, not shortened: at level 95 of 100, asking for 10
    // changes neither level nor investment. The 64-bit sum keeps the comparison from overflowing.
    if (std::int64_t{_level} + inNumLevels > GetInternalMaxLevel()) return;
    // Priced before the level moves, because the estimate starts from the current level.
    _amountInvested += CalculateEstimatedCost(inNumLevels);
    _level += inNumLevels;
    CalculateStatBoost();
}

// Solves the formula of CalculateEstimatedCost for the number of levels. At level 1 with 8
// essence, 8 * 2.3 + 0.20 is about 18.60, whose 2.3th root is about 3.56; less 0.5 that leaves
// 3.06, so 3 levels.
std::int32_t Relic::CalculateEstimatedMaximumIncrement(const BigInteger& inEssence) const {
    double essence = inEssence.ToDouble();
    double from = static_cast<double>(_level) - 0.5;
    double increment =
        std::pow(essence * kEstimateExponent + std::pow(from, kEstimateExponent), 1.0 / kEstimateExponent) - from;
    std::int32_t max = GetInternalMaxLevel();
    // Compared as doubles, so a huge increment is cut to the levels left before it is converted to
    // an integer.
    if (static_cast<double>(_level) + increment > static_cast<double>(max)) return max - _level;
    // The floor of 1 applies even when the essence doesn't cover it: at level 100, 10 essence
    // still gives 1, though that level costs about 398. Callers have to compare the price
    // themselves.
    return std::max(SaturatingCast<std::int32_t>(increment), 1);
}

// Setting level 5 invests the prices of levels 1 to 4. A request above the max level ends at the
// max, and for level 1 LevelUp takes no step but still refreshes the bonus.
void Relic::SetLevelManually(std::int32_t inLevel) {
    _level = 1;
    _amountInvested = 0;
    LevelUp(inLevel - 1);
}

// Cuts the level to the max if there is one and clears the investment, so the amount no longer
// reflects the level.
void Relic::SetLevelWithoutTrackingAmountInvested(std::int32_t inLevel) {
    _level = (hasMaxLevel() && inLevel > _maxLevel) ? _maxLevel : inLevel;
    _amountInvested = 0;
    CalculateStatBoost();
}

// Without a max level _maxLevel is -1, which no level counted up from 0 or 1 equals, so only the
// ceiling can match.
bool Relic::IsAtMaxLevel() const { return _level == _maxLevel || _level == kLevelCeiling; }

// Turns the -1 marker into a real upper bound. Comparing a level with the marker directly would
// put every relic without a limit beyond its max.
std::int32_t Relic::GetInternalMaxLevel() const { return hasMaxLevel() ? _maxLevel : kLevelCeiling; }

// Has to follow any change of level, boost or target stat. Class relics put nothing in _stats;
// their bonus is read through GetBoostAmount.
void Relic::CalculateStatBoost() {
    if (_type == STAT) _stats.Set(_targetStat, GetBoostAmount());
}

void Relic::SetBaseValues(std::int32_t inMaxLevel, float inBoostPerLevel, std::int32_t inCollectionNum) {
    _maxLevel = inMaxLevel;
    // Widening keeps the single-precision rounding: 0.1f becomes about 0.1000000015, and this
    // value is what gets multiplied by the level.
    _boostPerLevel = static_cast<double>(inBoostPerLevel);
    _collectionNum = inCollectionNum;
}

void Relic::SetStatValues(std::string inStatId) {
    _type = STAT;
    _targetStat = std::move(inStatId);
}

void Relic::SetClassValues(std::string inClassId) {
    _type = CLASS;
    _targetClass = std::move(inClassId);
}

// Class relics share one text that takes the class name, so relic "103" shows the name of "nurse".
// Stat relics have a text each, such as "RELIC_1_NAME".
std::string Relic::name() const {
    const Locale& texts = RuleServices::Current().Texts();
    if (_type == CLASS) return texts.Get("RELIC_CLASS_NAME", {CharacterData::Get(_targetClass).name()});
    return texts.Get("RELIC_" + _id + "_NAME");
}

std::string Relic::GetDescription() const {
    const Locale& texts = RuleServices::Current().Texts();
    if (_type == CLASS) return texts.Get("CLASS_RELIC_BASIC_STAT_DESC", {fmt::format("{}", _boostPerLevel)});
    return texts.Get(onlyAppliesToParty() ? "STAT_RELIC_DESC_PARTY" : "STAT_RELIC_DESC",
                     {Stats::PrintSingleStatToString(_targetStat, _boostPerLevel)});
}

// A nurse relic at level 10 reports 2 * 10 = 20. Classes without mana get a separate text; the
// amount is the same.
std::string Relic::GetBonusDescription() const {
    if (_type == STAT) return _stats.ToStringFormatted(false, false, false);
    const Locale& texts = RuleServices::Current().Texts();
    const bool noMana = HasClassTrait(_targetClass, ClassTrait::HAS_NO_MANA);
    return texts.Get(noMana ? "NO_MP_CLASS_RELIC_STAT_DESC" : "CLASS_RELIC_STAT_DESC",
                     {CommaFormatStringNumber(fmt::format("{}", GetBoostAmount()), texts)});
}

// The type is tested first because a class relic built from the table has no target stat to ask
// about.
bool Relic::onlyAppliesToParty() const { return _type == STAT && Stats::IsWholePartyStat(_targetStat); }

}  // namespace brim
