#pragma once
// Quest: a small contract an NPC hands the player — tasks, each with a target, and a reward. The
// catalogue holds one prototype per quest id, built in code at start-up; a save file's quest log holds
// copies that keep their id, task progress and whether the reward was claimed, and take the reward back
// from the prototype after loading. A fetch quest holds nothing but fetch tasks and is completed by
// turning the things in.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/loot/LootBundle.h"
#include "progression/quests/QuestTask.h"

namespace brim {

class SaveFile;
struct TripTally;

class Quest {
public:
    static constexpr std::string_view kStoredName = "Brimhold.Quest";

    // Builds the 48 prototypes; a quest mixing fetch tasks with others raises std::logic_error.
    static void CreateQuests();
    // The catalogue, in creation order.
    static const std::vector<std::shared_ptr<Quest>>& quests();
    // An id not in the catalogue raises std::out_of_range "Tried to retrieve non-existant quest: '" + id + "'".
    static const Quest& GetQuest(std::int32_t inId);
    static bool QuestExists(std::int32_t inId);

    Quest() { Init(); }

    void Init() {}
    std::int32_t id() const { return _id; }
    void SetId(std::int32_t inId) { _id = inId; }
    const std::vector<QuestTask>& tasks() const { return _tasks; }
    std::vector<QuestTask>& tasks() { return _tasks; }
    bool rewardClaimed() const { return _rewardClaimed; }
    const LootBundle& rewardBundle() const { return _rewardBundle; }
    // Labels of rewards that are not loot; none when the quest has none.
    const std::optional<std::vector<std::string>>& uniqueRewards() const { return _uniqueRewards; }
    bool isComplete() const { return AllTasksAreComplete(); }
    // The localised "QUEST_<id>_NAME" and "QUEST_<id>_DESC".
    std::string name() const;
    std::string description() const;

    bool AllTasksAreComplete() const;
    std::vector<QuestTask*> GetIncompleteTasks();
    bool IsFetchQuest() const;
    bool HasUniqueRewards() const { return _uniqueRewards.has_value(); }
    bool HasUniqueReward(std::string_view inLabel) const;
    bool HasACraftingRecipeReward() const { return _rewardBundle.ContainsACraftingRecipe(); }
    bool HasFulfilledAllFetchQuestTasks(const SaveFile& inFile) const;

    // The filling routines: each treats the incomplete tasks of its kinds and then checks for completion.
    // Static tasks follow the file, up or down.
    void FillStaticCompletionTasks(const SaveFile& inFile);
    void FillAdventureStatsTasks(const TripTally& inTrip);
    void FillLeveledAnItemTasks();
    void FillBattleCreditsTasks(std::int32_t inNumSpent);
    // Broadcasts "QUEST_COMPLETE" with the id when every task is complete.
    void CheckForCompletion() const;
    // Broadcasts "QUEST_ACCEPTED" with the id; the quest is in the log already.
    void Accept() const;
    // The reward is claimed and every fetch task is at its target.
    void MarkAsClaimed();
    // Every task at its target, with no events.
    void ForceCompletion();

    // A new quest of this prototype: its tasks afresh, its reward, not claimed.
    std::shared_ptr<Quest> GetCopy() const;
    void CopyPrototypeValuesToInstance(Quest& inInstance) const;
    // The reward comes back from the prototype.
    void ExpandFromPrototype();
    // The save reader's after-load hook.
    void OnDeserialized() { ExpandFromPrototype(); }

    template <typename A>
    void Persist(A& a) {
        a.Field("_id", _id);
        a.Field("_tasks", _tasks);
        a.Field("_rewardClaimed", _rewardClaimed);
    }

private:
    static std::vector<std::shared_ptr<Quest>>& MutableCatalogue();
    static Quest& AddEmptyQuest(std::int32_t inQuestId);
    Quest& AddTask(QuestTaskType inType, std::string inValue, std::int32_t inTarget);
    Quest& AddReward(LootType inType, std::string inId, std::uint64_t inValue);
    Quest& AddUniqueReward(std::string inRewardId);

    std::int32_t _id = 0;
    std::vector<QuestTask> _tasks;
    bool _rewardClaimed = false;
    LootBundle _rewardBundle;
    std::optional<std::vector<std::string>> _uniqueRewards;
};

}  // namespace brim
