#pragma once
// UIMenuClaimQuests: finished quests one after another, each claimed in turn, the next shown as soon as
// the last was paid; the menu goes after the final one. Like the give menu it has no close button: the
// back key presses the seal.

#include <deque>
#include <memory>

#include "core/events/GlobalEventQueue.h"
#include "ui/system/UIManager.h"

namespace brim {

class Quest;
class UIPanelQuest;

class UIMenuClaimQuests : public UIManager, public IGlobalEventListener {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuClaimQuests";

    // Every complete, unclaimed quest of the file in log order; none to show is the caller's mistake.
    void ShowAllCompletedQuests();
    void ShowSingleQuest(std::shared_ptr<Quest> inQuest);
    void ClaimOrAcceptCurQuest();
    UIPanelQuest& Panel() const { return *questPanel; }
    std::size_t QueuedQuests() const { return questsToShow.size(); }
    void ReceiveGlobalEvent(GlobalEventName inEvent, GameObject* inSource,
                            std::span<const std::string> inParams) override;
    void Cleanup() override;

protected:
    void Awake() override;

private:
    void ShowNextQuest();

    UIPanelQuest* questPanel = nullptr;
    std::deque<std::shared_ptr<Quest>> questsToShow;
    bool listening = false;
};

}  // namespace brim
