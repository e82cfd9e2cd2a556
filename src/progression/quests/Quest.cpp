/*
 * Holds the shared catalogue of quest prototypes and runs the progress, completion and reward of a
 * quest. Progress enters through the Fill routines, which feed matching unfinished tasks and then
 * let CheckForCompletion broadcast the result; a task also announces its own completion. Copies
 * are made with GetCopy, and a loaded copy gets its rewards back through ExpandFromPrototype,
 * which looks up its id in the catalogue, so the catalogue must be built first.
 */
#include "progression/quests/Quest.h"

#include <algorithm>
#include <stdexcept>

#include "core/events/GlobalEventQueue.h"
#include "core/ids/GlobalEvent.h"
#include "core/locale/Locale.h"
#include "core/services/RuleServices.h"
#include "core/util/AmountMath.h"
#include "model/catalogue/RowInstance.h"

namespace brim {

std::vector<std::shared_ptr<Quest>>& Quest::MutableCatalogue() {
    static std::vector<std::shared_ptr<Quest>> catalogue;
    return catalogue;
}

// Stores progress capped at the target and broadcasts only on the step from below to full. With
// target 5 and progress 4, a call with 7 stores 5 and broadcasts; a second such call stores 5
// again and stays silent. A lower number is stored as given, so progress can drop and the event
// can come again.
void QuestTask::SetCompletionGoal(std::int32_t inNum) {
    const bool wasBelow = _taskTargetCompleted < _taskTarget;
    if (inNum >= _taskTarget) {
        _taskTargetCompleted = _taskTarget;
        if (wasBelow) RuleServices::Current().Bus().BroadcastEvent(GlobalEvent::QUEST_TASK_COMPLETE);
    } else {
        _taskTargetCompleted = inNum;
    }
}

void QuestTask::AddToCompletionGoal(std::int32_t inNum) {
    SetCompletionGoal(AddWithOverflowCheck(_taskTargetCompleted, inNum));
}

const std::vector<std::shared_ptr<Quest>>& Quest::quests() { return MutableCatalogue(); }

const Quest& Quest::GetQuest(std::int32_t inId) {
    for (const auto& quest : MutableCatalogue())
        if (quest->_id == inId) return *quest;
    throw std::out_of_range("Tried to retrieve non-existant quest: '" + std::to_string(inId) + "'");
}

bool Quest::QuestExists(std::int32_t inId) {
    return std::ranges::any_of(MutableCatalogue(), [&](const auto& quest) { return quest->_id == inId; });
}

// The reference stays good while the catalogue grows, because the vector moves only the shared
// pointers and not the quests.
Quest& Quest::AddEmptyQuest(std::int32_t inQuestId) {
    auto quest = std::make_shared<Quest>();
    quest->_id = inQuestId;
    return *MutableCatalogue().emplace_back(std::move(quest));
}

Quest& Quest::AddTask(QuestTaskType inType, std::string inValue, std::int32_t inTarget) {
    _tasks.emplace_back(inType, std::move(inValue), inTarget);
    return *this;
}

Quest& Quest::AddReward(LootType inType, std::string inId, std::uint64_t inValue) {
    _rewardBundle.AddLoot(inType, inId, AsBig(inValue));
    return *this;
}

Quest& Quest::AddUniqueReward(std::string inRewardId) {
    if (!_uniqueRewards) _uniqueRewards.emplace();
    _uniqueRewards->push_back(std::move(inRewardId));
    return *this;
}

std::string Quest::name() const {
    return RuleServices::Current().Texts().Get("QUEST_" + std::to_string(_id) + "_NAME");
}

std::string Quest::description() const {
    return RuleServices::Current().Texts().Get("QUEST_" + std::to_string(_id) + "_DESC");
}

// True for a quest without tasks too.
bool Quest::AllTasksAreComplete() const {
    return std::ranges::all_of(_tasks, [](const QuestTask& task) { return task.isComplete(); });
}

// The pointers lead into _tasks and hold only until that vector grows or is replaced.
std::vector<QuestTask*> Quest::GetIncompleteTasks() {
    std::vector<QuestTask*> incomplete;
    for (QuestTask& task : _tasks)
        if (!task.isComplete()) incomplete.push_back(&task);
    return incomplete;
}

bool Quest::IsFetchQuest() const {
    return std::ranges::any_of(_tasks, [](const QuestTask& task) { return task.IsFetchTask(); });
}

bool Quest::HasUniqueReward(std::string_view inLabel) const {
    return _uniqueRewards && std::ranges::find(*_uniqueRewards, inLabel) != _uniqueRewards->end();
}

void Quest::FillLeveledAnItemTasks() {
    auto incomplete = GetIncompleteTasks();
    // A quest already complete stops here; otherwise CheckForCompletion would broadcast
    // QUEST_COMPLETE again on every later call.
    if (incomplete.empty()) return;
    for (QuestTask* task : incomplete)
        if (task->taskType() == QuestTaskType::LEVEL_ITEM_NUM_TIMES) task->AddToCompletionGoal(1);
    CheckForCompletion();
}

void Quest::FillBattleCreditsTasks(std::int32_t inNumSpent) {
    auto incomplete = GetIncompleteTasks();
    if (incomplete.empty()) return;
    for (QuestTask* task : incomplete)
        if (task->taskType() == QuestTaskType::SPEND_BATTLE_CREDITS) task->AddToCompletionGoal(inNumSpent);
    CheckForCompletion();
}

void Quest::CheckForCompletion() const {
    if (AllTasksAreComplete())
        RuleServices::Current().Bus().BroadcastEvent(GlobalEvent::QUEST_COMPLETE, nullptr, {std::to_string(_id)});
}

void Quest::Accept() const {
    RuleServices::Current().Bus().BroadcastEvent(GlobalEvent::QUEST_ACCEPTED, nullptr, {std::to_string(_id)});
}

void Quest::MarkAsClaimed() {
    _rewardClaimed = true;
    for (QuestTask& task : _tasks)
        if (task.IsFetchTask()) task.ForceComplete();
}

void Quest::ForceCompletion() {
    for (QuestTask& task : _tasks) task.ForceComplete();
}

std::shared_ptr<Quest> Quest::GetCopy() const {
    auto copy = NewSharedInstanceOf<Quest>(*this);
    for (const QuestTask& task : _tasks) copy->_tasks.push_back(task.GetCopy());
    return copy;
}

// Carries rewards only, leaving the tasks and the claimed flag alone. Labels are appended, so an
// instance that already has some would end up with them twice.
void Quest::CopyPrototypeValuesToInstance(Quest& inInstance) const {
    _rewardBundle.CopyInto(inInstance._rewardBundle);
    if (_uniqueRewards)
        for (const std::string& label : *_uniqueRewards) inInstance.AddUniqueReward(label);
}

// Throws std::out_of_range from GetQuest when the saved id is not in the catalogue.
void Quest::ExpandFromPrototype() {
    Init();
    // A second expansion must not pay the reward twice.
    _rewardBundle = LootBundle();
    _uniqueRewards.reset();
    RefillFromRow(*this, GetQuest(_id));
}

}  // namespace brim
