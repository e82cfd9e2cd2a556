/*
 * Decides whether a quest may pay out and, when it may, settles it against the save file. The
 * check works on a const file and hands back either a refusal code or an empty verdict. The claim
 * runs that same check first, so a refused claim leaves the file as it was. After that the order
 * is fixed: mark, take the fetched things, add the reward, run the caller's hook, broadcast.
 */
#include "progression/quests/QuestClaim.h"

#include "core/events/GlobalEventQueue.h"
#include "core/ids/GlobalEvent.h"
#include "core/services/RuleServices.h"
#include "persistence/save/SaveFile.h"
#include "progression/quests/Quest.h"

namespace brim {

Verdict CheckClaimQuest(const SaveFile& inFile, std::int32_t inQuestId) {
    // A quest the log does not hold has not been done either.
    if (!inFile.HasQuest(inQuestId)) return Refusal{"QUEST_NOT_COMPLETE"};
    const Quest& quest = inFile.GetQuest(inQuestId);
    if (quest.rewardClaimed()) return Refusal{"QUEST_ALREADY_CLAIMED"};
    if (!quest.IsFetchQuest()) {
        if (!quest.isComplete()) return Refusal{"QUEST_NOT_COMPLETE"};
        return std::nullopt;
    }
    // A fetch quest is judged by what the file holds now, not by stored progress. The first
    // unfulfilled task in list order picks the refusal code.
    for (const QuestTask& task : quest.tasks()) {
        if (task.IsCurrentlyFulfilledFetchTask(inFile)) continue;
        if (task.taskType() == QuestTaskType::FETCH_ITEM) return Refusal{"NOT_ENOUGH_REQUIRED_ITEMS"};
        return Refusal{task.taskValue() == "ESSENCE" ? "NOT_ENOUGH_ESSENCE" : "NOT_ENOUGH_GOLD"};
    }
    return std::nullopt;
}

Verdict ClaimQuest(SaveFile& inFile, std::int32_t inQuestId, const std::function<void(SaveFile&)>& inBeforeAnnouncing) {
    if (Verdict refused = CheckClaimQuest(inFile, inQuestId)) return refused;
    Quest& quest = inFile.GetQuest(inQuestId);
    const bool fetches = quest.IsFetchQuest();
    quest.MarkAsClaimed();
    if (fetches) {
        for (const QuestTask& task : quest.tasks()) {
            const BigInteger amount(std::int64_t{task.taskTarget()});
            if (task.taskType() == QuestTaskType::FETCH_ITEM)
                inFile.RemoveItem(task.taskValue(), task.taskTarget());
            else if (task.taskValue() == "GOLD")
                inFile.SpendGold(amount);
            else if (task.taskValue() == "ESSENCE")
                inFile.SpendEssence(amount);
        }
    }
    inFile.AddLootBundle(quest.rewardBundle());
    // The hook is tested because its default is empty, and calling an empty std::function throws
    // std::bad_function_call.
    if (inBeforeAnnouncing) inBeforeAnnouncing(inFile);
    RuleServices::Current().Bus().BroadcastEvent(GlobalEvent::QUEST_CLAIMED, nullptr, {std::to_string(inQuestId)});
    return std::nullopt;
}

}  // namespace brim
