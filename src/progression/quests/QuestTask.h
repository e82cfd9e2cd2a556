#pragma once
// QuestTask: one line of a quest, a count toward a target. What is counted depends on the task's type;
// its value names the subject (a dialogue, a class, a purchase, an enemy, a currency, an item or a
// skill). Progress never rests above the target once it is reached, and a fetch task is not counted at
// all: it is fulfilled while the file holds what it asks for, and claiming the quest completes it.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/EnumNames.h"

namespace brim {

class SaveFile;

BRIM_ENUM(QuestTaskType, int, FINISH_DIALOGUE = 0, FINISH_TRIPS_WITH_CHARACTER = 1,
          FINISH_TRIPS_WITH_EQUIPPED_CHARACTER = 2, PURCHASE_UPGRADE = 3, BUILD_STRUCTURE = 4,
          COMPLETE_DUNGEON_LEVEL = 5, KILL_NUM_ENEMY = 6, PURCHASE_NUM_NECTARS = 7, COLLECT_CURRENCY = 8, JOKE_1 = 9,
          JOKE_2 = 10, LEVEL_ITEM_NUM_TIMES = 11, USE_ARENA_NUM_TIMES = 12, FETCH_ITEM = 13, DEFEAT_DARKER_LORD = 14,
          COMPLETE_DUNGEON_LEVELS = 15, FETCH_CURRENCY = 16, FILL_COMPENDIUM_PERCENT = 17, USE_SKILL_NUM_TIMES = 18,
          SPEND_BATTLE_CREDITS = 19, TALK_TO_LIGHT_LORD = 20, KILL_TOTAL_ENEMIES = 21, CATCH_FISH = 22)

class QuestTask {
public:
    static constexpr std::string_view kStoredName = "Brimhold.QuestTask";

    QuestTask() = default;
    QuestTask(QuestTaskType inType, std::string inValue, std::int32_t inTarget)
        : _taskType(inType), _taskValue(std::move(inValue)), _taskTarget(inTarget) {}

    QuestTaskType taskType() const { return _taskType; }
    const std::string& taskValue() const { return _taskValue; }
    std::int32_t taskTarget() const { return _taskTarget; }
    std::int32_t taskTargetCompleted() const { return _taskTargetCompleted; }
    bool isComplete() const { return _taskTargetCompleted >= _taskTarget; }
    bool IsFetchTask() const {
        return _taskType == QuestTaskType::FETCH_ITEM || _taskType == QuestTaskType::FETCH_CURRENCY;
    }

    // Sets the progress, stopping at the target; reaching the target from below broadcasts
    // "QUEST_TASK_COMPLETE". A lower number lowers the progress.
    void SetCompletionGoal(std::int32_t inNum);
    // Adds to the progress, the sum saturating at the largest 32-bit number.
    void AddToCompletionGoal(std::int32_t inNum);
    // Every task at its target, with no event: claiming a fetch quest and fast-forwarding the story.
    void ForceComplete() { _taskTargetCompleted = _taskTarget; }

    // A fetch task whose items or currency the file holds now.
    bool IsCurrentlyFulfilledFetchTask(const SaveFile& inFile) const;
    // The task's line in the quest panel, with its counter when asked and the type has one.
    std::string Print(const SaveFile& inFile, bool inCanShowCompletion) const;

    // A new task with the same type, value and target, and no progress.
    QuestTask GetCopy() const { return {_taskType, _taskValue, _taskTarget}; }

    friend bool operator==(const QuestTask&, const QuestTask&) = default;

    template <typename A>
    void Persist(A& a) {
        a.Field("_taskType", _taskType);
        a.Field("_taskValue", _taskValue);
        a.Field("_taskTarget", _taskTarget);
        a.Field("_taskTargetCompleted", _taskTargetCompleted);
    }

private:
    QuestTaskType _taskType = QuestTaskType::FINISH_DIALOGUE;
    std::string _taskValue;
    std::int32_t _taskTarget = 0;
    std::int32_t _taskTargetCompleted = 0;
};

}  // namespace brim
