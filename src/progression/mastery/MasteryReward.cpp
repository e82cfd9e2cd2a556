/*
 * Holds the XP threshold of each mastery level and, for each class, its list of rewards by level.
 * CreateClassRewards must run first: it copies a common template per class, overwrites the levels
 * where the class differs, and puts the finished tables in place. The lookups then read them at
 * level minus one. GetLevelNumForXpAmount turns XP into a level, which can then be used to ask for
 * the rewards earned so far or for that level's own.
 */
#include "progression/mastery/MasteryReward.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "core/locale/Locale.h"
#include "core/services/RuleServices.h"
#include "model/characters/ClassTraits.h"
#include "model/meals/MealData.h"
#include "model/stats/Stats.h"

namespace brim {

namespace {

using RewardList = std::vector<std::optional<MasteryReward>>;
using enum MasteryRewardType;

struct Tables {
    std::array<std::int32_t, MasteryReward::MAX_LEVEL> levelRequirements{};
    RewardList baseRewards;
    std::map<std::string, RewardList, std::less<>> classRewards;
};

Tables& TheTables() {
    static Tables tables;
    return tables;
}

// These helpers fill the fields in the order type, id, value; a reward without an amount carries
// 0.
MasteryReward Stat(std::string_view inKey, std::int32_t inValue) { return {STAT_BOOST, std::string(inKey), inValue}; }
MasteryReward Skill(std::string_view inId) { return {SKILL, std::string(inId), 0}; }
MasteryReward Relic(std::string_view inId) { return {RELIC, std::string(inId), 0}; }
MasteryReward Meal(std::string_view inId) { return {CHEF_MEAL, std::string(inId), 0}; }
MasteryReward Unlock(MasteryRewardType inType) { return {inType, "", 0}; }

// Levels 2 to 50, in order.
RewardList BuildTemplate() {
    // The position is the level, so adding or removing a line shifts every later reward. The empty
    // first slot is level 1. The list needs MAX_LEVEL entries, because GetRewardForClassAndLevel
    // checks against that constant and not against the list's size.
    RewardList rewards = {
        std::nullopt,
        Stat("atk", 1),
        Stat("hp", 2),
        Stat("mp", 2),
        Unlock(CHANGE_EYE_COLOR),
        Stat("atk", 1),
        Stat("hp", 2),
        Stat("mp", 2),
        Stat("dmg_reduction", 1),
        Unlock(CHANGE_SKIN_COLOR),
        Stat("atk", 2),
        Stat("hp", 3),
        Stat("mp", 2),
        Stat("atk", 1),
        Stat("dmg_reduction", 1),
        Stat("hp", 3),
        Stat("mp", 2),
        Stat("dmg_reduction", 1),
        Stat("dmg_reduction", 1),
        Stat("crit_bonus", 2),
        Stat("crit_chance", 1),
        Stat("hp", 5),
        Stat("hp", 5),
        Stat("dmg_reduction", 1),
        Stat("atk", 1),
        Stat("hp", 5),
        Stat("hp", 5),
        Stat("atk", 3),
        Stat("mp", 5),
        Stat("status_resist", 2),
        Stat("crit_bonus", 5),
        Stat("hp", 10),
        Stat("hp", 10),
        Stat("hp_regen", 3),
        Stat("hp_boost", 5),
        Stat("gold_find", 2),
        Stat("item_find", 1),
        Stat("atk", 5),
        Stat("atk", 5),
        Stat("atk_boost", 5),
        Stat("crit_chance", 1),
        Stat("atk_boost", 2),
        Stat("hp_boost", 2),
        Stat("dmg_reduction", 2),
        Stat("phys_boost", 5),
        Stat("atk_boost", 2),
        Stat("hp_boost", 2),
        Stat("hp_regen", 3),
        Stat("essence_find", 3),
        Stat("hp", 1),
    };
    return rewards;
}

// The level counts from 1 and must lie within the template: CreateClassRewards subtracts one and
// writes to that slot unchecked.
struct Replacement {
    std::int32_t level;
    MasteryReward reward;
};

struct ClassRewards {
    std::string_view classId;
    std::vector<Replacement> replacements;
};

// Each class's levels that differ from the template, in the order the lists are built.
std::vector<ClassRewards> BuildClassReplacements() {
    // Levels not named here keep the template's reward: the janitor replaces level 50 alone and so
    // still gets atk 1 at level 25, where the other classes have a skill or, for the chef, a meal.
    // Order within a class does not matter while each level appears once; the wizard's 45 stands
    // before 25.
    return {
        {"nectar_junkie",
         {{4, Stat("hp", 2)},
          {9, Stat("evade", 1)},
          {15, Stat("evade", 3)},
          {18, Stat("evade", 1)},
          {19, Stat("evade", 1)},
          {24, Stat("evade", 2)},
          {25, Skill("BURP")},
          {50, Relic("100")}}},
        {"carpenter",
         {{15, Stat("atk_boost", 3)},
          {18, Stat("atk", 2)},
          {19, Stat("atk", 2)},
          {23, Stat("mp", 5)},
          {25, Skill("SHARPEN")},
          {50, Relic("101")}}},
        {"miner",
         {{9, Stat("ore_find", 2)},
          {15, Stat("ore_find", 5)},
          {18, Stat("ore_find", 2)},
          {19, Stat("ore_find", 2)},
          {24, Stat("ore_find", 2)},
          {25, Skill("TRANSMUTE")},
          {50, Relic("102")}}},
        {"nurse",
         {{9, Stat("status_resist", 2)},
          {15, Stat("status_resist", 5)},
          {18, Stat("status_resist", 2)},
          {19, Stat("status_resist", 2)},
          {24, Stat("status_resist", 2)},
          {25, Skill("GROUP_HEAL")},
          {50, Relic("103")}}},
        {"psychic",
         {{9, Stat("mp_regen", 2)},
          {15, Stat("mp_regen", 5)},
          {17, Stat("magic_boost", 3)},
          {18, Stat("mp_regen", 2)},
          {19, Stat("magic_boost", 3)},
          {24, Stat("magic_boost", 3)},
          {25, Skill("RECHARGE")},
          {50, Relic("104")}}},
        {"thief",
         {{9, Stat("crit_chance", 1)},
          {15, Stat("crit_chance", 3)},
          {18, Stat("evade", 3)},
          {19, Stat("crit_chance", 1)},
          {24, Stat("evade", 3)},
          {25, Skill("RANSACK")},
          {50, Relic("105")}}},
        {"huntress",
         {{9, Stat("dmg_reflection", 2)},
          {15, Stat("dmg_reflection", 5)},
          {18, Stat("dmg_reflection", 3)},
          {19, Stat("dmg_reflection", 3)},
          {24, Stat("dmg_reflection", 3)},
          {25, Skill("MARK")},
          {50, Relic("106")}}},
        {"darkmage", {{25, Skill("CURSE")}, {50, Relic("107")}}},
        {"dual_wield", {{25, Skill("STUN")}, {50, Relic("108")}}},
        {"dark_lord",
         {{5, Stat("atk", 1)}, {10, Unlock(CHANGE_DARK_LORD_SKIN)}, {25, Skill("DARK_SAVIOR")}, {50, Relic("109")}}},
        {"chef",
         {{2, Stat("gold_find", 1)},
          {3, Stat("item_find", 1)},
          {4, Meal("MEAL_3")},
          {6, Stat("chance_for_dungeon_keys", 1)},
          {7, Stat("mastery_xp_boost", 1)},
          {8, Stat("atk", 2)},
          {9, Meal("MEAL_4")},
          {11, Stat("gold_find", 2)},
          {13, Stat("atk", 2)},
          {14, Stat("item_find", 2)},
          {15, Meal("MEAL_5")},
          {16, Stat("mastery_xp_boost", 1)},
          {17, Stat("chance_for_dungeon_keys", 1)},
          {20, Meal("MEAL_6")},
          {21, Stat("gold_find", 2)},
          {25, Meal("MEAL_7")},
          {26, Stat("gold_find", 2)},
          {27, Stat("item_find", 2)},
          {28, Stat("ore_find", 2)},
          {29, Stat("mastery_xp_boost", 2)},
          {30, Meal("MEAL_8")},
          {31, Stat("gold_find", 3)},
          {33, Stat("ore_find", 2)},
          {34, Stat("essence_find", 3)},
          {35, Meal("MEAL_9")},
          {36, Stat("gold_find", 3)},
          {37, Stat("item_find", 2)},
          {38, Stat("essence_find", 3)},
          {40, Meal("MEAL_10")},
          {41, Stat("gold_find", 5)},
          {45, Meal("MEAL_11")},
          {46, Stat("gold_find", 5)},
          {47, Stat("mastery_xp_boost", 3)},
          {48, Stat("essence_find", 5)},
          {49, Stat("item_find", 5)},
          {50, Relic("110")}}},
        {"wizard",
         {{15, Stat("evade", 1)},
          {19, Stat("evade", 1)},
          {44, Stat("evade", 2)},
          {45, Stat("chance_for_dungeon_keys", 5)},
          {25, Skill("FORETELL")},
          {50, Relic("111")}}},
        {"blacksmith", {{25, Skill("REVENGE")}, {50, Relic("112")}}},
        {"tavern_owner", {{25, Skill("ESSENCE_THIRST")}, {50, Relic("113")}}},
        {"janitor", {{50, Relic("114")}}},
    };
}

// Worked out in single precision with the factor lowered by repeated subtraction, as the table has
// always been: exact arithmetic gives other values from level 5 on.
std::array<std::int32_t, MasteryReward::MAX_LEVEL> BuildLevelRequirements() {
    // Index i holds the total XP for level i + 1, worked out from the truncated total before it:
    // 0, 25, 50, 95, 171, then 171 times 1.7 is 290.7, stored as 290.
    std::array<std::int32_t, MasteryReward::MAX_LEVEL> requirements{};
    requirements[0] = 0;
    requirements[1] = 25;
    float factor = 2.0f;
    for (std::size_t i = 2; i < requirements.size(); ++i) {
        // By level 7 the repeated subtraction has left the factor slightly below 1.6, so 290 gives
        // 463 and not 464. Switching to double or to a directly computed factor would move such
        // thresholds.
        float next = factor * static_cast<float>(requirements[i - 1]);
        requirements[i] = static_cast<std::int32_t>(next);
        // The limit lies halfway between the steps 1.2 and 1.1, so rounding errors cannot add or
        // drop a step: the factor falls from 2.0 to about 1.1, first used for level 12, and stays
        // there.
        if (factor > 1.15f) factor -= 0.1f;
    }
    return requirements;
}

// The reference points into the tables and does not outlive the next CreateClassRewards. Before
// the first one the map is empty, so any class raises the exception.
const RewardList& ListFor(std::string_view inCharId) {
    const auto& lists = TheTables().classRewards;
    auto found = lists.find(inCharId);
    if (found == lists.end()) throw std::out_of_range("No mastery rewards for class '" + std::string(inCharId) + "'");
    return found->second;
}

}  // namespace

void MasteryReward::CreateClassRewards() {
    // Built aside and moved in at the end, so an exception on the way leaves the earlier tables as
    // they were.
    Tables tables;
    tables.levelRequirements = BuildLevelRequirements();
    tables.baseRewards = BuildTemplate();
    for (const ClassRewards& entry : BuildClassReplacements()) {
        RewardList rewards = tables.baseRewards;
        for (const Replacement& replacement : entry.replacements)
            rewards[static_cast<std::size_t>(replacement.level - 1)] = replacement.reward;
        // Runs after the replacements, so mp boosts that a class brings in itself become atk as
        // well. The amount stays: the template's mp 5 at level 29 turns into atk 5. The id must
        // match exactly, so mp_regen is left alone.
        if (HasClassTrait(entry.classId, ClassTrait::SHARPENS_FOR_MANA))
            for (auto& reward : rewards)
                if (reward && reward->_rewardType == STAT_BOOST && reward->_id == "mp") reward->_id = "atk";
        tables.classRewards[std::string(entry.classId)] = std::move(rewards);
    }
    TheTables() = std::move(tables);
}

// Gives the total XP at which the level begins, not the step from the level before: level 4 gives
// 95, not 45.
std::int32_t MasteryReward::GetXPRequiredForLevel(std::int32_t inLevel) {
    if (inLevel < 1 || inLevel > MAX_LEVEL) throw std::out_of_range("No mastery level " + std::to_string(inLevel));
    return TheTables().levelRequirements[static_cast<std::size_t>(inLevel - 1)];
}

// Searches from the top, so the first threshold reached is the highest: 94 XP is level 3 and 95 is
// level 4. Anything under 25, negative amounts included, is level 1. CreateClassRewards must have
// run: with all thresholds still 0, any XP from 0 up would give MAX_LEVEL.
std::int32_t MasteryReward::GetLevelNumForXpAmount(double inXp) {
    const auto& requirements = TheTables().levelRequirements;
    for (std::int32_t level = MAX_LEVEL; level >= 2; --level)
        if (inXp >= requirements[static_cast<std::size_t>(level - 1)]) return level;
    return 1;
}

const std::vector<std::optional<MasteryReward>>& MasteryReward::GetRewardsForClass(std::string_view inCharId) {
    return ListFor(inCharId);
}

// An empty result means the level gives nothing, as level 1 does for every class; a level outside
// 1 to MAX_LEVEL raises instead.
std::optional<MasteryReward> MasteryReward::GetRewardForClassAndLevel(std::string_view inCharId, std::int32_t inLevel) {
    if (inLevel < 1 || inLevel > MAX_LEVEL) throw std::out_of_range("No mastery level " + std::to_string(inLevel));
    return ListFor(inCharId)[static_cast<std::size_t>(inLevel - 1)];
}

std::vector<MasteryReward> MasteryReward::GetEarnedRewardsForClass(std::string_view inCharId, std::int32_t inLevel,
                                                                   MasteryRewardType inType) {
    const RewardList& rewards = ListFor(inCharId);
    // Clamps where GetRewardForClassAndLevel raises: a level of 0 or less earns nothing, and one
    // past the end earns from the whole list. The chef at level 10 thus has the meals MEAL_3 and
    // MEAL_4, from levels 4 and 9.
    std::size_t count = static_cast<std::size_t>(std::clamp(inLevel, 0, static_cast<std::int32_t>(rewards.size())));
    std::vector<MasteryReward> earned;
    for (std::size_t i = 0; i < count; ++i)
        if (rewards[i] && rewards[i]->_rewardType == inType) earned.push_back(*rewards[i]);
    return earned;
}

// A relic reads the same for every class, since its id is not used, while a meal's name is looked
// up in MealData. A type without a case of its own falls back to its bare enum name, untranslated.
std::string MasteryReward::ToString() const {
    const Locale& texts = RuleServices::Current().Texts();
    switch (_rewardType) {
        case STAT_BOOST:
            return Stats::PrintSingleStatToString(_id, _value);
        case CHANGE_EYE_COLOR:
        case CHANGE_SKIN_COLOR:
        case CHANGE_DARK_LORD_SKIN:
            return texts.Get(EnumName(_rewardType));
        case SKILL:
            return texts.Get("SKILL_NAME_" + _id);
        case RELIC:
            return texts.Get("CLASS_RELIC");
        case CHEF_MEAL:
            return texts.Get("MEAL_X", {MealData::GetMeal(_id).name()});
        default:
            return std::string(EnumName(_rewardType));
    }
}

}  // namespace brim
