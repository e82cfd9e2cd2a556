#pragma once
// UIMenuGiveQuest: a quest just handed over, on its card with the ACCEPT seal. There is no way out but
// the seal (the back key presses it): a given quest is accepted, and the menu goes when its own quest
// is accepted or, given complete already, claimed.

#include <memory>

#include "core/events/GlobalEventQueue.h"
#include "ui/system/UIManager.h"

namespace brim {

class Quest;
class UIPanelQuest;

class UIMenuGiveQuest : public UIManager, public IGlobalEventListener {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuGiveQuest";

    void SetQuest(std::shared_ptr<Quest> inQuest);
    void ClaimOrAcceptCurQuest();
    UIPanelQuest& Panel() const { return *questPanel; }
    void ReceiveGlobalEvent(GlobalEventName inEvent, GameObject* inSource,
                            std::span<const std::string> inParams) override;
    void Cleanup() override;

protected:
    void Awake() override;

private:
    UIPanelQuest* questPanel = nullptr;
    std::shared_ptr<Quest> targetQuest;
    bool listening = false;
};

}  // namespace brim
