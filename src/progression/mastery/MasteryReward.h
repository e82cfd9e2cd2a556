#pragma once
// MasteryReward: what a class earns as its members gather mastery experience. Mastery has 50 levels;
// each level from 2 on grants one reward — a stat boost for every member of the class, the right to
// change eye or skin colour, a skill at level 25, a chef's meal, the dark lord's skin choice, or the
// class relic at level 50. One template of rewards serves every class, with each class's own levels
// put in its place.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/EnumNames.h"

namespace brim {

BRIM_ENUM(MasteryRewardType, std::int32_t, STAT_BOOST = 0, CHANGE_EYE_COLOR = 1, CHANGE_SKIN_COLOR = 2,
          COSMETIC_ITEM = 3, SKILL = 4, RELIC = 5, CHANGE_DARK_LORD_SKIN = 6, CHEF_MEAL = 7)

class MasteryReward {
public:
    static constexpr std::int32_t MAX_LEVEL = 50;

    MasteryReward() = default;
    MasteryReward(MasteryRewardType inType, std::string inId, std::int32_t inValue)
        : _rewardType(inType), _id(std::move(inId)), _value(inValue) {}

    // Builds the experience table, the template and every class's list.
    static void CreateClassRewards();

    static std::int32_t GetXPRequiredForLevel(std::int32_t inLevel);
    // The highest level whose requirement the experience reaches; at least 1.
    static std::int32_t GetLevelNumForXpAmount(double inXp);
    static std::int32_t GetMaxLevel() { return MAX_LEVEL; }
    // One entry per level, level 1 first; an entry is none where that level grants nothing. A class
    // without a list raises std::out_of_range.
    static const std::vector<std::optional<MasteryReward>>& GetRewardsForClass(std::string_view inCharId);
    static std::optional<MasteryReward> GetRewardForClassAndLevel(std::string_view inCharId, std::int32_t inLevel);
    // The rewards of a type among levels 1 to inLevel, in level order.
    static std::vector<MasteryReward> GetEarnedRewardsForClass(std::string_view inCharId, std::int32_t inLevel,
                                                               MasteryRewardType inType);

    MasteryReward GetCopy() const { return *this; }
    // The reward as the mastery screens describe it.
    std::string ToString() const;
    MasteryRewardType rewardType() const { return _rewardType; }
    // A stat key, a skill, relic or meal id, or empty.
    const std::string& id() const { return _id; }
    // The amount of a stat boost.
    std::int32_t value() const { return _value; }

    friend bool operator==(const MasteryReward&, const MasteryReward&) = default;

private:
    MasteryRewardType _rewardType = MasteryRewardType::STAT_BOOST;
    std::string _id;
    std::int32_t _value = 0;
};

}  // namespace brim
