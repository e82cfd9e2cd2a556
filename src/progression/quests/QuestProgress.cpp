// How quests follow a save file and a finished trip, and how their tasks read in the quest panel.

#include <algorithm>
#include <limits>

#include "core/ids/DungeonId.h"
#include "core/ids/GameStat.h"
#include "core/ids/PurchaseCategory.h"
#include "core/locale/Locale.h"
#include "core/services/RuleServices.h"
#include "core/util/AmountMath.h"
#include "model/items/Item.h"
#include "model/loot/Loot.h"
#include "persistence/save/SaveFile.h"
#include "progression/dialogue/NPCDialogue.h"
#include "progression/purchases/Purchasable.h"
#include "progression/quests/Quest.h"
#include "progression/quests/TripTally.h"

namespace brim {

namespace {

using enum QuestTaskType;

// Large counts are capped before they are counted.
std::int32_t Capped(const BigInteger& inValue) { return AsInt(inValue); }
// Clamps instead of casting straight down, which would wrap: 3,000,000,000 becomes 2,147,483,647
// here, where a plain cast would give -1,294,967,296 and take progress away.
std::int32_t Capped(std::int64_t inValue) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(inValue, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Points at the file's own amount rather than a copy, so the result must not outlive the file.
// Null means the name is neither "GOLD" nor "ESSENCE", and callers have to test for it.
const BigInteger* HeldCurrency(const SaveFile& inFile, std::string_view inCurrency) {
    if (inCurrency == "GOLD") return &inFile.GetGold();
    if (inCurrency == "ESSENCE") return &inFile.GetEssence();
    return nullptr;
}

// "500 Gold": the target in the form the currency's word takes after it.
std::string CurrencyAmount(std::string_view inCurrency, std::int32_t inTarget, const std::string& inWritten) {
    std::string upper(inCurrency);
    // The detour through unsigned char matters: std::toupper is undefined for negative values,
    // which a plain char can hold for bytes outside ASCII.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return Loot::AmountText(upper, BigInteger(std::int64_t{inTarget}), inWritten);
}

std::string CharacterName(std::string_view inId) {
    return RuleServices::Current().Texts().Get("CHARACTER_" + std::string(inId) + "_NAME");
}

}  // namespace

// Reads the file alone and leaves the stored progress untouched, so the answer can turn back to
// false once the gold, essence or items are spent. Types other than the two fetch types answer
// false, and both claiming and HasFulfilledAllFetchQuestTasks rely on that.
bool QuestTask::IsCurrentlyFulfilledFetchTask(const SaveFile& inFile) const {
    if (_taskType == FETCH_CURRENCY) {
        const BigInteger* held = HeldCurrency(inFile, _taskValue);
        // An unknown currency gives null and counts as not fulfilled. The comparison is made in
        // BigInteger, so the held amount needs no capping; with a target of 500, holding 500 is
        // enough and 499 is not.
        return held && *held >= BigInteger(std::int64_t{_taskTarget});
    }
    if (_taskType == FETCH_ITEM) return inFile.GetNumItemAvailable(_taskValue) >= _taskTarget;
    return false;
}

// Each case picks the text and may change two defaults: done starts as the stored progress, and
// counted says whether a counter makes sense for the type. Types that measure the file's present
// state replace done with a live figure, so their line is right even when the stored progress lags
// behind.
std::string QuestTask::Print(const SaveFile& inFile, bool inCanShowCompletion) const {
    const Locale& texts = RuleServices::Current().Texts();
    const std::string target = std::to_string(_taskTarget);
    std::int32_t done = _taskTargetCompleted;
    std::string text;
    bool counted = true;
    switch (_taskType) {
        case FINISH_DIALOGUE:
            // The value holds the dialogue's number as text. std::stoi throws on a value that does
            // not start with a number, so such a task cannot be printed.
            text = texts.Get("QUEST_TASK_DIALOGUE",
                             {CharacterName(NPCDialogue::GetDialogue(std::stoi(_taskValue)).targetNPC())});
            counted = false;
            break;
        case FINISH_TRIPS_WITH_CHARACTER:
            text = texts.GetPlural("QUEST_TASK_TRIPS", _taskTarget, {target, CharacterName(_taskValue)});
            counted = false;
            break;
        case FINISH_TRIPS_WITH_EQUIPPED_CHARACTER:
            text = texts.GetPlural("QUEST_TASK_TRIPS_EQUIPPED", _taskTarget, {target, CharacterName(_taskValue)});
            counted = false;
            break;
        case PURCHASE_UPGRADE:
            text = texts.Get("QUEST_TASK_PURCHASE_UPGRADE", {target, Purchasable::GetPurchasable(_taskValue).name()});
            counted = false;
            break;
        case BUILD_STRUCTURE:
            text = texts.Get("QUEST_TASK_BUILD_STRUCTURE", {Purchasable::GetPurchasable(_taskValue).name()});
            counted = false;
            break;
        case COMPLETE_DUNGEON_LEVEL:
            text = texts.Get("QUEST_TASK_COMPLETE_LEVEL", {target});
            counted = false;
            break;
        case KILL_NUM_ENEMY:
            // Two lookups are nested here: the inner one gives the enemy's name in the form that
            // fits the target count, and the outer one places that phrase in the sentence.
            text = texts.Get("QUEST_TASK_KILL_NUM_ENEMIES",
                             {target, texts.GetPlural("CHARACTER_" + _taskValue + "_COUNT", _taskTarget, {target})});
            break;
        case PURCHASE_NUM_NECTARS:
            text = texts.GetPlural("QUEST_TASK_PURCHASE_NUM_NECTARS", _taskTarget, {target});
            break;
        case COLLECT_CURRENCY:
            text = texts.Get("QUEST_TASK_COLLECT_CURRENCY", {target, CurrencyAmount(_taskValue, _taskTarget, target)});
            break;
        case JOKE_1:
            text = texts.Get("QUEST_TASK_JOKE_1");
            counted = false;
            break;
        case JOKE_2:
            text = texts.Get("QUEST_TASK_JOKE_2");
            counted = false;
            break;
        case LEVEL_ITEM_NUM_TIMES:
            text = texts.GetPlural("QUEST_TASK_LEVEL_ITEM_NUM_TIMES", _taskTarget, {target});
            break;
        case USE_ARENA_NUM_TIMES:
            text = texts.GetPlural("QUEST_TASK_USE_ARENA_NUM_TIMES", _taskTarget, {target});
            break;
        case FETCH_ITEM:
            text = texts.Get("QUEST_TASK_FETCH_ITEM", {target, Item::GetItem(_taskValue).name()});
            // The live count is not limited to the target, so holding 7 of 5 wanted items prints
            // "7/5".
            done = inFile.GetNumItemAvailable(_taskValue);
            break;
        case DEFEAT_DARKER_LORD:
            text = texts.Get("QUEST_TASK_DEFEAT_DARKER_LORD");
            counted = false;
            break;
        case COMPLETE_DUNGEON_LEVELS:
            text = texts.GetPlural("QUEST_TASK_COMPLETE_LEVELS", _taskTarget, {target});
            break;
        case FETCH_CURRENCY:
            text = texts.Get("QUEST_TASK_FETCH_CURRENCY", {target, CurrencyAmount(_taskValue, _taskTarget, target)});
            // Currency is held as a BigInteger while the counter is 32-bit, hence the cap. For an
            // unknown currency done keeps the stored progress.
            if (const BigInteger* held = HeldCurrency(inFile, _taskValue)) done = Capped(*held);
            break;
        case FILL_COMPENDIUM_PERCENT:
            text = texts.Get("QUEST_TASK_FILL_COMPENDIUM_PERCENT", {target});
            done = inFile.GetItemCompendiumCompletionPercent();
            break;
        case USE_SKILL_NUM_TIMES:
            text = texts.GetPlural("QUEST_TASK_USE_SKILL_NUM_TIMES", _taskTarget,
                                   {texts.Get("SKILL_NAME_" + _taskValue), target});
            break;
        case SPEND_BATTLE_CREDITS:
            text = texts.GetPlural("QUEST_TASK_SPEND_BATTLE_CREDITS", _taskTarget, {target});
            break;
        case TALK_TO_LIGHT_LORD:
            text = texts.Get("QUEST_TASK_TALK_TO_LIGHT_LORD");
            counted = false;
            break;
        case KILL_TOTAL_ENEMIES:
            text = texts.GetPlural("QUEST_TASK_KILL_TOTAL_ENEMIES", _taskTarget, {target});
            break;
        case CATCH_FISH:
            text = texts.GetPlural("QUEST_TASK_CATCH_FISH", _taskTarget, {target});
            break;
        // Each named type has its own case above, so this is reached just by a number outside the
        // enum, and it yields an empty line.
        default:
            return {};
    }
    // With 3 of 10 done this appends ":  3/10". Uncounted types skip it whatever the caller asks
    // for.
    if (counted && inCanShowCompletion) text += ":  " + std::to_string(done) + "/" + target;
    return text;
}

// True for a quest without tasks, as std::ranges::all_of is for an empty range. A single task of
// another type makes it false, since such a task never counts as a fulfilled fetch.
bool Quest::HasFulfilledAllFetchQuestTasks(const SaveFile& inFile) const {
    return std::ranges::all_of(_tasks,
                               [&](const QuestTask& task) { return task.IsCurrentlyFulfilledFetchTask(inFile); });
}

// Brings tasks up to date with what the save file already records. Progress is set to an absolute
// figure rather than added to, so running this again on an unchanged file gives the same result.
// Tasks that are already complete are not visited, so a figure that later drops cannot undo them.
void Quest::FillStaticCompletionTasks(const SaveFile& inFile) {
    auto incomplete = GetIncompleteTasks();
    if (incomplete.empty()) return;
    for (QuestTask* task : incomplete) {
        switch (task->taskType()) {
            case FINISH_DIALOGUE:
                if (inFile.HasCompletedNPCDialogue(std::stoi(task->taskValue()))) task->SetCompletionGoal(1);
                break;
            case PURCHASE_UPGRADE:
            case BUILD_STRUCTURE:
                if (inFile.HasPurchase(task->taskValue())) task->SetCompletionGoal(1);
                break;
            case COMPLETE_DUNGEON_LEVEL:
                // The value names the dungeon, and a name that DungeonId lacks throws. The highest
                // completed level is itself the progress: with a target of 50 and level 30
                // completed, the task stands at 30.
                task->SetCompletionGoal(Capped(
                    inFile.GetHighestLevelCompleted(EnumFromNameOrThrow<DungeonId>(task->taskValue(), "dungeon"))));
                break;
            case PURCHASE_NUM_NECTARS:
                // The number of nectar purchases on file replaces the progress, so purchases made
                // before the quest was taken count too.
                task->SetCompletionGoal(
                    static_cast<std::int32_t>(inFile.GetPurchasesOfType(PurchaseCategory::NECTAR).size()));
                break;
            case DEFEAT_DARKER_LORD:
                // Both conditions must hold at the moment of the call: the file is in dimension 4
                // exactly, and the dark lord is no longer in the castle.
                if (inFile.GetCurDimension() == 4 && !inFile.DarkLordIsInDungeon(DungeonId::CASTLE))
                    task->SetCompletionGoal(1);
                break;
            case FILL_COMPENDIUM_PERCENT:
                task->SetCompletionGoal(inFile.GetItemCompendiumCompletionPercent());
                break;
            case TALK_TO_LIGHT_LORD:
                // Dialogue 118 alone is not enough; the file must also be in dimension 8 when this
                // runs.
                if (inFile.GetCurDimension() == 8 && inFile.HasCompletedNPCDialogue(118)) task->SetCompletionGoal(1);
                break;
            case CATCH_FISH:
                // The limit is applied while the value is still unsigned. Converting first could
                // turn a huge count negative, and Capped would then clamp it to the lowest 32-bit
                // number instead of the highest.
                task->SetCompletionGoal(Capped(static_cast<std::int64_t>(std::min<std::uint64_t>(
                    inFile.GetGameStat(GameStat::FISH_CAUGHT), std::numeric_limits<std::int32_t>::max()))));
                break;
            default:
                break;
        }
    }
    // Runs once after the loop, so the quest is judged with all of its tasks updated.
    CheckForCompletion();
}

// Adds one finished trip to the progress. Unlike FillStaticCompletionTasks this accumulates, so a
// tally must be passed once per trip: handing over the same one twice counts its kills, loot and
// uses twice.
void Quest::FillAdventureStatsTasks(const TripTally& inTrip) {
    for (QuestTask* task : GetIncompleteTasks()) {
        const std::string& value = task->taskValue();
        switch (task->taskType()) {
            case FINISH_TRIPS_WITH_CHARACTER:
                // Counts party members rather than trips: two members of the wanted class advance
                // the task by 2 in a single trip.
                for (const TripTally::Member& member : inTrip.party)
                    if (member.classId == value) task->AddToCompletionGoal(1);
                break;
            case FINISH_TRIPS_WITH_EQUIPPED_CHARACTER:
                for (const TripTally::Member& member : inTrip.party)
                    if (member.classId == value && member.weaponAndShieldEquipped) task->AddToCompletionGoal(1);
                break;
            case KILL_NUM_ENEMY: {
                // The map is const and may lack this enemy, so it is searched with find; no entry
                // means no kills and no progress.
                auto kills = inTrip.killsByEnemy.find(value);
                if (kills != inTrip.killsByEnemy.end()) task->AddToCompletionGoal(Capped(kills->second));
                break;
            }
            case COLLECT_CURRENCY:
                // Counts what the trip's loot holds, not what the file owns, so spending
                // afterwards does not lower the progress. A currency other than these two adds
                // nothing.
                if (value == "GOLD")
                    task->AddToCompletionGoal(Capped(inTrip.loot.GetGold()));
                else if (value == "ESSENCE")
                    task->AddToCompletionGoal(Capped(inTrip.loot.GetEssence()));
                break;
            case USE_ARENA_NUM_TIMES:
                // One arena trip counts as one use, however many battles it had.
                if (inTrip.wasArena) task->AddToCompletionGoal(1);
                break;
            case COMPLETE_DUNGEON_LEVELS:
                // Each battle completed on the trip counts as one level, whichever dungeon it was
                // in.
                task->AddToCompletionGoal(Capped(inTrip.battlesCompleted));
                break;
            case USE_SKILL_NUM_TIMES: {
                auto uses = inTrip.skillUseCounts.find(value);
                if (uses != inTrip.skillUseCounts.end()) task->AddToCompletionGoal(Capped(uses->second));
                break;
            }
            case KILL_TOTAL_ENEMIES:
                task->AddToCompletionGoal(Capped(inTrip.enemiesKilled));
                break;
            default:
                break;
        }
    }
    // Reached even when no task was incomplete, whereas FillStaticCompletionTasks returns early in
    // that case.
    CheckForCompletion();
}

}  // namespace brim
