#pragma once
// GuildReward: what the adventure guild grants for reaching levels of the main dungeon — recipes,
// higher limits, structure, town and tavern themes, a cosmetic, and an arena without a waiting time.
// A static table of 33 rewards; nothing is stored per save file, so every question about a file is
// answered afresh from its guild purchase and its highest dungeon level.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/ids/GameStat.h"
#include "core/ids/PurchaseId.h"
#include "model/cosmetics/CosmeticItemType.h"
#include "progression/guild/GuildRewardType.h"

namespace brim {

class GuildReward {
public:
    static void CreateGuildRewards();
    static const std::vector<GuildReward>& rewards();
    // The first reward that lifts the resource limit.
    static const GuildReward& resourceLimitIncreaseReward();

    static std::string CreateThemeValue(std::string_view inStructureId, std::string_view inThemeId);
    static std::string CreateCosmeticValue(CosmeticItemType inCosmeticType, std::string_view inCosmeticId);

    // The rewards of one type or one challenge, in table order.
    static std::vector<const GuildReward*> GetRewardsOfType(GuildRewardType inType);
    static std::vector<const GuildReward*> GetRewardsOfChallengeType(GuildChallengeType inType);
    // Empty unless the file has the adventure guild at its last level; otherwise the rewards of the
    // type the file qualifies for, in table order. Any save file will do: the guild's questions are
    // the file's guild purchase and its highest dungeon level.
    template <typename File>
    static std::vector<const GuildReward*> GetEarnedRewardsOfTypeForFile(GuildRewardType inType, const File& inFile) {
        std::vector<const GuildReward*> earned;
        if (!inFile.PurchaseIsMaxed(PurchaseId::ADVENTURE_GUILD)) return earned;
        for (const GuildReward* reward : GetRewardsOfType(inType))
            if (FileQualifies(inFile, *reward)) earned.push_back(reward);
        return earned;
    }
    template <typename File>
    static bool FileHasEarnedCosmeticGuildReward(const File& inFile, CosmeticItemType inType,
                                                 std::int32_t inCosmeticId) {
        if (!inFile.PurchaseIsMaxed(PurchaseId::ADVENTURE_GUILD)) return false;
        const std::string value = CreateCosmeticValue(inType, std::to_string(inCosmeticId));
        for (const GuildReward* reward : GetRewardsOfType(GuildRewardType::CHARACTER_COSMETIC))
            if (reward->_rewardValue == value) return FileQualifies(inFile, *reward);
        return false;
    }
    // Whether the file's highest dungeon level reaches the reward, guild or not; only the main
    // dungeon's challenge can be met.
    template <typename File>
    static bool FileQualifies(const File& inFile, const GuildReward& inReward) {
        return inReward._challengeType == GuildChallengeType::MAIN_DUNGEON_LEVEL &&
               static_cast<std::int64_t>(inFile.GetGameStat(GameStat::HIGHEST_DUNGEON_LEVEL)) >=
                   inReward._challengeTarget;
    }

    GuildReward(GuildChallengeType inChallengeType, std::int64_t inChallengeTarget, GuildRewardType inRewardType,
                std::string inRewardValue)
        : _challengeType(inChallengeType),
          _challengeTarget(inChallengeTarget),
          _rewardType(inRewardType),
          _rewardValue(std::move(inRewardValue)) {}

    GuildChallengeType challengeType() const { return _challengeType; }
    std::int64_t challengeTarget() const { return _challengeTarget; }
    GuildRewardType rewardType() const { return _rewardType; }
    const std::string& rewardValue() const { return _rewardValue; }
    // The value as a decimal number; raises std::invalid_argument when it is none.
    std::int32_t rewardValueAsInt() const;
    // The player-facing description.
    std::string ToString() const;

    friend bool operator==(const GuildReward&, const GuildReward&) = default;

private:
    GuildChallengeType _challengeType;
    std::int64_t _challengeTarget;
    GuildRewardType _rewardType;
    std::string _rewardValue;
};

}  // namespace brim
