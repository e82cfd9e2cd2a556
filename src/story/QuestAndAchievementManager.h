#pragma once
// QuestAndAchievementManager: the one object that moves the quests of the current save file along and
// unlocks achievements. It hears the town's and the menus' announcements for the whole run, and every
// dungeon trip the dungeon module connects it to; at a trip's end it hands the trip's tally to the
// quests and looks over the trip for achievements, then lets the trip go. It also gives quests and opens
// the menus that show a quest being given or claimed. It keeps nothing of its own: progress lives in
// the file's quests, achievements in the file's list.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Signal.h"
#include "core/events/GlobalEventQueue.h"
#include "engine/scene/Component.h"

namespace brim {

class Adventure;
class AdventureStats;
class LootBundle;
class Quest;
class SaveFile;

class QuestAndAchievementManager : public Component, public IGlobalEventListener {
public:
    // The shop categories whose purchases decorate the tavern.
    static inline std::vector<std::string> tavernDecorationCategories;

    // Hears the trip's end; the dungeon module calls it for every trip it starts.
    void ConnectToAdventure(Adventure& inAdventure);
    // Gives the quest to the current file unless its log holds it, and opens the menu that hands it over.
    void GiveQuest(std::int32_t inId);
    // Opens the claim menu on every complete, unclaimed quest / on that one quest.
    void DisplayCompletedQuests();
    void DisplayCompletedQuest(std::shared_ptr<Quest> inQuest);

    void ReceiveGlobalEvent(GlobalEventName inEvent, GameObject* inSource,
                            std::span<const std::string> inParams) override;

    // The achievement rules (AchievementRules), each unlocking in its fixed order only what the file lacks.
    void CheckEnterTownAchievements();
    void CheckQuestAchievements();
    void CheckPurchaseAchievements();
    void CheckBlacksmithAchievements();
    void CheckAdventureAchievements(const Adventure& inAdventure, const LootBundle& inLoot);
    // The quest routines on every incomplete quest of the file.
    void FillStaticCompletionTasks();
    void FillLeveledAnItemTasks();
    void FillAdventureStatTasks(const Adventure& inAdventure);
    void FillBattleCreditsTasks(std::int64_t inNumSpent);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnAdventureEnded(Adventure& inAdventure, const AdventureStats& inStats, const LootBundle& inLoot);
    void ForEachIncompleteQuest(const std::function<void(Quest&)>& inQuestAction);
    void UnlockAchievement(std::int32_t inId);
    void UnlockAll(const std::vector<std::int32_t>& inIds);

    ScopedConnection adventureEnded;
    bool listening = false;
};

}  // namespace brim
