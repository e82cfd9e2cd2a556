#include "menus/results/UIMenuAdventureLog.h"

#include <algorithm>

#include "adventure/adventure/Adventure.h"
#include "core/context/GameContext.h"
#include "core/locale/Locale.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "menus/results/UILogMessage.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/system/UIFlags.h"
#include "ui/util/SceneUtils.h"

namespace brim {

void UIMenuAdventureLog::Awake() {
    UIManager::Awake();
    // Opened from the results, its panel stands over the middle of their wider frame: the results step
    // back while it is open, so that no strip of their frame shows either side of it. Its foot reaches
    // down past the purse, whose coin would peek out beside its corner: the purse goes too.
    SetFlags(UIFlags::SendsMenusBeneathBack | UIFlags::HidesCurrencyDisplay);
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    AddBacking(0.6f);
    AllowBackingToClose();
    const float panelWidth = GameContext::NATIVE_WIDTH * 0.8f;
    builder.AddPanelTo(gameObject, 0, 0, panelWidth, GameContext::NATIVE_HEIGHT * 0.9f);
    for (int k = 0; k < MAX_MESSAGES_PER_PAGE; ++k) {
        RectTransform& rect = builder.AddElementTo(gameObject, "Log Message " + std::to_string(k + 1), 0,
                                                   120.f - 30.f * static_cast<float>(k));
        UILogMessage& row = rect.gameObject.AddComponent<UILogMessage>();
        if (k % 2 == 1) row.SetBackingAlpha(0);
        row.gameObject.SetActive(false);
        pooledMessages[static_cast<std::size_t>(k)] = &row;
    }
    pageInfo = &builder.AddTextBoxTo(gameObject, {.x = -50, .y = -140, .width = 100, .height = 20, .size = 17});
    pageLeft = &builder.AddImageButtonTo(gameObject, "btn_next", -75, -130);
    pageLeft->gameObject.SetName("Btn Page Left");
    pageLeft->transform.SetLocalScale(glm::vec3(-1, 1, 1));
    pageRight = &builder.AddImageButtonTo(gameObject, "btn_next", 75, -130);
    pageRight->gameObject.SetName("Btn Page Right");
    connections += pageLeft->onClick.Connect([this] { ClickBtnPageLeft(); });
    connections += pageRight->onClick.Connect([this] { ClickBtnPageRight(); });
    pageLeft->gameObject.SetActive(false);
    pageRight->gameObject.SetActive(false);
    // The close button keeps to the screen's bottom-right corner, out past the panel's right edge where a
    // screen of the native width would have it cross the panel; lower screens put it below the panel anyway.
    AddCloseButton(panelWidth);
}

void UIMenuAdventureLog::DisplayForAdventure(Adventure& inAdventure) {
    if (WithdrawRequested()) return;
    targetAdventure = &inAdventure;
    tripConnections.Clear();
    tripConnections += inAdventure.ECharactersDied.Connect([this](Adventure& a, const std::vector<CharacterData*>&) {
        RefreshLog(curPage);
        if (a.playerTeam.AllMembersDefeated()) Withdraw();
    });
    tripConnections += inAdventure.EAdventureBattleLimitReached.Connect([this](Adventure&) { Withdraw(); });
    if (!listening && GameServices::Get().globalEventQueue) {
        GameServices::Get().globalEventQueue->AddListener(*this);
        listening = true;
    }
    RefreshLog(1);
}

void UIMenuAdventureLog::RefreshLog(int inPage) {
    if (WithdrawRequested() || !targetAdventure) return;
    const auto& log = targetAdventure->log();
    const int count = static_cast<int>(log.size());
    const int pages = std::max(1, (count + MAX_MESSAGES_PER_PAGE - 1) / MAX_MESSAGES_PER_PAGE);
    curPage = std::clamp(inPage, 1, pages);
    if (pages > 1) {
        pageInfo->SetText(GameServices::Get().locale->Get("PAGE") + " " + std::to_string(curPage) + "/" +
                          std::to_string(pages));
        pageLeft->gameObject.SetActive(true);
        pageRight->gameObject.SetActive(true);
        curPage > 1 ? Utils::EnableButton(*pageLeft) : Utils::DisableButton(*pageLeft);
        curPage < pages ? Utils::EnableButton(*pageRight) : Utils::DisableButton(*pageRight);
    }
    for (UILogMessage* row : pooledMessages) row->gameObject.SetActive(false);
    for (int k = 0; k < MAX_MESSAGES_PER_PAGE; ++k) {
        const int index = (curPage - 1) * MAX_MESSAGES_PER_PAGE + k;
        if (index >= count) break;
        UILogMessage& row = *pooledMessages[static_cast<std::size_t>(k)];
        row.gameObject.SetActive(true);
        row.SetMessage(log[static_cast<std::size_t>(index)]);
    }
}

void UIMenuAdventureLog::ReceiveGlobalEvent(GlobalEventName inEvent, GameObject*, std::span<const std::string>) {
    if (inEvent == GlobalEvent::NPC_DIALOGUE_REQUESTED) Withdraw();
}

void UIMenuAdventureLog::Cleanup() {
    UIManager::Cleanup();
    tripConnections.Clear();
    if (listening && GameServices::IsInstalled() && GameServices::Get().globalEventQueue)
        GameServices::Get().globalEventQueue->RemoveListener(*this);
    listening = false;
    targetAdventure = nullptr;
}

}  // namespace brim
