#include "story/QuestAndAchievementManager.h"

#include <algorithm>
#include <limits>

#include "adventure/adventure/Adventure.h"
#include "adventure/dungeon/DungeonData.h"
#include "core/ids/DungeonId.h"
#include "core/ids/GameStat.h"
#include "core/ids/GlobalEvent.h"
#include "model/characters/ClassData.h"
#include "model/characters/EnemyCharacterData.h"
#include "model/loot/LootBundle.h"
#include "persistence/save/SaveFile.h"
#include "progression/purchases/Purchasable.h"
#include "progression/quests/Quest.h"
#include "progression/quests/TripTally.h"
#include "story/Achievement.h"
#include "story/StoryScreens.h"
#include "ui/GameServices.h"

namespace brim {

namespace {

GlobalEventQueue* Bus() { return GameServices::IsInstalled() ? GameServices::Get().globalEventQueue : nullptr; }

}  // namespace

void QuestAndAchievementManager::Start() {
    tavernDecorationCategories = {"TAVERN_FLOOR", "TAVERN_COUNTER", "TAVERN_STOOLS", "TAVERN_TABLES"};
    if (GlobalEventQueue* bus = Bus()) {
        bus->AddListener(*this);
        listening = true;
    }
}

void QuestAndAchievementManager::OnDestroy() {
    if (listening)
        if (GlobalEventQueue* bus = Bus()) bus->RemoveListener(*this);
    listening = false;
}

// ---- Trips

void QuestAndAchievementManager::ConnectToAdventure(Adventure& inAdventure) {
    adventureEnded = inAdventure.EAdventureEnded.Connect(
        [this](Adventure& inEnded, const AdventureStats& inStats, const LootBundle& inLoot) {
            OnAdventureEnded(inEnded, inStats, inLoot);
        });
}

void QuestAndAchievementManager::OnAdventureEnded(Adventure& inAdventure, const AdventureStats&,
                                                  const LootBundle& inLoot) {
    // The scripted first trip is a story being told, not a trip the quests count.
    if (inAdventure.isInteractiveCutscene || !GameServices::CurrentFile()) return;
    FillStaticCompletionTasks();
    FillAdventureStatTasks(inAdventure);
    CheckAdventureAchievements(inAdventure, inLoot);
    adventureEnded.Disconnect();
}

// ---- Quests

void QuestAndAchievementManager::GiveQuest(std::int32_t inId) {
    SaveFile* file = GameServices::CurrentFile();
    if (!file || file->HasQuest(inId)) return;
    file->GiveQuest(inId);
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
    const TripTally tally = inAdventure.MakeTripTally();
    ForEachIncompleteQuest([&tally](Quest& inQuest) { inQuest.FillAdventureStatsTasks(tally); });
}

void QuestAndAchievementManager::FillBattleCreditsTasks(std::int64_t inNumSpent) {
    const auto spent =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(inNumSpent, 0, std::numeric_limits<std::int32_t>::max()));
    ForEachIncompleteQuest([spent](Quest& inQuest) { inQuest.FillBattleCreditsTasks(spent); });
}

// ---- Events

void QuestAndAchievementManager::ReceiveGlobalEvent(std::string_view inEvent, GameObject*,
                                                    std::span<const std::string> inParams) {
    SaveFile* file = GameServices::CurrentFile();
    if (!file) return;
    namespace E = GlobalEvent;
    if (inEvent == E::ENTERED_TOWN) {
        CheckEnterTownAchievements();
        CheckQuestAchievements();
    } else if (inEvent == E::NPC_DIALOGUE_FINISHED || inEvent == E::STRUCTURE_BUILT || inEvent == E::QUEST_ACCEPTED) {
        // A quest accepted whose task is met already (the building stands, the words were heard) completes now.
        FillStaticCompletionTasks();
    } else if (inEvent == E::PURCHASE_MADE) {
        FillStaticCompletionTasks();
        CheckPurchaseAchievements();
    } else if (inEvent == E::ITEM_LEVELED_UP) {
        FillLeveledAnItemTasks();
        CheckBlacksmithAchievements();
    } else if (inEvent == E::ITEM_BOUGHT || inEvent == E::ITEM_SOLD || inEvent == E::ITEM_CRAFTED) {
        CheckBlacksmithAchievements();
    } else if (inEvent == E::LIQUIDATED) {
        UnlockIf(27, file->GetGameStat(GameStat::HIGHEST_LIQUIDATE) >= 250'000);
    } else if (inEvent == E::QUEST_COMPLETE) {
        CheckQuestAchievements();
    } else if (inEvent == E::QUEST_FAILED) {
        UnlockIf(22, true);
    } else if (inEvent == E::FINISHED_BATTLE_CREDITS_ADVENTURE) {
        FillBattleCreditsTasks(
            std::stoll(inParams.empty()
                           ? throw std::out_of_range("FINISHED_BATTLE_CREDITS_ADVENTURE came without the credits spent")
                           : inParams.front()));
    }
}

// ---- Achievements

void QuestAndAchievementManager::UnlockAchievement(std::int32_t inId) {
    SaveFile* file = GameServices::CurrentFile();
    if (!file) return;
    file->UnlockAchievement(inId);
    if (const Achievement* achievement = Achievement::GetAchievement(inId))
        if (const auto& report = StoryScreens::Get().reportAchievement) report(achievement->pluginId());
    if (GlobalEventQueue* bus = Bus())
        bus->BroadcastEvent(GlobalEvent::ACHIEVEMENT_UNLOCKED, &gameObject, {std::to_string(inId)});
}

void QuestAndAchievementManager::UnlockIf(std::int32_t inId, bool inRuleHolds) {
    SaveFile* file = GameServices::CurrentFile();
    if (file && inRuleHolds && !file->HasUnlockedAchievement(inId)) UnlockAchievement(inId);
}

void QuestAndAchievementManager::CheckEnterTownAchievements() {
    SaveFile* file = GameServices::CurrentFile();
    if (!file) return;
    const std::int32_t dimension = file->GetCurDimension();
    UnlockIf(1, true);
    UnlockIf(8, dimension > 1);
    UnlockIf(9, dimension > 4);
    UnlockIf(10, dimension > 6);
    UnlockIf(11, dimension > 8);
    UnlockIf(12, dimension > 10);
    // Beyond the tide the tavern owner's warning has been ignored, whether or not the quest was there to fail.
    UnlockIf(22, dimension > 3);
    UnlockIf(31, file->GetHighestLevelCompleted(DungeonId::CASTLE) >= BigInteger(std::int64_t{10'000}));
}

void QuestAndAchievementManager::CheckQuestAchievements() {
    SaveFile* file = GameServices::CurrentFile();
    if (!file) return;
    int complete = 0, fetches = 0;
    for (const auto& quest : file->GetQuests()) {
        if (!quest->isComplete()) continue;
        ++complete;
        if (quest->IsFetchQuest()) ++fetches;
    }
    UnlockIf(20, complete >= 10);
    UnlockIf(21, complete >= 30);
    UnlockIf(19, fetches > 0);
}

void QuestAndAchievementManager::CheckPurchaseAchievements() {
    SaveFile* file = GameServices::CurrentFile();
    if (!file || file->HasUnlockedAchievement(24)) return;
    int decorations = 0;
    for (const std::string& category : tavernDecorationCategories)
        for (const auto& purchasable : Purchasable::GetPurchasablesFromCategory(category))
            if (file->HasPurchase(purchasable->id())) ++decorations;
    UnlockIf(24, decorations > 4);
}

void QuestAndAchievementManager::CheckBlacksmithAchievements() {
    SaveFile* file = GameServices::CurrentFile();
    if (!file) return;
    const std::uint64_t crafted = file->GetGameStat(GameStat::ITEMS_CRAFTED);
    UnlockIf(25, crafted > 0);
    UnlockIf(26, crafted >= 25);
}

void QuestAndAchievementManager::CheckAdventureAchievements(const Adventure& inAdventure, const LootBundle& inLoot) {
    SaveFile* file = GameServices::CurrentFile();
    if (!file) return;
    auto stat = [file](GameStat inStat) { return file->GetGameStat(inStat); };
    std::int32_t bestMastery = 0;
    for (const auto& each : file->GetAllClassData()) bestMastery = std::max(bestMastery, each->masteryLevel());
    const auto burps = inAdventure.skillUses().find("BURP");

    UnlockIf(2, stat(GameStat::TIMES_AMBUSHED) > 0);
    UnlockIf(3, stat(GameStat::HEALING_FAIRIES) > 0);
    UnlockIf(17, stat(GameStat::STATUSES_RESISTED) >= 100);
    UnlockIf(30, stat(GameStat::FLOORS_MOPPED) > 0);
    UnlockIf(5, stat(GameStat::TOTAL_ENEMIES_SLAIN) >= 500);
    UnlockIf(6, stat(GameStat::TOTAL_ENEMIES_SLAIN) >= 1000);
    UnlockIf(7, stat(GameStat::TOTAL_ENEMIES_SLAIN) >= 5000);
    UnlockIf(13, inLoot.ContainsARareItem());
    UnlockIf(14, file->GetBestiaryCompletionPercent(
                     static_cast<std::int32_t>(EnemyCharacterData::GetTotalNumEnemiesInGame())) >= 50);
    UnlockIf(4,
             inAdventure.dungeon().IsAnArena() && stat(GameStat::ARENA_VICTORIES) + stat(GameStat::ARENA_LOSSES) >= 25);
    UnlockIf(28, bestMastery >= 25);
    UnlockIf(29, bestMastery >= 50);
    UnlockIf(23, inAdventure.achievedUseNectarScript);
    UnlockIf(16, inAdventure.trip.achievedTransmuteToGold);
    UnlockIf(15, inAdventure.trip.achievedInflictStatuses);
    UnlockIf(18, burps != inAdventure.skillUses().end() && burps->second >= 50);
    UnlockIf(32, inAdventure.trip.achievedMinerSpecial);
}

}  // namespace brim
