// Every item the progression tables name — quest rewards and fetches, shop prices, mail gifts, guild
// recipes — is an item of the game.

#include "core/ids/ItemId.h"
#include "progression/ProgressionFixture.h"

namespace brim::test {
namespace {

using ItemReferencesTest = ProgressionTest;

// Currency is passed over because its loot id is a currency name such as GOLD, not an item id.
// inWhere only reaches the failure message, where it tells which quest, shop row or letter named
// the bad id.
void ExpectItemsValid(const LootBundle& inBundle, const std::string& inWhere) {
    for (const Loot& loot : inBundle.loot()) {
        if (loot.lootType() != LootType::CURRENCY) {
            EXPECT_TRUE(ItemId::IsValid(loot.id())) << inWhere << ": " << loot.id();
        }
    }
}

TEST_F(ItemReferencesTest, EveryNamedItemExists) {
    for (const auto& quest : Quest::quests()) {
        ExpectItemsValid(quest->rewardBundle(), "quest " + std::to_string(quest->id()));
        for (const QuestTask& task : quest->tasks()) {
            // The task value is read as an item id for fetch tasks alone, so the values of other
            // task types must not reach this check.
            if (task.taskType() == QuestTaskType::FETCH_ITEM) {
                EXPECT_TRUE(ItemId::IsValid(task.taskValue())) << quest->id();
            }
        }
    }
    for (const auto& row : Purchasable::GetAllPurchasables())
        for (const auto& price : row->levelRequirements())
            if (price.loot) ExpectItemsValid(*price.loot, row->id());
    for (const auto& letter : MailMessage::localMessages())
        if (letter->hasGifts()) ExpectItemsValid(*letter->giftBundle(), letter->id());
    // A recipe carries the item id itself as its value, such as "169", so it is checked directly
    // with no bundle to walk.
    for (const GuildReward* recipe : GuildReward::GetRewardsOfType(GuildRewardType::RECIPE))
        EXPECT_TRUE(ItemId::IsValid(recipe->rewardValue())) << recipe->rewardValue();
}

}  // namespace
}  // namespace brim::test
