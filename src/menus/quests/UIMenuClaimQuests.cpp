/*
 * Queues quests and feeds them one by one to a single quest panel. A Show call fills the queue and
 * puts up the first quest; after that the QUEST_CLAIMED event drives the menu, bringing either the
 * next quest or the withdrawal. The menu listens on the global queue from Awake until Cleanup.
 */
#include "menus/quests/UIMenuClaimQuests.h"

#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "menus/quests/UIPanelQuest.h"
#include "persistence/save/SaveFile.h"
#include "persistence/save/SaveManager.h"
#include "progression/quests/Quest.h"
#include "ui/GameServices.h"

namespace brim {

void UIMenuClaimQuests::Awake() {
    UIManager::Awake();
    AddBacking(0.6f);
    questPanel = &UIPanelQuest::Create(gameObject, 0, 0);
    if (GlobalEventQueue* bus = GameServices::Get().globalEventQueue) {
        bus->AddListener(*this);
        listening = true;
    }
}

void UIMenuClaimQuests::ShowAllCompletedQuests() {
    questsToShow.clear();
    if (SaveManager* saves = GameServices::Get().saveManager; saves && saves->CurrentSaveFileIsSet())
        for (const auto& quest : saves->GetCurrentFile()->GetQuests())
            if (quest->isComplete() && !quest->rewardClaimed()) questsToShow.push_back(quest);
    if (questsToShow.empty()) throw std::logic_error("Claim quest menu has no quests to show");
    ShowNextQuest();
}

void UIMenuClaimQuests::ShowSingleQuest(std::shared_ptr<Quest> inQuest) {
    questsToShow.push_back(std::move(inQuest));
    ShowNextQuest();
}

void UIMenuClaimQuests::ShowNextQuest() {
    // The queue must not be empty here, and both Show methods and the event handler see to that.
    // The quest on show has already left the queue.
    std::shared_ptr<Quest> next = std::move(questsToShow.front());
    questsToShow.pop_front();
    questPanel->SetQuest(std::move(next));
}

void UIMenuClaimQuests::ClaimOrAcceptCurQuest() { questPanel->ClaimOrAcceptCurQuest(); }

void UIMenuClaimQuests::ReceiveGlobalEvent(GlobalEventName inEvent, GameObject*, std::span<const std::string>) {
    if (inEvent != GlobalEvent::QUEST_CLAIMED) return;
    // An empty queue means the quest just claimed was the last, since the one on the panel is no
    // longer counted.
    if (!questsToShow.empty())
        ShowNextQuest();
    else if (!WithdrawRequested())
        Withdraw();
}

void UIMenuClaimQuests::Cleanup() {
    UIManager::Cleanup();
    if (questPanel) questPanel->Cleanup();
    questsToShow.clear();
    if (listening)
        if (GlobalEventQueue* bus = GameServices::Get().globalEventQueue) bus->RemoveListener(*this);
    listening = false;
}

}  // namespace brim
