/*
 * Routes global events and the end of a dungeon trip to two kinds of work on the current save
 * file: filling the tasks of its incomplete quests and unlocking achievements. Quest work goes
 * through ForEachIncompleteQuest. Achievement work asks AchievementRules for a list of ids and
 * passes it through UnlockAll to UnlockAchievement, which records, reports and announces each one.
 * The file is looked up afresh at each step, and with no file loaded nothing happens.
 */
#include "story/QuestAndAchievementManager.h"

#include <algorithm>
#include <limits>

#include "adventure/adventure/AchievementRules.h"
#include "adventure/adventure/Adventure.h"
#include "core/ids/GlobalEvent.h"
#include "model/loot/LootBundle.h"
#include "persistence/save/SaveFile.h"
#include "persistence/save/SaveManager.h"
#include "progression/quests/Quest.h"
#include "progression/quests/TripTally.h"
#include "story/Achievement.h"
#include "story/StoryScreens.h"
#include "ui/GameServices.h"

namespace brim {

namespace {

// Null until the services are installed, so callers test it before use.
GlobalEventQueue* Bus() { return GameServices::IsInstalled() ? GameServices::Get().globalEventQueue : nullptr; }

}  // namespace

void QuestAndAchievementManager::Start() {
    const auto categories = AchievementRules::TavernDecorationCategories();
    // The list is static and shared; assign replaces it, so a second Start does not double the
    // categories.
    tavernDecorationCategories.assign(categories.begin(), categories.end());
    if (GlobalEventQueue* bus = Bus()) {
        bus->AddListener(*this);
        listening = true;
    }
}

void QuestAndAchievementManager::OnDestroy() {
    // The bus is looked up again because it may be gone by now. Only a manager that did register
    // tries to remove itself, and a second call does nothing.
    if (listening)
        if (GlobalEventQueue* bus = Bus()) bus->RemoveListener(*this);
    listening = false;
}

// ---- Trips

void QuestAndAchievementManager::ConnectToAdventure(Adventure& inAdventure) {
    // One member holds the connection, so the manager follows a single trip at a time. The
    // callback captures this, which is why the handle belongs to the manager.
    adventureEnded = inAdventure.EAdventureEnded.Connect(
        [this](Adventure& inEnded, const AdventureStats& inStats, const LootBundle& inLoot) {
            OnAdventureEnded(inEnded, inStats, inLoot);
        });
}

void QuestAndAchievementManager::OnAdventureEnded(Adventure& inAdventure, const AdventureStats&,
                                                  const LootBundle& inLoot) {
    // The scripted first trip is a story being told, not a trip the quests count.
    if (inAdventure.isInteractiveCutscene || !GameServices::CurrentFile()) return;
    // Quests move first and achievements are checked last, so the achievement rules are given the
    // file with this trip already counted in its quests.
    FillStaticCompletionTasks();
    FillAdventureStatTasks(inAdventure);
    CheckAdventureAchievements(inAdventure, inLoot);
    // With the trip counted, letting go of its signal keeps the same trip from being counted
    // twice.
    adventureEnded.Disconnect();
}

// ---- Quests

void QuestAndAchievementManager::GiveQuest(std::int32_t inId) {
    SaveFile* file = GameServices::CurrentFile();
    // A quest already in the log is neither added again nor shown again.
    if (!file || file->HasQuest(inId)) return;
    file->GiveQuest(inId);
    // Giving takes only an id, so the quest is fetched back from the log: the menu then shares the
    // file's own object. With no menu hooked up, the quest is still given.
    for (const auto& quest : file->GetQuests())
        if (quest->id() == inId)
            if (const auto& open = StoryScreens::Get().openGiveQuest) open(quest);
}

void QuestAndAchievementManager::DisplayCompletedQuests() {
    if (const auto& open = StoryScreens::Get().openClaimQuests) open();
}

void QuestAndAchievementManager::DisplayCompletedQuest(std::shared_ptr<Quest> inQuest) {
    if (const auto& open = StoryScreens::Get().openClaimQuest) open(std::move(inQuest));
}

// Completion is tested as each quest is reached, so one finished by an earlier step of the same
// walk is skipped. A quest added during the walk waits for the next one, and the copied pointers
// keep a removed quest alive until the walk ends.
void QuestAndAchievementManager::ForEachIncompleteQuest(const std::function<void(Quest&)>& inQuestAction) {
    SaveFile* file = GameServices::CurrentFile();
    if (!file) return;
    // A copy: a completion heard by the story may add to the log while it is walked.
    const std::vector<std::shared_ptr<Quest>> log = file->GetQuests();
    for (const auto& quest : log)
        if (!quest->isComplete()) inQuestAction(*quest);
}

void QuestAndAchievementManager::FillStaticCompletionTasks() {
    SaveFile* file = GameServices::CurrentFile();
    if (!file) return;
    ForEachIncompleteQuest([file](Quest& inQuest) { inQuest.FillStaticCompletionTasks(*file); });
}

void QuestAndAchievementManager::FillLeveledAnItemTasks() {
    ForEachIncompleteQuest([](Quest& inQuest) { inQuest.FillLeveledAnItemTasks(); });
}

void QuestAndAchievementManager::FillAdventureStatTasks(const Adventure& inAdventure) {
    // The tally is made once, before the walk, so each quest is filled from the same figures.
    const TripTally tally = inAdventure.MakeTripTally();
    ForEachIncompleteQuest([&tally](Quest& inQuest) { inQuest.FillAdventureStatsTasks(tally); });
}

// Narrows the 64-bit amount to the 32 bits a quest takes, clamping instead of wrapping: -5 counts
// as 0, and 3,000,000,000 counts as 2,147,483,647.
void QuestAndAchievementManager::FillBattleCreditsTasks(std::int64_t inNumSpent) {
    const auto spent =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(inNumSpent, 0, std::numeric_limits<std::int32_t>::max()));
    ForEachIncompleteQuest([spent](Quest& inQuest) { inQuest.FillBattleCreditsTasks(spent); });
}

// ---- Events

void QuestAndAchievementManager::ReceiveGlobalEvent(GlobalEventName inEvent, GameObject*,
                                                    std::span<const std::string> inParams) {
    SaveFile* file = GameServices::CurrentFile();
    if (!file) return;
    using E = GlobalEvent;
    if (inEvent == E::ENTERED_TOWN) {
        CheckEnterTownAchievements();
        CheckQuestAchievements();
    } else if (inEvent == E::NPC_DIALOGUE_FINISHED || inEvent == E::STRUCTURE_BUILT || inEvent == E::QUEST_ACCEPTED) {
        // A quest accepted whose task is met already (the building stands, the words were heard) completes now.
        FillStaticCompletionTasks();
    } else if (inEvent == E::PURCHASE_MADE) {
        // Tasks are filled before the achievements are looked at, so the rules see quests this
        // purchase has moved.
        FillStaticCompletionTasks();
        CheckPurchaseAchievements();
    } else if (inEvent == E::ITEM_LEVELED_UP) {
        FillLeveledAnItemTasks();
        CheckBlacksmithAchievements();
    } else if (inEvent == E::ITEM_BOUGHT || inEvent == E::ITEM_SOLD || inEvent == E::ITEM_CRAFTED) {
        CheckBlacksmithAchievements();
    } else if (inEvent == E::LIQUIDATED) {
        UnlockAll(AchievementRules::OnLiquidation(*file));
    } else if (inEvent == E::QUEST_COMPLETE) {
        CheckQuestAchievements();
    } else if (inEvent == E::QUEST_FAILED) {
        UnlockAll(AchievementRules::OnQuestFailed(*file));
    } else if (inEvent == E::FINISHED_BATTLE_CREDITS_ADVENTURE) {
        // The amount arrives as text in the first parameter: "250" fills the tasks with 250. The
        // event must carry it; an empty list throws out_of_range, and text that is no number makes
        // stoll throw.
        FillBattleCreditsTasks(
            std::stoll(inParams.empty()
                           ? throw std::out_of_range("FINISHED_BATTLE_CREDITS_ADVENTURE came without the credits spent")
                           : inParams.front()));
    }
}

// ---- Achievements

void QuestAndAchievementManager::UnlockAchievement(std::int32_t inId) {
    // Nothing here tests whether the file already holds the id, so callers pass only ids it lacks;
    // a repeated id would be reported and announced again.
    SaveFile* file = GameServices::CurrentFile();
    if (!file) return;
    // Recorded before it is announced, so a listener that looks in the file finds it there.
    file->UnlockAchievement(inId);
    // An id outside the catalogue has no plugin name to report, yet the event below still goes out
    // for it.
    if (const Achievement* achievement = Achievement::GetAchievement(inId))
        if (const auto& report = StoryScreens::Get().reportAchievement) report(achievement->pluginId());
    if (GlobalEventQueue* bus = Bus())
        bus->BroadcastEvent(GlobalEvent::ACHIEVEMENT_UNLOCKED, &gameObject, {std::to_string(inId)});
}

void QuestAndAchievementManager::UnlockAll(const std::vector<std::int32_t>& inIds) {
    for (std::int32_t id : inIds) UnlockAchievement(id);
}

void QuestAndAchievementManager::CheckEnterTownAchievements() {
    if (SaveFile* file = GameServices::CurrentFile()) UnlockAll(AchievementRules::OnEnteringTown(*file));
}

void QuestAndAchievementManager::CheckQuestAchievements() {
    if (SaveFile* file = GameServices::CurrentFile()) UnlockAll(AchievementRules::OnQuests(*file));
}

// Depends on the categories Start copied in; before that the rules get an empty list.
void QuestAndAchievementManager::CheckPurchaseAchievements() {
    if (SaveFile* file = GameServices::CurrentFile())
        UnlockAll(AchievementRules::OnPurchases(*file, tavernDecorationCategories));
}

void QuestAndAchievementManager::CheckBlacksmithAchievements() {
    if (SaveFile* file = GameServices::CurrentFile()) UnlockAll(AchievementRules::OnBlacksmith(*file));
}

void QuestAndAchievementManager::CheckAdventureAchievements(const Adventure& inAdventure, const LootBundle& inLoot) {
    if (SaveFile* file = GameServices::CurrentFile())
        UnlockAll(AchievementRules::AfterTrip(*file, inAdventure, inLoot));
}

}  // namespace brim
