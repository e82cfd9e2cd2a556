/*
 * Shows one quest on a panel and withdraws once that quest is accepted or claimed. SetQuest has to
 * follow Awake, which creates the panel. The press goes to the panel, and the menu learns the
 * outcome only through the global event queue.
 */
#include "menus/quests/UIMenuGiveQuest.h"

#include "engine/scene/GameObject.h"
#include "menus/quests/UIPanelQuest.h"
#include "progression/quests/Quest.h"
#include "ui/GameServices.h"
#include "ui/system/UISound.h"

namespace brim {

void UIMenuGiveQuest::Awake() {
    UIManager::Awake();
    AddBacking(0.6f);
    questPanel = &UIPanelQuest::Create(gameObject, 0, 20);
    // The card drops into place with a little bounce.
    SequenceRef arrive = Tween().Sequence();
    // The card is created at y 20 and moves to 0 in 0.3 s; OUT_BACK overshoots slightly before
    // settling.
    arrive.Append(Tween().LocalMoveY(questPanel->gameObject, 0.f, 0.3f).Ease(Ease::OUT_BACK));
    SetPresentationSequence(arrive);
    if (GlobalEventQueue* bus = GameServices::Get().globalEventQueue) {
        bus->AddListener(*this);
        listening = true;
    }
    PlayUISfx("page_turn");
}

void UIMenuGiveQuest::SetQuest(std::shared_ptr<Quest> inQuest) {
    targetQuest = std::move(inQuest);
    questPanel->SetQuest(targetQuest);
    // Given already complete, the card shows its claim seal instead.
    if (!targetQuest->isComplete()) questPanel->AddAcceptButton();
}

void UIMenuGiveQuest::ClaimOrAcceptCurQuest() { questPanel->ClaimOrAcceptCurQuest(); }

void UIMenuGiveQuest::ReceiveGlobalEvent(GlobalEventName inEvent, GameObject*, std::span<const std::string> inParams) {
    if (inEvent != GlobalEvent::QUEST_CLAIMED && inEvent != GlobalEvent::QUEST_ACCEPTED) return;
    // The event's first parameter is the quest id as text. Events for other quests, or without
    // parameters, leave the menu open.
    if (!targetQuest || inParams.empty() || inParams.front() != std::to_string(targetQuest->id())) return;
    if (!WithdrawRequested()) Withdraw();
}

void UIMenuGiveQuest::Cleanup() {
    UIManager::Cleanup();
    if (questPanel) questPanel->Cleanup();
    if (listening)
        if (GlobalEventQueue* bus = GameServices::Get().globalEventQueue) bus->RemoveListener(*this);
    listening = false;
}

}  // namespace brim
